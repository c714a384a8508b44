/*
 * Derives the panel choice and the progress from an entry's flags and counters, without reading
 * its task list.
 */
#include <algorithm>

#include "model/VelchoresEntry.h"

TodayWidgetState VelchoresEntry::displayState() const {
  if (!hasData) return TodayWidgetState::noData;
  if (!isFresh) return TodayWidgetState::stale;
  if (vacationMode) return TodayWidgetState::vacation;
  if (total == 0) return TodayWidgetState::noTasks;
  // A negative total skips the to-do and done tests.
  if (total < 1) return TodayWidgetState::inProgress;
  // Tested before done, so a total of 3 with to-do 0 and done 0 is all done, not started.
  if (todo == 0) return TodayWidgetState::allDone;
  if (done == 0) return TodayWidgetState::notStarted;
  return TodayWidgetState::inProgress;
}

std::int64_t VelchoresEntry::progressTotal() const {
  // The floor of 1 keeps doneFraction from dividing by zero: done 0 of total 0 gives 0 / 1 = 0.
  return std::max<std::int64_t>(total, 1);
}

double VelchoresEntry::doneFraction() const {
  return static_cast<double>(done) / static_cast<double>(progressTotal());
}
