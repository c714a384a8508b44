#include "views/VelchoresWidgetRootView.h"

#include "views/VelchoresWidgetBackground.h"
#include "views/VelchoresWidgetEntryView.h"
#include "widgetkit/WidgetEnvironment.h"

namespace {

constexpr ui::FrameOptions fill(ui::Alignment alignment) {
  return {.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = alignment};
}

}  // namespace

// From 17.0 on the host draws the background as the widget's container background; before,
// the widget lays it under the entry view itself, stretched past the safe areas.
ui::View VelchoresWidgetRootView::body() const {
  return ui::ifElse(
      widgetkit::isOperatingSystemAtLeast(17, 0),
      [&] {
        return ui::AnyView(
            ui::View(VelchoresWidgetEntryView(entry))
                .frame(fill(ui::Alignment::topLeading))
                .containerBackground(widgetkit::ContainerBackgroundPlacement::widget(),
                                     ui::Alignment::center, VelchoresWidgetBackground()));
      },
      [&] {
        return ui::ZStack(
            ui::Alignment::topLeading,
            {
                ui::View(VelchoresWidgetBackground())
                    .frame(fill(ui::Alignment::center))
                    .ignoresSafeArea(ui::SafeAreaRegions::all, ui::EdgeSet::all),
                ui::View(VelchoresWidgetEntryView(entry)).frame(fill(ui::Alignment::topLeading)),
            });
      });
}
