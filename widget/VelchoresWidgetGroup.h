#pragma once

#include <string_view>

// The app group that the extension shares with the main app, and the keys of the day's
// snapshot in its shared defaults. Every read of the defaults goes through these names.
struct VelchoresWidgetGroup {
  VelchoresWidgetGroup() = delete;

  // A setting of the build: it must be the very group the main app writes to.
  static constexpr std::string_view suiteName = PALLOWYN_SUITE_NAME;
  static constexpr std::string_view todoKey = "velchores_todo";
  // Its presence alone marks that a snapshot exists.
  static constexpr std::string_view totalKey = "velchores_total";
  static constexpr std::string_view doneKey = "velchores_done";
  static constexpr std::string_view dayStartKey = "velchores_dayStart_ms";
  static constexpr std::string_view vacationKey = "velchores_vacation";
  static constexpr std::string_view tasksJsonKey = "velchores_tasks_json";
  static constexpr std::string_view labelsJsonKey = "velchores_labels_json";
};
