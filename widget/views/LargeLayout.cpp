#include <algorithm>
#include <cstddef>

#include "foundation/String.h"
#include "views/Palette.h"
#include "views/StatePanel.h"
#include "views/TaskRowView.h"
#include "views/VelchoresWidgetEntryView.h"

using ui::Font;

namespace {

constexpr std::size_t largeRowLimit = 7;

// Stands in only when the label is absent; a present but empty label is used as it is.
constexpr std::string_view builtInMoreTasksTemplate = "+%{count} more";

// Every "%{count}" becomes the count in plain decimal digits. The template is data: it is
// searched and replaced, never used as a format.
std::string moreTasksCaption(std::string_view templateText, std::int64_t hiddenCount) {
  return foundation::replacingOccurrences(templateText, "%{count}",
                                          foundation::decimalText(hiddenCount));
}

// The content of the panel's branch; largeLayout wraps it in the seven-way choice. Every
// panel ends in something that takes the remaining height.
ui::View statePanel(const VelchoresWidgetEntryView& view) {
  const VelchoresEntry& entry = view.entry;
  const TodayWidgetLabels& labels = entry.labels;
  switch (entry.displayState()) {
    case TodayWidgetState::noData:
      return ui::TupleView({
          view.stateArt(44).padding(ui::EdgeSet::bottom, 4),
          ui::Text(labels.openAppLoadPlan)
              .font(Font::subheadline)
              .foregroundStyle(ui::ShapeStyle::secondary),
          ui::Spacer(0),
      });
    case TodayWidgetState::stale:
      return ui::TupleView({
          view.stateArt(40).padding(ui::EdgeSet::bottom, 4),
          ui::Text(ui::LocalizedStringKey("\u2014"))
              .font(Font::system(24, Font::Weight::bold, Font::Design::rounded))
              .foregroundStyle(palette::accent(*view.colorScheme).opacity(0.55)),
          ui::Text(labels.openAppRefresh)
              .font(Font::subheadline)
              .foregroundStyle(ui::ShapeStyle::secondary),
          ui::Spacer(0),
      });
    case TodayWidgetState::vacation:
      return ui::TupleView({
          view.titleBlock(labels.vacationTitle, Font::title.weight(Font::Weight::bold),
                          ui::Color::primary, labels.vacationSubtitle, Font::subheadline),
          view.largeTaskList(),
      });
    case TodayWidgetState::noTasks:
      return ui::TupleView({
          view.titleBlock(labels.noTasksTitle, Font::largeTitle.weight(Font::Weight::bold),
                          palette::teal(), labels.noTasksSubtitle, Font::subheadline),
          ui::Spacer(0),
      });
    case TodayWidgetState::allDone:
      return ui::TupleView({
          ui::HStack(ui::VerticalAlignment::center, 18,
                     {view.allDoneBlock(72, 6, Font::title, Font::subheadline)}),
          ui::Spacer(0),
      });
    case TodayWidgetState::notStarted:
      return ui::TupleView({
          ui::HStack(ui::VerticalAlignment::center, 18,
                     {view.notStartedBlock(56, Font::title, Font::subheadline)}),
          view.largeTaskList(),
      });
    case TodayWidgetState::inProgress:
      break;
  }
  return ui::TupleView({
      ui::HStack(ui::VerticalAlignment::center, 12, {view.largeCountRow()}),
      // Unclamped: a done count above the total is the view's to show.
      ui::ProgressView(static_cast<double>(entry.done), static_cast<double>(entry.progressTotal()))
          .tint(palette::teal()),
      view.largeTaskList(),
  });
}

}  // namespace

ui::View VelchoresWidgetEntryView::largeLayout() const {
  return ui::TupleView({
      largeStateIcon(),
      ui::HStack(ui::VerticalAlignment::center, std::nullopt, {largeHeader()}),
      ui::ConditionalContent(views::statePanelBranch(entry.displayState()), statePanel(*this)),
  });
}

ui::View VelchoresWidgetEntryView::largeHeader() const {
  return ui::TupleView({
      ui::Label(headerTitle(), headerIcon())
          .font(Font::headline.weight(Font::Weight::semibold))
          .foregroundStyle(palette::accent(*colorScheme).opacity(0.9)),
      ui::Spacer(8),
      largeHeaderRing(),
  });
}

// Contract: two kinds of nothing. Without fresh data, or with a negative total, there is no
// element at all (an absent optional); on vacation, with nothing scheduled, all done or not
// started there is an EmptyView. Shape: optional(fresh data) of a choice {vacation: empty,
// total 0: empty, else: optional(total >= 1) of a choice {todo 0: empty, done 0: empty,
// else: the ring}}.
ui::View VelchoresWidgetEntryView::largeHeaderRing() const {
  return ui::ifThen(entry.hasData && entry.isFresh, [&] {
    if (entry.vacationMode) return ui::ConditionalContent(0, ui::EmptyView());
    if (entry.total == 0) return ui::ConditionalContent(1, ui::EmptyView());
    return ui::ConditionalContent(
        2, ui::ifThen(entry.total >= 1, [&] {
          if (entry.todo == 0) return ui::ConditionalContent(0, ui::EmptyView());
          if (entry.done == 0) return ui::ConditionalContent(1, ui::EmptyView());
          return ui::ConditionalContent(
              2, ui::ZStack(ui::Alignment::center, {progressRing(7, 64, entry.doneFraction())}));
        }));
  });
}

ui::View VelchoresWidgetEntryView::largeCountRow() const {
  const std::optional<std::string> chip = estimateChipText();
  // No counter tests here: the in-progress panel shows a present chip even for a negative total.
  return ui::TupleView({
      ui::Text(entry.labels.countLeft)
          .font(Font::title2.weight(Font::Weight::bold))
          .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading}),
      ui::ifThen(chip.has_value(),
                 [&] {
                   return estimateChipView(
                       *chip, Font::system(11, Font::Weight::bold, Font::Design::rounded));
                 }),
  });
}

// Contract: a two-way choice, branch 0 the list and branch 1 a Spacer when there are no tasks.
ui::View VelchoresWidgetEntryView::largeTaskList() const {
  const std::vector<VelchoreItem> visible = entry.orderedTasks(largeRowLimit);
  const auto hiddenCount = static_cast<std::int64_t>(entry.tasks.size() - visible.size());
  return ui::ifElse(
      !visible.empty(),
      [&] {
        return ui::VStack(ui::HorizontalAlignment::leading, 10, {taskRows(visible, hiddenCount)})
            .frame({.maxWidth = ui::infinity,
                    .maxHeight = ui::infinity,
                    .alignment = ui::Alignment::topLeading});
      },
      [] { return ui::Spacer(0); });
}

ui::View VelchoresWidgetEntryView::taskRows(const std::vector<VelchoreItem>& visibleTasks,
                                            std::int64_t hiddenCount) const {
  return ui::TupleView({
      ui::ForEach(ui::enumerated(visibleTasks), &ui::EnumeratedElement<VelchoreItem>::offset,
                  views::taskRowContent),
      ui::ifThen(hiddenCount >= 1,
                 [&] {
                   return ui::Text(moreTasksCaption(entry.labels.moreTasksFmt.value_or(
                                                        std::string(builtInMoreTasksTemplate)),
                                                    hiddenCount))
                       .font(Font::caption.weight(Font::Weight::semibold))
                       .foregroundStyle(ui::ShapeStyle::secondary);
                 }),
  });
}
