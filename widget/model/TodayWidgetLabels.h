#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace foundation {
class Decoder;
class Encoder;
}  // namespace foundation

// The texts the views show, already localised by the app. Built without arguments it holds the
// built-in English set, which stands in whenever the app's set is missing or does not decode.
// The defaults are byte-exact: the dash below is U+2014, the apostrophe is ASCII.
struct TodayWidgetLabels {
  // In field order, which is also the order of decoding and encoding.
  enum class CodingKeys {
    today,
    openApp,
    toSyncTasks,
    openAppForToday,
    noTasksToday,
    taskLeft,
    tasksLeft,
    openAppLoadPlan,
    openAppRefresh,
    nothingScheduled,
    countLeft,
    doneLabel,
    allDoneTitle,
    allDoneSubtitle,
    notStartedTitle,
    notStartedSubtitle,
    vacationTitle,
    vacationSubtitle,
    noTasksTitle,
    noTasksSubtitle,
    moreTasksFmt,
    estimateChip,
  };

  std::string today = "Today";
  std::string openApp = "Open app";
  std::string toSyncTasks = "to sync tasks";
  std::string openAppForToday = "Open app for today";
  std::string noTasksToday = "No tasks today";
  std::string taskLeft = "task left";
  std::string tasksLeft = "tasks left";
  std::string openAppLoadPlan = "Open the app to load your plan.";
  std::string openAppRefresh = "Open the app to refresh today's tasks.";
  std::string nothingScheduled = "Nothing scheduled \u2014 enjoy the day.";
  std::string countLeft = "0 of 0 left";
  std::string doneLabel = "done";
  std::string allDoneTitle = "All done!";
  std::string allDoneSubtitle = "Your list for today is complete.";
  std::string notStartedTitle = "Ready when you are";
  std::string notStartedSubtitle = "Tasks lined up for today.";
  std::string vacationTitle = "Vacation mode";
  std::string vacationSubtitle = "Your cleaning plan is paused.";
  std::string noTasksTitle = "Clear schedule";
  std::string noTasksSubtitle = "No cleaning tasks on your list today.";
  // A template with the placeholder "%{count}".
  std::optional<std::string> moreTasksFmt = "+%{count} more";
  std::optional<std::string> estimateChip;

  TodayWidgetLabels() = default;
  // All-or-nothing: the first 20 keys are required strings, the last two optional strings (a
  // missing key or null is absent). Any other value throws foundation::DecodingError; no field
  // ever falls back to its own default.
  explicit TodayWidgetLabels(const foundation::Decoder& decoder);
  // Writes the 20 required keys and then the optional ones that are present, in field order.
  void encode(foundation::Encoder& encoder) const;
};

// The JSON key of a field: its name in snake case ("open_app_for_today").
std::string_view stringValue(TodayWidgetLabels::CodingKeys key);
