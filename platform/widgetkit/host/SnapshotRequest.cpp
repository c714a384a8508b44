/*
 * Adds the subcommand that prints the provider's current entry; the context is built from the
 * options when the returned closure runs, not here, before any parse.
 */
#include "widgetkit/host/HostJSON.h"
#include "widgetkit/host/Requests.h"

namespace widgetkit::host {

Request installSnapshotRequest(CLI::App& app, const HostedWidget& widget) {
  CLI::App* command = app.add_subcommand("snapshot", "Print the current entry");
  auto options = addContextOptions(*command, widget, /*allowPreview=*/true);
  // The closure refers to the widget, which must outlive the returned request.
  return {command, [&widget, options](std::ostream& out) {
            printEntry(out, widget.snapshot(providerContext(*options)));
            return 0;
          }};
}

}  // namespace widgetkit::host
