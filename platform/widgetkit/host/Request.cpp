/*
 * Holds the option helpers that the requests share. addContextOptions and addScaleOption register
 * options whose checks run during the parse, and providerContext later turns the parsed values
 * into what the provider receives.
 */
#include "widgetkit/host/Request.h"

#include <algorithm>
#include <vector>

#include "widgetkit/host/FamilyNames.h"
#include "widgetkit/host/RenderPlan.h"
#include "widgetkit/host/UsageMessages.h"

namespace widgetkit::host {

std::shared_ptr<ContextOptions> addContextOptions(CLI::App& command, const HostedWidget& widget,
                                                  bool allowPreview) {
  auto options = std::make_shared<ContextOptions>();
  const std::vector<std::string> names = commandLineNames(widget.families);
  // Set before the option is added, because its help text quotes this value as the default.
  if (!names.empty()) options->familyName = names.front();

  // The names are copied into the check, which runs at parse time when this function's locals are
  // gone. CLI11 takes an empty string as acceptance and any other as the error message.
  const CLI::Validator offered(
      [names](const std::string& name) -> std::string {
        if (std::ranges::find(names, name) != names.end()) return {};
        return "the widget is not offered in \"" + name + "\"; use " + choiceList(names);
      },
      "");
  command
      .add_option("--family", options->familyName,
                  "Widget family (default: " + options->familyName + ")")
      ->type_name(choiceList(names))
      ->check(offered);
  if (allowPreview)
    command.add_flag("--preview", options->isPreview, "Ask as the widget gallery does");
  return options;
}

CLI::Option* addScaleOption(CLI::App& command, double& scale, const std::string& description) {
  // Only tests that the text is a number: "abc" is refused here, while 12 passes and is refused by
  // planRender as too large.
  const CLI::Validator number(
      [](const std::string& text) -> std::string {
        if (parsedNumber(text)) return {};
        return "\"" + text + "\" is no number; " + std::string(scaleRangeText);
      },
      "");
  return command
      .add_option("--scale", scale, description + " (default: " + shownNumber(scale) + ")")
      ->type_name("NUMBER")
      ->check(number);
}

TimelineProviderContext providerContext(const ContextOptions& options) {
  TimelineProviderContext context;
  // The option only admits names of families, checked when it was parsed.
  context.family = familyNamed(options.familyName).value();
  context.displaySize = displaySize(context.family);
  context.isPreview = options.isPreview;
  return context;
}

}  // namespace widgetkit::host
