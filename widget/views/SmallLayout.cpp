/*
 * Builds the small widget: an optional state icon, the header, one panel chosen by the entry's
 * display state, and a spacer that takes up the remaining height. smallLayout asks for the display
 * state to number the branch, and statePanel asks again to build that branch's content, so both
 * must see the same unchanged entry. The small blocks return bare tuples with no spacing or
 * alignment of their own; statePanel puts each in a stack that supplies both.
 */
#include "views/Palette.h"
#include "views/StatePanel.h"
#include "views/VelchoresWidgetEntryView.h"

using ui::Font;

namespace {

Font chipFont() {
  return Font::system(10, Font::Weight::bold, Font::Design::rounded);
}

// The content of the panel's branch; smallLayout wraps it in the seven-way choice.
ui::View statePanel(const VelchoresWidgetEntryView& view) {
  // A reference into the view, as is labels below: nothing is copied, and both stay valid because
  // the view outlives this call.
  const VelchoresEntry& entry = view.entry;
  const TodayWidgetLabels& labels = entry.labels;
  switch (entry.displayState()) {
    case TodayWidgetState::noData:
      // Straight into the container stack, 15 apart like everything else there.
      return ui::TupleView({
          view.stateArt(26).padding(ui::EdgeSet::bottom, 2),
          ui::Text(labels.openApp)
              .font(Font::caption.weight(Font::Weight::semibold))
              .foregroundStyle(ui::ShapeStyle::secondary),
          ui::Text(labels.toSyncTasks)
              .font(Font::caption2)
              .foregroundStyle(ui::ShapeStyle::tertiary),
      });
    // Like noData, a bare tuple that takes its spacing from the container. The dash fills the
    // place of a count, since the stored numbers are not from fresh data.
    case TodayWidgetState::stale:
      return ui::TupleView({
          view.stateArt(24).padding(ui::EdgeSet::bottom, 2),
          ui::Text(ui::LocalizedStringKey("\u2014"))
              .font(Font::system(22, Font::Weight::bold, Font::Design::rounded))
              .foregroundStyle(palette::accent(*view.colorScheme).opacity(0.55))
              .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::center}),
          ui::Text(labels.openAppForToday)
              .font(Font::caption2)
              .foregroundStyle(ui::ShapeStyle::secondary)
              .lineLimit(4)
              .minimumScaleFactor(0.88)
              .fixedSize(false, true),
      });
    // From here on the panel has a stack of its own, so title and subtitle sit 8 apart and share a
    // leading edge.
    case TodayWidgetState::vacation:
      return ui::VStack(ui::HorizontalAlignment::leading, 8, {view.smallVacationBlock()});
    case TodayWidgetState::noTasks:
      return ui::VStack(ui::HorizontalAlignment::leading, 8, {view.smallNoTasksBlock()});
    case TodayWidgetState::allDone:
      return ui::VStack(ui::HorizontalAlignment::leading, 8, {view.smallAllDoneBlock()});
    case TodayWidgetState::notStarted:
      return ui::VStack(ui::HorizontalAlignment::leading, 8, {view.smallNotStartedBlock()});
    // Leaves the switch for the ring below. With no default label, a compiler that checks enum
    // switches can point out a newly added state; unhandled, such a state would also draw the
    // ring.
    case TodayWidgetState::inProgress:
      break;
  }
  // The one centred stack: 14 separates the ring from the chip, and the unlimited width lets the
  // pair sit in the middle of the widget.
  return ui::VStack(ui::HorizontalAlignment::center, 14, {view.smallTasksLeftBlock()})
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::center});
}

}  // namespace

// The icon comes from stateIcon's own tests, not from the panel's branch. A fresh entry with total
// 0 and no vacation gets the calendar icon, the header, then the noTasks panel; an in-progress
// entry has no icon, so its header comes first.
ui::View VelchoresWidgetEntryView::smallLayout() const {
  return ui::TupleView({
      stateIcon(Font::title3),
      smallHeader(),
      ui::ConditionalContent(views::statePanelBranch(entry.displayState()), statePanel(*this)),
      ui::Spacer(0),
  });
}

