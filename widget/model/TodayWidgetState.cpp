/*
 * Gives each display state a fixed text name, which the host description writes; without a default
 * label in the switch, compilers can warn about an unnamed new case.
 */
#include "model/TodayWidgetState.h"

std::string_view caseName(TodayWidgetState state) {
  switch (state) {
    case TodayWidgetState::noData:
      return "noData";
    case TodayWidgetState::stale:
      return "stale";
    case TodayWidgetState::vacation:
      return "vacation";
    case TodayWidgetState::noTasks:
      return "noTasks";
    case TodayWidgetState::allDone:
      return "allDone";
    case TodayWidgetState::notStarted:
      return "notStarted";
    case TodayWidgetState::inProgress:
      return "inProgress";
  }
  // Reached only by a value outside the listed cases.
  return {};
}
