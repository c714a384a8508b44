/*
 * Runs the host for one command line: it builds the parser, lets each installer add its request,
 * parses, and runs the answer of the request that was named. Answers go to out and complaints to
 * err, prefixed with the program's name once that is known. The checks come in a fixed order, from
 * missing values through parse errors and leftover words to the clock setting, and the first that
 * fails ends the run. The exit status tells a malformed request or environment from a failure of
 * the extension.
 */
#include "widgetkit/host/RunHost.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "foundation/Date.h"
#include "widgetkit/host/HelpText.h"
#include "widgetkit/host/Requests.h"
#include "widgetkit/host/UsageMessages.h"

namespace widgetkit::host {

namespace {

// Every setting the host and the platform read. An empty one counts as unset, as the
// convention is; TZ alone keeps the C library's rule, under which an empty zone is UTC.
constexpr HelpItem settings[] = {
    {"PALLOWYN_GROUP_CONTAINER",
     "the app group's container: the shared defaults are read from "
     "Library/Preferences/<suite>.plist inside it (default: "
     "$XDG_DATA_HOME/pallowyn/group-containers/<suite>)"},
    {"XDG_DATA_HOME",
     "an absolute path that holds the default container (default: "
     "$HOME/.local/share)"},
    {"XDG_CACHE_HOME",
     "an absolute path that holds the font cache, pallowyn/ in it (default: "
     "$HOME/.cache; without either, fonts are scanned anew by every process)"},
    {"HOME", "the home folder (default: the user's home in the password database)"},
    {"PALLOWYN_NOW",
     "fixes the clock: an ISO 8601 instant such as 2026-12-31T23:59:30Z, or "
     "milliseconds since 1970 (default: the real clock)"},
    {"TZ",
     "the time zone of the current calendar, such as Europe/Berlin (default: the "
     "system's; empty means UTC)"},
    {"PALLOWYN_BUNDLE_RESOURCES",
     "the extension's resources, with its string table (default: "
     "Resources beside the program, else the source tree's)"},
};
// The longest name, PALLOWYN_BUNDLE_RESOURCES, has 25 characters and fits; check this width when
// adding a longer one.
constexpr std::size_t settingsNameWidth = 29;

std::string footer() {
  return wrappedText(
             "Settings, read from the environment; an empty one counts as unset, but for TZ:",
             helpWidth) +
         "\n" + helpList(settings, settingsNameWidth) + "\n" +
         wrappedText(
             "placeholder, snapshot and timeline print the entry or timeline as one "
             "JSON document on standard output; render and gallery draw pictures and "
             "print a JSON report of what they wrote. Folders missing on the way to "
             "--out or --tree are created.\n"
             "Exit status: 0 answered, 1 the extension broke the framework's rules, "
             "2 malformed request or environment.",
             helpWidth);
}

// Only the last path component is shown: /opt/bin/weather becomes weather. The fallback covers
// callers that pass no arguments or a null first one.
std::string programName(int argc, const char* const* argv) {
  if (argc < 1 || argv[0] == nullptr) return "widget-extension";
  return std::filesystem::path(argv[0]).filename().string();
}

}  // namespace

int runHost(const std::vector<HostedWidget>& widgets, std::span<const RequestInstaller> installers,
            int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  if (widgets.empty()) {
    err << "the widget bundle offers no widget\n";
    return exitFailure;
  }
  // Only the first widget of the bundle is served; the others are ignored.
  const HostedWidget& widget = widgets.front();

  const std::string name = programName(argc, argv);
  CLI::App app("Answers the widget host's requests for the widget \"" + widget.kind + "\".", name);
  // Set before the requests are added, which take them over: the help's layout, and words
  // that no option takes are kept so that the message can name them.
  app.formatter(std::make_shared<HelpFormatter>());
  app.allow_extras();
  // Zero is allowed, so CLI11 raises no error of its own when no request is named.
  app.require_subcommand(0, 1);
  app.set_version_flag("--version", name + " " + PALLOWYN_VERSION);
  app.footer(footer());
  std::vector<Request> requests;
  // Each command pointer belongs to app, which lives until this function returns, as do the
  // requests.
  for (RequestInstaller install : installers) {
    requests.push_back(install(app, widget));
    requests.back().command->group("Requests");
  }

  // Only the lone word counts as a call for help; with more arguments it goes through the parse
  // like any other word.
  if (argc == 2 && std::string_view(argv[1]) == "help") {
    out << app.help();
    return exitSuccess;
  }
  // Looks at the raw words before CLI11 does, so a missing value is reported in the host's own
  // terms. The range skips the program name, and std::min keeps it empty when argc is 0.
  if (std::optional<std::string> missing = missingValueMessage(
          app, std::vector<std::string>(argv + std::min(argc, 1), argv + argc))) {
    err << name << ": " << *missing << "\n";
    return exitUsage;
  }
  // CLI11 reports help and version calls as exceptions derived from ParseError, so their handlers
  // must stand before the general one, or --help would be reported as an error.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    return app.exit(help, out, err);
  } catch (const CLI::CallForAllHelp& help) {
    return app.exit(help, out, err);
  } catch (const CLI::CallForVersion& version) {
    return app.exit(version, out, err);
  } catch (const CLI::ParseError& error) {
    err << name << ": " << parseErrorMessage(app, error) << "\n";
    return exitUsage;
  }
  if (std::optional<std::string> leftover = leftoverMessage(app)) {
    err << name << ": " << *leftover << "\n";
    return exitUsage;
  }

  // Checked after the parse, so --help and --version still work with a malformed PALLOWYN_NOW, but
  // before an answer could depend on the clock.
  if (std::optional<std::string> clockError = foundation::clockOverrideError()) {
    err << app.get_name() << ": " << *clockError << "\n";
    return exitUsage;
  }

  // At most one command is parsed, so the first match is the request to answer.
  for (const Request& request : requests)
    if (request.command->parsed()) {
      // The exception's type decides the status: UnansweredRequest gives exitFailure, UsageError
      // gives exitUsage. An answer that wants one of these outcomes throws the matching type
      // instead of printing the message itself.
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
  return exitUsage;  // unreachable: a command line without a request was refused above
}

}  // namespace widgetkit::host
