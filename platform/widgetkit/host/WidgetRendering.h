#pragma once

#include "foundation/Bundle.h"
#include "layout/LayoutContext.h"
#include "text/TextMeasurer.h"
#include "values/Color.h"
#include "widgetkit/TimelineProviderContext.h"
#include "widgetkit/WidgetEnvironment.h"
#include "widgetkit/host/HostedWidget.h"
#include "widgetkit/host/RenderPlan.h"
#include "widgetkit/surface/Device.h"
#include "widgetkit/surface/WidgetDrawing.h"

namespace widgetkit::host {

// The context the host hands the provider for a widget of `family` on `device`.
TimelineProviderContext drawingContext(WidgetFamily family, const Device& device, bool isPreview);

// The entry that `request` gives: the placeholder, the snapshot, or the first entry of the
// timeline (the one shown now). Throws UnansweredRequest when the timeline holds none.
HostedEntry requestedEntry(const HostedWidget& widget, EntryRequest request,
                           const TimelineProviderContext& context);

// Localised texts from the extension's string table, "%lld" filled from the key's argument.
ui::LocalizeFunction bundleLocalization(foundation::Bundle bundle);

// Tells the widget's availability tests which system it runs on (PALLOWYN_OS_VERSION). Called
// once, before anything is drawn.
void announceSystemVersion(OperatingSystemVersion version);
std::string versionText(OperatingSystemVersion version);

// Draws the entry through the widget's content closure, as the home screen of `device` on
// `os` shows it in `family` and `scheme`. Throws UnansweredRequest when the content is no view.
DrawnWidget drawEntry(const HostedEntry& entry, WidgetFamily family, ui::ColorScheme scheme,
                      const Device& device, OperatingSystemVersion os,
                      const ui::TextMeasurer& measurer, const ui::LocalizeFunction& localize);

}  // namespace widgetkit::host
