#include "Provider.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "VelchoresWidgetGroup.h"
#include "foundation/Calendar.h"
#include "foundation/UserDefaults.h"
#include "model/LoadLabels.h"
#include "model/LoadTasks.h"

namespace {

struct SampleTask {
  std::string_view title;
  bool done;
};

constexpr std::array<SampleTask, 3> sampleTasks{{
    {"Vacuum living room", true},
    {"Clean kitchen counters", false},
    {"Laundry", false},
}};

constexpr double secondsPerDay = 86'400;

// Whole milliseconds since 1970, truncated toward zero. No date of the system clock falls
// outside the 64-bit range; one that did would match no stored day start.
std::optional<std::int64_t> wholeMilliseconds(foundation::Date date) {
  const double milliseconds = date.timeIntervalSince1970 * 1000.0;
  constexpr double limit = 9223372036854775808.0;  // 2^63
  if (!std::isfinite(milliseconds) || milliseconds >= limit || milliseconds < -limit)
    return std::nullopt;
  return static_cast<std::int64_t>(milliseconds);
}

// The stored day start counts only as a number whose value is exactly a 64-bit integer. No
// value, or one that does not convert, is no day start at all: it must not match a start of
// today that happens to be 0 (a clock at 1970-01-01 in UTC).
std::optional<std::int64_t> storedDayStart(const foundation::UserDefaults& defaults) {
  std::optional<foundation::PropertyList> object =
      defaults.object(VelchoresWidgetGroup::dayStartKey);
  if (!object) return std::nullopt;
  return foundation::asInt64(*object);
}

VelchoresEntry noDataEntry(TodayWidgetLabels labels) {
  VelchoresEntry entry;
  entry.date = foundation::Date::now();
  entry.labels = std::move(labels);
  return entry;
}

}  // namespace

VelchoresEntry Provider::placeholder(const widgetkit::TimelineProviderContext&) const {
  return sampleEntry();
}

void Provider::getSnapshot(const widgetkit::TimelineProviderContext&,
                           const std::function<void(VelchoresEntry)>& completion) const {
  completion(loadEntry());
}

void Provider::getTimeline(
    const widgetkit::TimelineProviderContext&,
    const std::function<void(widgetkit::Timeline<VelchoresEntry>)>& completion) const {
  VelchoresEntry entry = loadEntry();
  const foundation::Calendar calendar = foundation::Calendar::current();
  const foundation::Date now = foundation::Date::now();
  // On a night whose clock change skips midnight, nextTime gives the first moment after the
  // gap; on one that passes midnight twice, `first` gives the earlier.
  const foundation::DateComponents midnight{.hour = 0, .minute = 0, .second = 0};
  std::optional<foundation::Date> reload = calendar.nextDate(
      now, midnight, foundation::MatchingPolicy::nextTime, foundation::RepeatedTimePolicy::first,
      foundation::SearchDirection::forward);
  if (!reload) reload = foundation::Date::now().addingTimeInterval(secondsPerDay);

  widgetkit::Timeline<VelchoresEntry> timeline;
  timeline.entries.push_back(std::move(entry));
  timeline.policy = widgetkit::TimelineReloadPolicy::after(*reload);
  completion(std::move(timeline));
}

VelchoresEntry Provider::sampleEntry() {
  VelchoresEntry entry;
  entry.date = foundation::Date::now();
  entry.todo = 5;
  entry.total = 8;
  entry.done = 3;
  entry.isFresh = true;
  entry.hasData = true;
  for (const SampleTask& task : sampleTasks)
    entry.tasks.emplace_back(std::string(task.title), task.done);
  entry.vacationMode = false;
  return entry;
}

VelchoresEntry Provider::loadEntry() {
  const std::optional<foundation::UserDefaults> defaults =
      foundation::UserDefaults::withSuiteName(VelchoresWidgetGroup::suiteName);
  // The labels come first, so that the no-data entry carries the app's labels too.
  TodayWidgetLabels labels = loadLabels(defaults);
  if (!defaults) return noDataEntry(std::move(labels));
  if (!defaults->object(VelchoresWidgetGroup::totalKey)) return noDataEntry(std::move(labels));

  const std::int64_t total = defaults->integer(VelchoresWidgetGroup::totalKey);
  const std::int64_t todo = defaults->integer(VelchoresWidgetGroup::todoKey);
  const std::int64_t done = defaults->integer(VelchoresWidgetGroup::doneKey);
  const std::optional<std::int64_t> dayStart = storedDayStart(*defaults);

  // The first reading of the clock: the start of today in whole milliseconds.
  const foundation::Calendar calendar = foundation::Calendar::current();
  const std::optional<std::int64_t> startOfToday =
      wholeMilliseconds(calendar.startOfDay(foundation::Date::now()));
  const bool isFresh = dayStart && startOfToday && *dayStart == *startOfToday;

  std::vector<VelchoreItem> tasks = loadTasks(defaults);
  const bool vacationMode = defaults->boolean(VelchoresWidgetGroup::vacationKey);

  VelchoresEntry entry;
  entry.date = foundation::Date::now();  // the second reading, after every key is read
  entry.todo = todo;
  entry.total = std::max<std::int64_t>(total, 0);
  entry.done = std::max<std::int64_t>(done, 0);
  entry.isFresh = isFresh;
  entry.hasData = true;
  entry.tasks = std::move(tasks);
  entry.labels = std::move(labels);
  entry.vacationMode = vacationMode;
  return entry;
}
