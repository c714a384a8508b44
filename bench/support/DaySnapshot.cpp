/*
 * Composes the preferences a benchmark reads as one day of chores. The tasks text is assembled by
 * hand and handed back to the caller, who passes it on to be stored beside the counts. Those
 * counts are not checked against the text.
 */
#include "support/DaySnapshot.h"

#include "VelchoresWidgetGroup.h"
#include "foundation/JSONEncoder.h"
#include "model/TodayWidgetLabels.h"
#include "support/PreferencesFile.h"

namespace benchsupport {

namespace {

using G = VelchoresWidgetGroup;
// Midnight in Berlin in winter, 23:00 UTC of the day before, in milliseconds since 1970.
constexpr std::int64_t berlinDayStartMs = 1'798'671'600'000;

std::string allLabelsText() {
  TodayWidgetLabels labels;
  labels.countLeft = "5 of 8 left";
  labels.estimateChip = "~45 min";
  return foundation::JSONEncoder().encode(labels);
}

}  // namespace

std::string choresText(std::int64_t count, std::string_view numbering, bool nonAscii) {
  const char* chores[] = {
      "Vacuum living room", "Clean kitchen counters", "Laundry",           "Wipe bathroom mirror",
      "Water the plants",   "Take out recycling",     "Change bed sheets", "Mop hallway"};
  std::string text = "[";
  for (std::int64_t i = 0; i < count; ++i) {
    if (i > 0) text += ',';
    // `numbering` goes in unescaped, so it must hold no quote or backslash.
    text += R"({"title":")";
    text += chores[i % 8];
    // Up to 8 chores the names are distinct already; with 1,000 and " #", index 9 gives "Clean
    // kitchen counters #9".
    if (count > 8) {
      text += numbering;
      text += std::to_string(i);
    }
    if (nonAscii) text += " \u00fc";
    text += R"(","done":)";
    // With 8 chores, indexes 0, 3 and 6 are done, which matches the label "5 of 8 left".
    text += (i % 3 == 0) ? "true}" : "false}";
  }
  return text + "]";
}

void writeDaySnapshot(const std::filesystem::path& container, std::int64_t total, std::int64_t done,
                      const std::string& tasks) {
  testsupport::writePreferences(container, G::suiteName,
                                {{std::string(G::totalKey), {total}},
                                 {std::string(G::todoKey), {total - done}},
                                 {std::string(G::doneKey), {done}},
                                 {std::string(G::dayStartKey), {berlinDayStartMs}},
                                 {std::string(G::vacationKey), {false}},
                                 {std::string(G::tasksJsonKey), {tasks}},
                                 {std::string(G::labelsJsonKey), {allLabelsText()}}},
                                testsupport::PlistFormat::binary);
}

}  // namespace benchsupport
