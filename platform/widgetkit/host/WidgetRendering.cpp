/*
 * Takes a widget from provider to picture: a context is made for the family and device, an entry
 * is obtained with it, and the entry's content closure is called and drawn on a home-screen
 * surface. Requests that yield nothing to draw end in UnansweredRequest. The system version
 * reaches a widget's code through the process environment, so it must be announced before content
 * is made.
 */
#include "widgetkit/host/WidgetRendering.h"

#include <cstdlib>
#include <utility>

namespace widgetkit::host {

TimelineProviderContext drawingContext(WidgetFamily family, const Device& device, bool isPreview) {
  TimelineProviderContext context;
  context.family = family;
  // A family that the device has no size for gets a zero size instead of an error.
  context.displaySize = device.widgetSize(family).value_or(ui::Size{});
  context.isPreview = isPreview;
  return context;
}

HostedEntry requestedEntry(const HostedWidget& widget, EntryRequest request,
                           const TimelineProviderContext& context) {
  switch (request) {
    case EntryRequest::placeholder:
      return widget.placeholder(context);
    case EntryRequest::snapshot:
      return widget.snapshot(context);
    case EntryRequest::timeline:
      break;
  }
  HostedTimeline timeline = widget.timeline(context);
  if (timeline.entries.empty())
    throw UnansweredRequest("the provider's timeline holds no entry to draw");
  // The entry is part of a local object, so without the explicit move it would be copied.
  return std::move(timeline.entries.front());
}

// The closure owns the bundle, so it can outlive the caller's.
ui::LocalizeFunction bundleLocalization(foundation::Bundle bundle) {
  return [bundle = std::move(bundle)](const ui::LocalizedStringKey& key) {
    std::string text = bundle.localizedString(key.key);
    // Interpolation gives a key one integer at most, the only argument the format fills.
    if (key.arguments.empty()) return text;
    return foundation::localizedFormat(text, key.arguments.front());
  };
}

std::string versionText(OperatingSystemVersion version) {
  std::string text =
      std::to_string(version.majorVersion) + "." + std::to_string(version.minorVersion);
  // A zero patch is dropped: 17.0.0 becomes "17.0", while 17.0.1 stays whole.
  if (version.patchVersion != 0) text += "." + std::to_string(version.patchVersion);
  return text;
}

void announceSystemVersion(OperatingSystemVersion version) {
  ::setenv("PALLOWYN_OS_VERSION", versionText(version).c_str(), 1);
}

DrawnWidget drawEntry(const HostedEntry& entry, WidgetFamily family, ui::ColorScheme scheme,
                      const Device& device, OperatingSystemVersion os,
                      const ui::TextMeasurer& measurer, const ui::LocalizeFunction& localize) {
  if (!entry.content) throw UnansweredRequest("the widget's content makes no view to draw");
  const WidgetSurface surface =
      homeScreenSurface(device.widgetSize(family).value_or(ui::Size{}), os);
  return drawWidget(entry.content(), surface, widgetEnvironment(family, scheme), measurer,
                    localize);
}

}  // namespace widgetkit::host
