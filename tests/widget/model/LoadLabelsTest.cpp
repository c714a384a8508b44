/*
 * Stores label texts as JSON under the group's labels key, loads them and compares the result with
 * the expected set. Sets are compared in encoded form, so one string comparison covers the present
 * fields, their order and the optional ones left out. The rule under test is all or nothing: a
 * text that decodes replaces the whole built-in set, and any other input yields the built-in set
 * unchanged, never a mixture.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "VelchoresWidgetGroup.h"
#include "foundation/JSONEncoder.h"
#include "model/LoadLabels.h"

namespace {

using Json = nlohmann::ordered_json;

// An unset optional label writes no key, so a missing label and an empty one give different
// strings.
std::string encoded(const TodayWidgetLabels& labels) {
  return foundation::JSONEncoder().encode(labels);
}

const std::string builtIn = encoded(TodayWidgetLabels());

// All 22 keys, each with a text of its own, as the app writes them.
Json appLabels() {
  // Starting from the encoded defaults gives the keys in field order. The ordered JSON type keeps
  // that order, which the later string comparisons rely on.
  Json labels = Json::parse(builtIn);
  for (auto& [key, value] : labels.items()) value = "app " + key;
  // The defaults leave this label unset, so its key is not among the parsed ones and the loop
  // above cannot reach it. Adding it last matches the place where the encoder writes it.
  labels["estimate_chip"] = "app estimate_chip";
  return labels;
}

std::optional<foundation::UserDefaults> defaultsWithLabels(const std::string& text) {
  return foundation::UserDefaults(foundation::PropertyList::Dictionary{
      {std::string(VelchoresWidgetGroup::labelsJsonKey), {text}}});
}

// Each row edits a fresh copy of the app's labels twice: change makes the stored input,
// expectedChange makes the set that should come out. The two differ where input is tolerated but
// not kept, such as a null optional, which is expected as an absent key.
struct LabelsCase {
  const char* name;
  std::function<void(Json&)> change;
  // nullopt: the whole built-in set.
  std::optional<std::function<void(Json&)>> expectedChange;
};

// The two optional keys may be missing or null, but a wrong type in them still rejects the whole
// set. For the other keys the rows show that a missing key, null or a number does the same, while
// an empty string is a valid text.
TEST(LoadLabels, DecodesTheAppsSetOrFallsBackAsAWhole) {
  const auto same = [](Json&) {};
  const LabelsCase cases[] = {
      {"all 22 keys", same, same},
      {"required keys only",
       [](Json& j) {
         j.erase("more_tasks_fmt");
         j.erase("estimate_chip");
       },
       [](Json& j) {
         j.erase("more_tasks_fmt");
         j.erase("estimate_chip");
       }},
      {"more_tasks_fmt null", [](Json& j) { j["more_tasks_fmt"] = nullptr; },
       [](Json& j) { j.erase("more_tasks_fmt"); }},
      {"estimate_chip null", [](Json& j) { j["estimate_chip"] = nullptr; },
       [](Json& j) { j.erase("estimate_chip"); }},
      {"extra keys",
       [](Json& j) {
         j["subtitle_extra"] = 3;
         j["todayX"] = "x";
       },
       same},
      {"empty strings",
       [](Json& j) {
         j["today"] = "";
         j["done_label"] = "";
       },
       [](Json& j) {
         j["today"] = "";
         j["done_label"] = "";
       }},
      {"keys in another order",
       [](Json& j) {
         Json reversed = Json::object();
         // Insertion order is kept, so this really reverses the stored keys. The expected side
         // stays unreversed because encoding writes field order whatever the input order was.
         for (auto it = j.rbegin(); it != j.rend(); ++it) reversed[it.key()] = it.value();
         j = reversed;
       },
       same},
      {"estimate_chip a number", [](Json& j) { j["estimate_chip"] = 25; }, std::nullopt},
      {"more_tasks_fmt a boolean", [](Json& j) { j["more_tasks_fmt"] = true; }, std::nullopt},
      {"task_left missing", [](Json& j) { j.erase("task_left"); }, std::nullopt},
      {"nothing_scheduled missing", [](Json& j) { j.erase("nothing_scheduled"); }, std::nullopt},
      {"count_left null", [](Json& j) { j["count_left"] = nullptr; }, std::nullopt},
      {"count_left a number", [](Json& j) { j["count_left"] = 3; }, std::nullopt},
      {"today capitalised",
       [](Json& j) {
         // The copy must come before the erase, or there would be no text left to move. Keys are
         // case-sensitive: "Today" counts as an unknown key and "today" as missing.
         j["Today"] = j["today"];
         j.erase("today");
       },
       std::nullopt},
      {"an array", [](Json& j) { j = Json::array({j}); }, std::nullopt},
  };
  for (const LabelsCase& c : cases) {
    Json input = appLabels();
    c.change(input);
    // The app's texts differ from the built-in ones, so a fallback cannot be mistaken for a
    // successful load.
    std::string expected = builtIn;
    if (c.expectedChange) {
      Json output = appLabels();
      (*c.expectedChange)(output);
      // dump() without arguments writes no whitespace, which is the form the encoder produces.
      expected = output.dump();
    }
    EXPECT_EQ(encoded(loadLabels(defaultsWithLabels(input.dump()))), expected) << c.name;
  }
}

TEST(LoadLabels, UnusableTextGivesTheBuiltInSet) {
  // Some of these are valid JSON and still unusable: null, an array, and an object with one of the
  // required keys. The text made from the app's labels is complete, yet its trailing comma is
  // enough to discard it.
  const std::string cases[] = {
      "",         "null", "{", R"({"today":"Today"})", "[]", "{} {}", appLabels().dump() + ",",
      "\xFF\xFE",  // no UTF-8 bytes
  };
  for (const std::string& text : cases)
    EXPECT_EQ(encoded(loadLabels(defaultsWithLabels(text))), builtIn) << text;
}

// Goes through the earlier ways to fail, before any JSON is parsed: no defaults at all, defaults
// without the key, and a number stored under the key.
TEST(LoadLabels, MissingDefaultsKeyOrTextGiveTheBuiltInSet) {
  EXPECT_EQ(encoded(loadLabels(std::nullopt)), builtIn);
  EXPECT_EQ(encoded(loadLabels(foundation::UserDefaults(foundation::PropertyList::Dictionary{}))),
            builtIn);
  // A value that is no text under the key.
  EXPECT_EQ(encoded(loadLabels(foundation::UserDefaults(foundation::PropertyList::Dictionary{
                {std::string(VelchoresWidgetGroup::labelsJsonKey), {std::int64_t{1}}}}))),
            builtIn);
}

TEST(LoadLabels, KeepsTextsVerbatim) {
  Json input = appLabels();
  // The outer spaces, the dash and both placeholder styles must come back untouched, so loading
  // neither trims nor formats a label.
  input["today"] = "  Heute \u2014 %{count} %lld ";
  const TodayWidgetLabels labels = loadLabels(defaultsWithLabels(input.dump()));
  EXPECT_EQ(labels.today, "  Heute \u2014 %{count} %lld ");
}

}  // namespace
