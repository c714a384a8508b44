#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/VelchoresEntry.h"
#include "views/VelchoresWidgetEntryView.h"
#include "widgetkit/WidgetEnvironment.h"

// Entries and entry views as the tests need them, written as data.
namespace fixtures {

// A fresh snapshot with these counters, not on vacation, with the built-in labels.
inline VelchoresEntry fresh(std::int64_t todo, std::int64_t total, std::int64_t done,
                            std::vector<VelchoreItem> tasks = {}) {
  VelchoresEntry entry;
  entry.hasData = true;
  entry.isFresh = true;
  entry.todo = todo;
  entry.total = total;
  entry.done = done;
  entry.tasks = std::move(tasks);
  return entry;
}

inline VelchoresEntry noData() {
  return VelchoresEntry{};
}

inline VelchoresEntry stale(std::int64_t todo = 5, std::int64_t total = 8, std::int64_t done = 3) {
  VelchoresEntry entry = fresh(todo, total, done);
  entry.isFresh = false;
  return entry;
}

inline VelchoresEntry vacation(std::int64_t todo = 5, std::int64_t total = 8, std::int64_t done = 3,
                               std::vector<VelchoreItem> tasks = {}) {
  VelchoresEntry entry = fresh(todo, total, done, std::move(tasks));
  entry.vacationMode = true;
  return entry;
}

// The placeholder's sample day: 5 to do of 8, 3 done, three tasks.
inline VelchoresEntry sample() {
  return fresh(
      5, 8, 3,
      {{"Clean kitchen counters", false}, {"Laundry", false}, {"Vacuum living room", true}});
}

inline VelchoresEntry withEstimate(VelchoresEntry entry, std::string estimate) {
  entry.labels.estimateChip = std::move(estimate);
  return entry;
}

// Tasks named "T1".."Tn", the first `doneCount` of them done.
inline std::vector<VelchoreItem> numberedTasks(int count, int doneCount = 0) {
  std::vector<VelchoreItem> tasks;
  for (int i = 1; i <= count; ++i) tasks.emplace_back("T" + std::to_string(i), i <= doneCount);
  return tasks;
}

// Every shown label set to its own field name, so that a list of drawn texts says which
// label each one is. The caption template keeps its placeholder.
inline TodayWidgetLabels namedLabels() {
  TodayWidgetLabels labels;
  labels.today = "today";
  labels.openApp = "openApp";
  labels.toSyncTasks = "toSyncTasks";
  labels.openAppForToday = "openAppForToday";
  labels.openAppLoadPlan = "openAppLoadPlan";
  labels.openAppRefresh = "openAppRefresh";
  labels.countLeft = "countLeft";
  labels.doneLabel = "doneLabel";
  labels.allDoneTitle = "allDoneTitle";
  labels.allDoneSubtitle = "allDoneSubtitle";
  labels.notStartedTitle = "notStartedTitle";
  labels.notStartedSubtitle = "notStartedSubtitle";
  labels.vacationTitle = "vacationTitle";
  labels.vacationSubtitle = "vacationSubtitle";
  labels.noTasksTitle = "noTasksTitle";
  labels.noTasksSubtitle = "noTasksSubtitle";
  labels.moreTasksFmt = "moreTasksFmt:%{count}";
  labels.estimateChip = "estimateChip";
  return labels;
}

inline VelchoresEntry named(VelchoresEntry entry) {
  entry.labels = namedLabels();
  return entry;
}

inline ui::EnvironmentValues environment(
    ui::ColorScheme scheme = ui::ColorScheme::light,
    widgetkit::WidgetFamily family = widgetkit::WidgetFamily::systemSmall) {
  ui::EnvironmentValues env;
  env.colorScheme = scheme;
  env.set<widgetkit::WidgetFamilyKey>(family);
  return env;
}

// The entry view as drawn in this environment, with its environment properties filled.
inline VelchoresWidgetEntryView entryView(
    VelchoresEntry entry, ui::ColorScheme scheme = ui::ColorScheme::light,
    widgetkit::WidgetFamily family = widgetkit::WidgetFamily::systemSmall) {
  VelchoresWidgetEntryView view(std::move(entry));
  const ui::EnvironmentValues env = environment(scheme, family);
  view.family.update(env);
  view.colorScheme.update(env);
  return view;
}

}  // namespace fixtures
