#include <algorithm>
#include <cstddef>

#include "views/Palette.h"
#include "views/StatePanel.h"
#include "views/TaskRowView.h"
#include "views/VelchoresWidgetEntryView.h"

using ui::Font;

namespace {

// The content of the panel's branch; mediumLayout wraps it in the seven-way choice. Panels
// add no stack of their own: their elements are children of the container stack.
ui::View statePanel(const VelchoresWidgetEntryView& view) {
  const VelchoresEntry& entry = view.entry;
  const TodayWidgetLabels& labels = entry.labels;
  switch (entry.displayState()) {
    case TodayWidgetState::noData:
      return ui::TupleView({
          view.stateArt(34).padding(ui::EdgeSet::bottom, 4),
          ui::Text(labels.openAppLoadPlan)
              .font(Font::footnote)
              .foregroundStyle(ui::ShapeStyle::secondary),
      });
    case TodayWidgetState::stale:
      return ui::TupleView({
          view.stateArt(32).padding(ui::EdgeSet::bottom, 4),
          ui::Text(ui::LocalizedStringKey("\u2014"))
              .font(Font::system(20, Font::Weight::bold, Font::Design::rounded))
              .foregroundStyle(palette::accent(*view.colorScheme).opacity(0.55)),
          ui::Text(labels.openAppRefresh)
              .font(Font::footnote)
              .foregroundStyle(ui::ShapeStyle::secondary),
      });
    case TodayWidgetState::vacation:
      return ui::TupleView({
          view.titleBlock(labels.vacationTitle, Font::title3.weight(Font::Weight::bold),
                          ui::Color::primary, labels.vacationSubtitle, Font::caption),
          view.mediumTaskList(2),
      });
    case TodayWidgetState::noTasks:
      return view.titleBlock(labels.noTasksTitle, Font::title3.weight(Font::Weight::bold),
                             palette::teal(), labels.noTasksSubtitle, Font::caption);
    case TodayWidgetState::allDone:
      return ui::HStack(ui::VerticalAlignment::center, 10,
                        {view.allDoneBlock(52, 4, Font::title3, Font::caption)});
    case TodayWidgetState::notStarted:
      return ui::TupleView({
          ui::HStack(ui::VerticalAlignment::center, 10,
                     {view.notStartedBlock(38, Font::title3, Font::caption)}),
          view.mediumTaskList(2),
      });
    case TodayWidgetState::inProgress:
      break;
  }
  return ui::TupleView({
      ui::Text(labels.countLeft)
          .font(Font::system(16, Font::Weight::semibold, Font::Design::rounded))
          .foregroundStyle(ui::ShapeStyle::primary)
          .minimumScaleFactor(0.85)
          .lineLimit(2),
      // Unclamped: a done count above the total is the view's to show.
      ui::ProgressView(static_cast<double>(entry.done), static_cast<double>(entry.progressTotal()))
          .tint(palette::teal())
          .scaleEffect(1.0, 0.82, ui::UnitPoint::center),
      view.mediumTaskList(2),
  });
}

}  // namespace

ui::View VelchoresWidgetEntryView::mediumLayout() const {
  return ui::TupleView({
      stateIcon(Font::title2),
      ui::HStack(ui::VerticalAlignment::center, 6, {mediumHeader()}),
      ui::ConditionalContent(views::statePanelBranch(entry.displayState()), statePanel(*this)),
  });
}

ui::View VelchoresWidgetEntryView::mediumHeader() const {
  return ui::TupleView({
      ui::Label(headerTitle(), headerIcon())
          .font(Font::footnote.weight(Font::Weight::semibold))
          .foregroundStyle(palette::accent(*colorScheme).opacity(0.9)),
      ui::Spacer(4),
      mediumHeaderChip(),
  });
}

// Contract: one kind of nothing for every failed test. The counter tests repeat the display
// state's, so the chip shows exactly in progress with a total of at least 1.
ui::View VelchoresWidgetEntryView::mediumHeaderChip() const {
  const std::optional<std::string> chip = estimateChipText();
  const bool shows = entry.hasData && entry.isFresh && !entry.vacationMode && entry.total != 0 &&
                     entry.total >= 1 && entry.todo != 0 && entry.done != 0 && chip.has_value();
  return ui::ifThen(shows, [&] {
    return estimateChipView(*chip, Font::system(10, Font::Weight::bold, Font::Design::rounded));
  });
}

ui::View VelchoresWidgetEntryView::mediumTaskList(std::int64_t limit) const {
  const std::vector<VelchoreItem> kept =
      entry.orderedTasks(static_cast<std::size_t>(std::max<std::int64_t>(limit, 0)));
  // No tasks: no element at all, so the container adds neither a child nor its spacing.
  return ui::ifThen(!kept.empty(), [&] {
    return ui::VStack(
               ui::HorizontalAlignment::leading, 6,
               {ui::ForEach(ui::enumerated(kept), &ui::EnumeratedElement<VelchoreItem>::offset,
                            views::taskRowContent)})
        .padding(ui::EdgeSet::top, 4);
  });
}
