/*
 * Derives a whole preferences snapshot from one number and checks entries against the same
 * derivation. snapshotVersion() builds the dictionary; mismatchWithAnyVersion() reads the number
 * back from an entry's total and recomputes the rest, with tasksOf() and labelsOf() shared by both
 * sides. A change to one side's formulas therefore needs the same change on the other.
 */
#include "SnapshotVersion.h"

#include <vector>

#include "SnapshotContainer.h"
#include "VelchoresWidgetGroup.h"
#include "foundation/JSONEncoder.h"

namespace stresstest {

namespace {

using G = VelchoresWidgetGroup;
constexpr std::int64_t millisecondsPerDay = 86'400'000;

// Version 28 gives 28 % 13 = 2 tasks, "v28 task 0" with false and "v28 task 1" with true;
// multiples of 13 give an empty list.
std::vector<VelchoreItem> tasksOf(std::int64_t version) {
  std::vector<VelchoreItem> tasks;
  for (std::int64_t i = 0; i < version % 13; ++i)
    tasks.emplace_back("v" + std::to_string(version) + " task " + std::to_string(i), i % 2 == 1);
  return tasks;
}

TodayWidgetLabels labelsOf(std::int64_t version) {
  TodayWidgetLabels labels;
  labels.today = "Today #" + std::to_string(version);
  return labels;
}

std::string encoded(const TodayWidgetLabels& labels) {
  return foundation::JSONEncoder().encode(labels);
}

}  // namespace

foundation::PropertyList::Dictionary snapshotVersion(std::int64_t version) {
  using foundation::PropertyList;
  return {
      {std::string(G::totalKey), PropertyList{version}},
      {std::string(G::todoKey), PropertyList{-version}},
      {std::string(G::doneKey), PropertyList{2 * version}},
      // Even versions describe today, odd ones yesterday.
      {std::string(G::dayStartKey),
       PropertyList{widgettest::berlinDayStartMs - (version % 2) * millisecondsPerDay}},
      {std::string(G::vacationKey), PropertyList{version % 3 == 0}},
      {std::string(G::tasksJsonKey),
       PropertyList{foundation::JSONEncoder().encode(tasksOf(version))}},
      {std::string(G::labelsJsonKey), PropertyList{encoded(labelsOf(version))}},
  };
}

std::optional<std::string> mismatchWithAnyVersion(const VelchoresEntry& entry,
                                                  std::int64_t lastVersion) {
  const std::int64_t version = entry.total;
  const std::string prefix = "entry of version " + std::to_string(version) + ": ";
  if (!entry.hasData) return "an entry without data";
  if (version < 1 || version > lastVersion) return prefix + "no such version";
  if (entry.todo != -version || entry.done != 2 * version) return prefix + "counters of another";
  // Even versions carry today's day start, so they have to be fresh and odd ones must not be.
  if (entry.isFresh != (version % 2 == 0)) return prefix + "freshness of another";
  if (entry.vacationMode != (version % 3 == 0)) return prefix + "vacation flag of another";
  if (entry.tasks != tasksOf(version)) return prefix + "tasks of another";
  if (encoded(entry.labels) != encoded(labelsOf(version))) return prefix + "labels of another";
  // The date comes from the test's fixed clock and is the same for every version.
  if (foundation::iso8601(entry.date) != widgettest::berlinNoon) return prefix + "wrong date";
  return std::nullopt;
}

}  // namespace stresstest
