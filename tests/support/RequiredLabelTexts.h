#pragma once

#include <array>
#include <string>

#include "model/TodayWidgetLabels.h"

namespace testsupport {

// The label set's required texts, for suites that fill every one of them with hostile text.
inline std::array<std::string*, 20> requiredLabelTexts(TodayWidgetLabels& labels) {
  return {&labels.today,           &labels.openApp,
          &labels.toSyncTasks,     &labels.openAppForToday,
          &labels.noTasksToday,    &labels.taskLeft,
          &labels.tasksLeft,       &labels.openAppLoadPlan,
          &labels.openAppRefresh,  &labels.nothingScheduled,
          &labels.countLeft,       &labels.doneLabel,
          &labels.allDoneTitle,    &labels.allDoneSubtitle,
          &labels.notStartedTitle, &labels.notStartedSubtitle,
          &labels.vacationTitle,   &labels.vacationSubtitle,
          &labels.noTasksTitle,    &labels.noTasksSubtitle};
}

}  // namespace testsupport
