/*
 * Adds the subcommand that prints the provider's whole timeline; the options are read when the
 * returned closure runs, since at installation nothing has been parsed.
 */
#include "widgetkit/host/HostJSON.h"
#include "widgetkit/host/Requests.h"

namespace widgetkit::host {

Request installTimelineRequest(CLI::App& app, const HostedWidget& widget) {
  CLI::App* command =
      app.add_subcommand("timeline", "Print the timeline and when the host asks for the next");
  auto options = addContextOptions(*command, widget, /*allowPreview=*/false);
  // The widget is captured by reference and must outlive the request.
  return {command, [&widget, options](std::ostream& out) {
            printTimeline(out, widget.timeline(providerContext(*options)));
            return 0;
          }};
}

}  // namespace widgetkit::host
