#include "widgetkit/host/Request.h"

#include <vector>

#include "widgetkit/host/FamilyNames.h"

namespace widgetkit::host {

std::shared_ptr<ContextOptions> addContextOptions(CLI::App& command, const HostedWidget& widget,
                                                  bool allowPreview) {
  auto options = std::make_shared<ContextOptions>();
  std::vector<std::string> names;
  for (WidgetFamily family : widget.families) names.emplace_back(commandLineName(family));
  if (!names.empty()) options->familyName = names.front();

  std::string choices;
  for (const std::string& name : names) choices += (choices.empty() ? "" : "|") + name;
  command.add_option("--family", options->familyName, "Widget family: " + choices)
      ->check(CLI::IsMember(names))
      ->capture_default_str();
  if (allowPreview)
    command.add_flag("--preview", options->isPreview, "Ask as the widget gallery does");
  return options;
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
