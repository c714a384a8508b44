/*
 * Converts the label set to and from a keyed container. One table gives each enum case its key
 * text, the other pairs each required key with the member it fills. The decoding constructor and
 * encode both walk the second table and then handle the two optional labels by hand, so a new
 * required label needs a row in both tables besides its enum case and its member.
 */
#include <array>
#include <cstddef>
#include <utility>

#include "foundation/Coding.h"
#include "model/TodayWidgetLabels.h"

namespace {

using Key = TodayWidgetLabels::CodingKeys;

// Indexed by the enum's numeric value, so the rows must stand in the order of CodingKeys:
// openAppForToday is 3 and picks "open_app_for_today". Two swapped rows would still compile and
// exchange the keys of two labels.
constexpr std::array<std::string_view, 22> rawValues{
    "today",
    "open_app",
    "to_sync_tasks",
    "open_app_for_today",
    "no_tasks_today",
    "task_left",
    "tasks_left",
    "open_app_load_plan",
    "open_app_refresh",
    "nothing_scheduled",
    "count_left",
    "done_label",
    "all_done_title",
    "all_done_subtitle",
    "not_started_title",
    "not_started_subtitle",
    "vacation_title",
    "vacation_subtitle",
    "no_tasks_title",
    "no_tasks_subtitle",
    "more_tasks_fmt",
    "estimate_chip",
};

// The required labels in field order; decoding stops at the first one that fails.
constexpr std::array<std::pair<Key, std::string TodayWidgetLabels::*>, 20> requiredLabels{{
    {Key::today, &TodayWidgetLabels::today},
    {Key::openApp, &TodayWidgetLabels::openApp},
    {Key::toSyncTasks, &TodayWidgetLabels::toSyncTasks},
    {Key::openAppForToday, &TodayWidgetLabels::openAppForToday},
    {Key::noTasksToday, &TodayWidgetLabels::noTasksToday},
    {Key::taskLeft, &TodayWidgetLabels::taskLeft},
    {Key::tasksLeft, &TodayWidgetLabels::tasksLeft},
    {Key::openAppLoadPlan, &TodayWidgetLabels::openAppLoadPlan},
    {Key::openAppRefresh, &TodayWidgetLabels::openAppRefresh},
    {Key::nothingScheduled, &TodayWidgetLabels::nothingScheduled},
    {Key::countLeft, &TodayWidgetLabels::countLeft},
    {Key::doneLabel, &TodayWidgetLabels::doneLabel},
    {Key::allDoneTitle, &TodayWidgetLabels::allDoneTitle},
    {Key::allDoneSubtitle, &TodayWidgetLabels::allDoneSubtitle},
    {Key::notStartedTitle, &TodayWidgetLabels::notStartedTitle},
    {Key::notStartedSubtitle, &TodayWidgetLabels::notStartedSubtitle},
    {Key::vacationTitle, &TodayWidgetLabels::vacationTitle},
    {Key::vacationSubtitle, &TodayWidgetLabels::vacationSubtitle},
    {Key::noTasksTitle, &TodayWidgetLabels::noTasksTitle},
    {Key::noTasksSubtitle, &TodayWidgetLabels::noTasksSubtitle},
}};

}  // namespace

std::string_view stringValue(TodayWidgetLabels::CodingKeys key) {
  // A value outside the enum's cases makes at() throw std::out_of_range instead of reading past
  // the table.
  return rawValues.at(static_cast<std::size_t>(key));
}

// The members hold their built-in defaults before this body runs. A throw on the way leaves no
// object behind, so a caller never sees a mix of decoded and default labels.
TodayWidgetLabels::TodayWidgetLabels(const foundation::Decoder& decoder) {
  auto container = decoder.container<CodingKeys>();
  for (const auto& [key, field] : requiredLabels) this->*field = container.decode<std::string>(key);
  // The result is assigned even when it is absent, so a missing key clears the default "+%{count}
  // more".
  moreTasksFmt = container.decodeIfPresent<std::string>(CodingKeys::moreTasksFmt);
  estimateChip = container.decodeIfPresent<std::string>(CodingKeys::estimateChip);
}

void TodayWidgetLabels::encode(foundation::Encoder& encoder) const {
  auto container = encoder.container<CodingKeys>();
  for (const auto& [key, field] : requiredLabels) container.encode(this->*field, key);
  // An absent optional leaves out its key, which decoding reads back as absent; an empty text is
  // written and stays distinct.
  container.encodeIfPresent(moreTasksFmt, CodingKeys::moreTasksFmt);
  container.encodeIfPresent(estimateChip, CodingKeys::estimateChip);
}
