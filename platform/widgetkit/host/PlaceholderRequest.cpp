/*
 * Adds the placeholder sub-command, whose answer builds a context from the parsed options and
 * prints the widget's placeholder entry.
 */
#include "widgetkit/host/HostJSON.h"
#include "widgetkit/host/Requests.h"

namespace widgetkit::host {

Request installPlaceholderRequest(CLI::App& app, const HostedWidget& widget) {
  CLI::App* command = app.add_subcommand("placeholder", "Print the placeholder entry");
  auto options = addContextOptions(*command, widget, /*allowPreview=*/true);
  // The widget is held by reference and must outlive the request.
  return {command, [&widget, options](std::ostream& out) {
            printEntry(out, widget.placeholder(providerContext(*options)));
            return 0;
          }};
}

}  // namespace widgetkit::host
