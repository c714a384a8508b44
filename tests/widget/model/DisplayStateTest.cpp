/*
 * Feeds combinations of flags and counters to an entry and checks what it derives from them: the
 * display state, the progress total and the done fraction. A table row becomes an entry through
 * one helper, and a single loop checks the three results against that row. Two further tests show
 * that the listed tasks do not influence the state and that each state has its textual name.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "model/VelchoresEntry.h"

namespace {

struct StateCase {
  const char* name;
  bool hasData, isFresh, vacationMode;
  std::int64_t total, todo, done;
  TodayWidgetState expected;
  std::int64_t progressTotal;
  double doneFraction;
};

VelchoresEntry entryFor(const StateCase& c) {
  VelchoresEntry entry;
  entry.hasData = c.hasData;
  entry.isFresh = c.isFresh;
  entry.vacationMode = c.vacationMode;
  entry.total = c.total;
  entry.todo = c.todo;
  entry.done = c.done;
  return entry;
}

using S = TodayWidgetState;

// The rows pin the order of the tests: no data, stale, vacation, total 0, to-do 0, done 0, and
// otherwise in progress. Counters 5, 0, 0 meet both the to-do and the done test and give allDone,
// so to-do is asked first. With total -3 neither of the two applies, and the result is inProgress.
TEST(TodayWidgetState, FirstTestThatHoldsDecides) {
  const StateCase cases[] = {
      {"no data wins over everything", false, true, true, 5, 2, 3, S::noData, 5, 0.6},
      {"the no-data entry", false, false, false, 0, 0, 0, S::noData, 1, 0},
      {"stale before vacation", true, false, true, 5, 2, 3, S::stale, 5, 0.6},
      {"vacation with nothing scheduled", true, true, true, 0, 0, 0, S::vacation, 1, 0},
      {"vacation with nothing to do", true, true, true, 5, 0, 5, S::vacation, 5, 1},
      {"total 0 whatever the others", true, true, false, 0, 3, 2, S::noTasks, 1, 2},
      {"to-do test before done test", true, true, false, 5, 0, 0, S::allDone, 5, 0},
      {"nothing done", true, true, false, 5, 5, 0, S::notStarted, 5, 0},
      {"negative to-do, nothing done", true, true, false, 5, -2, 0, S::notStarted, 5, 0},
      {"negative to-do, one done", true, true, false, 5, -2, 1, S::inProgress, 5, 0.2},
      {"negative total skips to-do and done", true, true, false, -3, 0, 0, S::inProgress, 1, 0},
      {"more done than scheduled", true, true, false, 4, 1, 6, S::inProgress, 4, 1.5},
      {"the sample entry's counters", true, true, false, 8, 5, 3, S::inProgress, 8, 0.375},
  };
  // The progress total is never below 1 here, which keeps the division defined: total 0 with 2
  // done gives 2 / 1 = 2. The fraction is not capped either, as 6 done of 4 gives 1.5.
  for (const StateCase& c : cases) {
    const VelchoresEntry entry = entryFor(c);
    EXPECT_EQ(entry.displayState(), c.expected) << c.name;
    EXPECT_EQ(entry.progressTotal(), c.progressTotal) << c.name;
    EXPECT_DOUBLE_EQ(entry.doneFraction(), c.doneFraction) << c.name;
  }
}

TEST(TodayWidgetState, TasksDoneFlagsPlayNoPart) {
  // entryFor copies just the flags and counters; the name and the expected values merely fill the
  // row. To-do 0 contradicts the two open tasks set next, and the counter wins.
  VelchoresEntry entry = entryFor({"", true, true, false, 2, 0, 0, S::allDone, 2, 0});
  entry.tasks = {{"Mop", false}, {"Dust", false}};
  EXPECT_EQ(entry.displayState(), TodayWidgetState::allDone);
}

TEST(TodayWidgetState, CaseNamesAreTheDeclaredNames) {
  const std::pair<S, std::string_view> cases[] = {
      {S::noData, "noData"},         {S::stale, "stale"},     {S::vacation, "vacation"},
      {S::noTasks, "noTasks"},       {S::allDone, "allDone"}, {S::notStarted, "notStarted"},
      {S::inProgress, "inProgress"},
  };
  for (const auto& [state, name] : cases) EXPECT_EQ(caseName(state), name);
}

}  // namespace
