#include "views/VelchoresWidgetEntryView.h"

namespace {

constexpr ui::FrameOptions fillTopLeading{
    .maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::topLeading};

ui::View mediumContainer(const VelchoresWidgetEntryView& view) {
  // 42 points above and below against 14 at the sides: intended, not a typo for 14.
  return ui::VStack(ui::HorizontalAlignment::leading, 11, {view.mediumLayout()})
      .padding(ui::EdgeSet::horizontal, 14)
      .padding(ui::EdgeSet::vertical, 42)
      .frame(fillTopLeading);
}

ui::View largeContainer(const VelchoresWidgetEntryView& view) {
  return ui::VStack(ui::HorizontalAlignment::leading, 14, {view.largeLayout()})
      .padding(ui::EdgeSet::all, 18)
      .frame(fillTopLeading);
}

ui::View smallContainer(const VelchoresWidgetEntryView& view) {
  return ui::VStack(ui::HorizontalAlignment::leading, 15, {view.smallLayout()})
      .padding(ui::EdgeSet::all, 12)
      .frame(fillTopLeading);
}

}  // namespace

// Contract: a two-level choice. Branch 0 is a choice of the medium (0) and large (1)
// containers, branch 1 the small container, which every other family gets too.
ui::View VelchoresWidgetEntryView::body() const {
  const widgetkit::WidgetFamily widgetFamily = *family;
  if (widgetFamily == widgetkit::WidgetFamily::systemMedium)
    return ui::ConditionalContent(0, ui::ConditionalContent(0, mediumContainer(*this)));
  if (widgetFamily == widgetkit::WidgetFamily::systemLarge)
    return ui::ConditionalContent(0, ui::ConditionalContent(1, largeContainer(*this)));
  return ui::ConditionalContent(1, smallContainer(*this));
}
