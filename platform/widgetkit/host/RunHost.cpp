#include "widgetkit/host/RunHost.h"

#include <filesystem>
#include <string>

#include "foundation/Date.h"
#include "widgetkit/host/Requests.h"

namespace widgetkit::host {

namespace {

constexpr const char* environmentHelp =
    "Environment:\n"
    "  PALLOWYN_GROUP_CONTAINER  folder of the app group's container; the shared defaults are\n"
    "                            read from Library/Preferences/<suite>.plist inside it\n"
    "  PALLOWYN_NOW              fixes the clock: an ISO 8601 instant such as\n"
    "                            2026-12-31T23:59:30Z, or milliseconds since 1970\n"
    "  TZ                        the time zone of the current calendar, e.g. Europe/Berlin\n"
    "Each request prints one JSON document on standard output. Exit status: 0 answered,\n"
    "1 the extension broke the framework's rules, 2 malformed request or environment.";

std::string programName(int argc, const char* const* argv) {
  if (argc < 1 || argv[0] == nullptr) return "widget-extension";
  return std::filesystem::path(argv[0]).filename().string();
}

}  // namespace

int runHost(const std::vector<HostedWidget>& widgets, int argc, const char* const* argv,
            std::ostream& out, std::ostream& err) {
  if (widgets.empty()) {
    err << "the widget bundle offers no widget\n";
    return exitFailure;
  }
  const HostedWidget& widget = widgets.front();

  CLI::App app("Answers the widget host's requests for the widget \"" + widget.kind + "\".",
               programName(argc, argv));
  app.require_subcommand(1);
  app.footer(environmentHelp);
  std::vector<Request> requests;
  for (RequestInstaller install : requestInstallers()) requests.push_back(install(app, widget));

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    return app.exit(help, out, err);
  } catch (const CLI::CallForAllHelp& help) {
    return app.exit(help, out, err);
  } catch (const CLI::ParseError& error) {
    err << app.get_name() << ": " << error.what() << "\n\n" << app.help();
    return exitUsage;
  }

  if (std::optional<std::string> clockError = foundation::clockOverrideError()) {
    err << app.get_name() << ": " << *clockError << "\n";
    return exitUsage;
  }

  for (const Request& request : requests)
    if (request.command->parsed()) {
      try {
        return request.answer(out);
      } catch (const UnansweredRequest& broken) {
        err << app.get_name() << ": " << broken.what() << "\n";
        return exitFailure;
      } catch (const UsageError& usage) {
        err << app.get_name() << ": " << usage.what() << "\n";
        return exitUsage;
      }
    }
  return exitUsage;  // unreachable: parsing requires one request
}

}  // namespace widgetkit::host