// Shown in every state, including those without fresh data, so it draws on the label text and the
// colour scheme but on no task numbers.
ui::View VelchoresWidgetEntryView::smallHeader() const {
  return ui::Label(headerTitle(), headerIcon())
      .font(Font::caption.weight(Font::Weight::semibold))
      .foregroundStyle(palette::accent(*colorScheme).opacity(0.9))
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::center});
}

ui::View VelchoresWidgetEntryView::smallVacationBlock() const {
  return ui::TupleView({
      ui::Text(entry.labels.vacationTitle)
          .font(Font::caption.weight(Font::Weight::bold))
          .foregroundStyle(ui::ShapeStyle::primary)
          .lineLimit(3)
          .minimumScaleFactor(0.85),
      ui::Text(entry.labels.vacationSubtitle)
          .font(Font::caption2)
          .foregroundStyle(ui::ShapeStyle::secondary)
          .lineLimit(4)
          .minimumScaleFactor(0.88),
  });
}

// The title is teal to match the calendar symbol that stateIcon shows above it for the same state.
ui::View VelchoresWidgetEntryView::smallNoTasksBlock() const {
  return ui::TupleView({
      ui::Text(entry.labels.noTasksTitle)
          .font(Font::subheadline.weight(Font::Weight::bold))
          .foregroundStyle(palette::teal())
          .lineLimit(3)
          .minimumScaleFactor(0.85),
      ui::Text(entry.labels.noTasksSubtitle)
          .font(Font::caption2)
          .foregroundStyle(ui::ShapeStyle::secondary)
          .lineLimit(4)
          .minimumScaleFactor(0.88),
  });
}

ui::View VelchoresWidgetEntryView::smallAllDoneBlock() const {
  // No check badge in this family: the small widget has no room for it.
  return ui::TupleView({
      ui::Text(entry.labels.allDoneTitle)
          .font(Font::caption.weight(Font::Weight::bold))
          .foregroundStyle(ui::ShapeStyle::primary)
          .lineLimit(2)
          .minimumScaleFactor(0.85),
      ui::Text(entry.labels.allDoneSubtitle)
          .font(Font::caption2)
          .foregroundStyle(ui::ShapeStyle::secondary)
          .lineLimit(3)
          .minimumScaleFactor(0.88),
  });
}

// Both texts keep the offered width but take the height they need, so long translations wrap
// downwards up to their line limits instead of being squeezed by the art below.
ui::View VelchoresWidgetEntryView::smallNotStartedBlock() const {
  return ui::TupleView({
      ui::Text(entry.labels.notStartedTitle)
          .font(Font::caption.weight(Font::Weight::bold))
          .foregroundStyle(ui::ShapeStyle::primary)
          .lineLimit(4)
          .minimumScaleFactor(0.85)
          .fixedSize(false, true),
      ui::Text(entry.labels.notStartedSubtitle)
          .font(Font::caption2)
          .foregroundStyle(ui::ShapeStyle::secondary)
          .lineLimit(5)
          .minimumScaleFactor(0.88)
          .fixedSize(false, true),
      // Like the state art at 24 points, but visible to accessibility.
      ui::Image::systemName("sun.horizon.fill")
          .font(Font::system(24, Font::Weight::regular, Font::Design::default_))
          .symbolRenderingMode(ui::SymbolRenderingMode::palette)
          .foregroundStyle(ui::Color::orange.opacity(0.95),
                           palette::accent(*colorScheme).opacity(0.35))
          .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::center})
          .padding(ui::EdgeSet::top, 2),
  });
}

// progressRing returns loose layers, so the ZStack is needed to lay them over one another. At
// diameter 68 the centre count is 68 * 0.26 = 17.68 points and its caption 68 * 0.14 = 9.52. The
// chip is dereferenced inside the lambda because a plain argument would be evaluated even when the
// optional is absent.
ui::View VelchoresWidgetEntryView::smallTasksLeftBlock() const {
  const std::optional<std::string> chip = estimateChipText();
  // Unlike the medium header, no total test: any in-progress entry with a text shows its chip.
  return ui::TupleView({
      ui::ZStack(ui::Alignment::center, {progressRing(5.5, 68, entry.doneFraction())}),
      ui::ifThen(chip.has_value(), [&] { return estimateChipView(*chip, chipFont()); }),
  });
}
