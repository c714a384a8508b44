#pragma once

#include <string_view>

// The situation of the day that an entry shows, derived afresh from its flags and counters.
// The cases are in the order the layouts list their state panels.
enum class TodayWidgetState {
  noData,      // no snapshot found
  stale,       // the snapshot describes another day
  vacation,    // the plan is paused
  noTasks,     // nothing scheduled
  allDone,     // nothing left to do
  notStarted,  // tasks scheduled, none done
  inProgress,  // tasks left and some done
};

// The case's name as written above ("noData").
std::string_view caseName(TodayWidgetState state);
