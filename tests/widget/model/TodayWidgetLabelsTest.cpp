/*
 * Pins the built-in label texts, the JSON keys they are stored under and the way optional labels
 * are written. The encoded string serves as the reference, so a change to a text, a key or the
 * field order shows up as a difference. Decoding is checked by encoding its result again and
 * comparing the two strings.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/JSONDecoder.h"
#include "foundation/JSONEncoder.h"
#include "model/TodayWidgetLabels.h"

namespace {

std::string encoded(const TodayWidgetLabels& labels) {
  return foundation::JSONEncoder().encode(labels);
}

TEST(TodayWidgetLabels, BuiltInSetIsByteExactInFieldOrder) {
  // The JSON form writes every field under its key in field order; the unset estimate chip
  // writes nothing.
  const std::string expected =
      R"({"today":"Today","open_app":"Open app","to_sync_tasks":"to sync tasks",)"
      R"("open_app_for_today":"Open app for today","no_tasks_today":"No tasks today",)"
      R"("task_left":"task left","tasks_left":"tasks left",)"
      R"("open_app_load_plan":"Open the app to load your plan.",)"
      R"("open_app_refresh":"Open the app to refresh today's tasks.",)"
      "\"nothing_scheduled\":\"Nothing scheduled \xE2\x80\x94 enjoy the day.\","
      R"("count_left":"0 of 0 left","done_label":"done","all_done_title":"All done!",)"
      R"("all_done_subtitle":"Your list for today is complete.",)"
      R"("not_started_title":"Ready when you are",)"
      R"("not_started_subtitle":"Tasks lined up for today.","vacation_title":"Vacation mode",)"
      R"("vacation_subtitle":"Your cleaning plan is paused.","no_tasks_title":"Clear schedule",)"
      R"("no_tasks_subtitle":"No cleaning tasks on your list today.",)"
      R"("more_tasks_fmt":"+%{count} more"})";
  // The last key is more_tasks_fmt: it is optional but has a built-in text, unlike the estimate
  // chip, so it is written by default.
  EXPECT_EQ(encoded(TodayWidgetLabels()), expected);
}

TEST(TodayWidgetLabels, NothingScheduledUsesTheEmDashWithSpaces) {
  const TodayWidgetLabels labels;
  // Sizes count bytes, not characters: 17 for "Nothing scheduled", 5 for the dash with its two
  // spaces, as the dash alone takes 3, and 14 for "enjoy the day." make 36.
  EXPECT_EQ(labels.nothingScheduled.size(), 36u);
  EXPECT_EQ(labels.nothingScheduled.substr(17, 5), " \xE2\x80\x94 ");
  EXPECT_FALSE(labels.estimateChip.has_value());
}

// These keys are the contract with the stored JSON. Renaming a required one would make stored sets
// fail to decode, and loadLabels would then return the built-in texts.
TEST(TodayWidgetLabels, CodingKeysAreSnakeCaseFieldNames) {
  using Key = TodayWidgetLabels::CodingKeys;
  const std::pair<Key, std::string_view> cases[] = {
      {Key::today, "today"},
      {Key::openAppForToday, "open_app_for_today"},
      {Key::openAppLoadPlan, "open_app_load_plan"},
      {Key::doneLabel, "done_label"},
      {Key::noTasksSubtitle, "no_tasks_subtitle"},
      {Key::moreTasksFmt, "more_tasks_fmt"},
      {Key::estimateChip, "estimate_chip"},
  };
  for (const auto& [key, raw] : cases) EXPECT_EQ(stringValue(key), raw);
}

TEST(TodayWidgetLabels, EncodingWritesPresentOptionalsOnlyAndRoundTrips) {
  TodayWidgetLabels labels;
  labels.today = "Heute";
  // This label has a default, so it must be reset to be absent, whereas the chip must be given a
  // text to be present.
  labels.moreTasksFmt.reset();
  labels.estimateChip = "~25 min";
  const std::string text = encoded(labels);
  EXPECT_EQ(text.find("more_tasks_fmt"), std::string::npos);
  // The closing brace in the pattern proves that the chip is the last key. It follows
  // no_tasks_subtitle directly, so the reset label leaves neither a null nor a gap.
  EXPECT_NE(
      text.find(
          R"("no_tasks_subtitle":"No cleaning tasks on your list today.","estimate_chip":"~25 min"})"),
      std::string::npos);

  // A decoder that filled the absent more_tasks_fmt with its default would write that key on the
  // second encoding and fail the comparison.
  const auto decoded = foundation::JSONDecoder().decode<TodayWidgetLabels>(text);
  EXPECT_EQ(encoded(decoded), text);
}

}  // namespace
