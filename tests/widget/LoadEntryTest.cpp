/*
 * Checks how Provider::loadEntry turns stored preferences into a VelchoresEntry, from a full
 * snapshot down to files that hold nothing usable. The LoadEntry tests write a dictionary as XML
 * and again as binary and load it at once, while the LoadEntryHostileFile tests put raw bytes or a
 * folder where the file belongs. The loader takes no arguments, so the container, clock and time
 * zone reach it from its surroundings: a container, and an environment override where a test needs
 * one, must be alive before the load and until it returns. Labels are compared as JSON text, so
 * key order counts too.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Provider.h"
#include "SnapshotContainer.h"
#include "foundation/JSONEncoder.h"
#include "foundation/PropertyList.h"

namespace {

using foundation::PropertyList;
using testsupport::PlistFormat;
using widgettest::key;
using G = VelchoresWidgetGroup;

std::string encoded(const TodayWidgetLabels& labels) {
  return foundation::JSONEncoder().encode(labels);
}

// Defined before the tests use it: appLabelsText builds on this text, and the fallback tests
// expect exactly these bytes.
const std::string builtInLabels = encoded(TodayWidgetLabels());

// A complete label set that differs from the built-in one. Starting from the encoder's own output
// keeps the required keys present, and ordered_json keeps their order, so dump() can be compared
// byte for byte with a re-encoded entry.
std::string appLabelsText() {
  auto labels = nlohmann::ordered_json::parse(builtInLabels);
  labels["today"] = "Heute";
  labels["estimate_chip"] = "~20 min";
  return labels.dump();
}

// The 64-bit parameter makes a literal such as 3 an integer value, not a Boolean or a real, which
// the loader may read differently.
PropertyList integer(std::int64_t value) {
  return {value};
}
PropertyList text(std::string value) {
  return {std::move(value)};
}

// The labels are a parameter because they load even without a snapshot, while the other fields
// must stay at their empty values. The date check holds only under the default container's clock,
// which stands at berlinNoon.
void expectNoData(const VelchoresEntry& entry, const std::string& labels) {
  EXPECT_FALSE(entry.hasData);
  EXPECT_FALSE(entry.isFresh);
  EXPECT_FALSE(entry.vacationMode);
  EXPECT_EQ(entry.todo, 0);
  EXPECT_EQ(entry.total, 0);
  EXPECT_EQ(entry.done, 0);
  EXPECT_TRUE(entry.tasks.empty());
  EXPECT_EQ(encoded(entry.labels), labels);
  EXPECT_EQ(entry.displayState(), TodayWidgetState::noData);
  EXPECT_EQ(foundation::iso8601(entry.date), widgettest::berlinNoon);
}

class LoadEntry : public testing::TestWithParam<PlistFormat> {
 protected:
  // May be called several times in one test: each write replaces the earlier contents, so a key
  // left out of the dictionary is truly absent from the next load.
  VelchoresEntry load(const PropertyList::Dictionary& contents) {
    container.write(contents, GetParam());
    return Provider::loadEntry();
  }

  widgettest::SnapshotContainer container;
};

TEST_P(LoadEntry, NoPreferencesFileGivesTheNoDataEntry) {
  expectNoData(Provider::loadEntry(), builtInLabels);
}

// The other keys hold usable values, even a matching day start and a true vacation flag, so any of
// them leaking through without a total would fail a check in expectNoData.
TEST_P(LoadEntry, NoTotalGivesTheNoDataEntryWithTheAppsLabels) {
  const VelchoresEntry entry = load({
      {key(G::labelsJsonKey), text(appLabelsText())},
      {key(G::vacationKey), {true}},
      {key(G::todoKey), integer(3)},
      {key(G::dayStartKey), integer(widgettest::berlinDayStartMs)},
      {key(G::tasksJsonKey), text(R"([{"title":"Mop","done":false}])")},
  });
  expectNoData(entry, appLabelsText());
}

TEST_P(LoadEntry, ReadsTheWholeSnapshot) {
  const VelchoresEntry entry = load({
      {key(G::totalKey), integer(4)},
      {key(G::todoKey), integer(3)},
      {key(G::doneKey), integer(1)},
      {key(G::dayStartKey), integer(widgettest::berlinDayStartMs)},
      {key(G::vacationKey), {false}},
      {key(G::tasksJsonKey),
       text(
           R"([{"title":"Mop","done":true},{"title":" ","done":false},{"title":"Dust","done":false}])")},
      {key(G::labelsJsonKey), text(appLabelsText())},
  });
  EXPECT_TRUE(entry.hasData);
  EXPECT_TRUE(entry.isFresh);
  EXPECT_EQ(entry.total, 4);
  EXPECT_EQ(entry.todo, 3);
  EXPECT_EQ(entry.done, 1);
  EXPECT_FALSE(entry.vacationMode);
  // The task titled with a single space is dropped, so three stored tasks give two. The counters
  // stay as stored: total is 4 although neither list has four tasks.
  EXPECT_EQ(entry.tasks, (std::vector<VelchoreItem>{{"Mop", true}, {"Dust", false}}));
  EXPECT_EQ(encoded(entry.labels), appLabelsText());
  EXPECT_EQ(entry.displayState(), TodayWidgetState::inProgress);
  EXPECT_EQ(foundation::iso8601(entry.date), widgettest::berlinNoon);
}

// An empty optional means that the key is not written at all, which differs from writing a zero.
struct CountersCase {
  const char* name;
  std::optional<PropertyList> total, todo, done;
  std::int64_t expectedTotal, expectedTodo, expectedDone;
};

TEST_P(LoadEntry, CountersAreIndependentAndOnlyTotalAndDoneAreRaised) {
  const CountersCase cases[] = {
      {"total 0 has data", integer(0), std::nullopt, std::nullopt, 0, 0, 0},
      {"negatives", integer(-4), integer(-2), integer(-1), 0, -2, 0},
      {"not cross-checked", integer(5), integer(7), integer(9), 5, 7, 9},
      {"extremes", integer(INT64_MAX), integer(INT64_MIN), integer(INT64_MIN), INT64_MAX, INT64_MIN,
       0},
      {"a text of digits counts by the platform's rule", text("12"), text("-3"), text("x"), 12, -3,
       0},
      {"a real is truncated",
       {PropertyList{2.9}},
       {PropertyList{-1.5}},
       {PropertyList{true}},
       2,
       -1,
       1},
  };
  for (const CountersCase& c : cases) {
    PropertyList::Dictionary contents;
    if (c.total) contents[key(G::totalKey)] = *c.total;
    if (c.todo) contents[key(G::todoKey)] = *c.todo;
    if (c.done) contents[key(G::doneKey)] = *c.done;
    const VelchoresEntry entry = load(contents);
    EXPECT_TRUE(entry.hasData) << c.name;
    EXPECT_EQ(entry.total, c.expectedTotal) << c.name;
    EXPECT_EQ(entry.todo, c.expectedTodo) << c.name;
    EXPECT_EQ(entry.done, c.expectedDone) << c.name;
  }
}

// Presence of the key decides hasData, not its value: a word, false and an empty array each read
// as 0 yet still mark a snapshot.
TEST_P(LoadEntry, AnyValueUnderTotalMarksASnapshot) {
  const PropertyList values[] = {text("none"), {false}, {PropertyList::Array{}}};
  for (const PropertyList& value : values) {
    const VelchoresEntry entry = load({{key(G::totalKey), value}});
    EXPECT_TRUE(entry.hasData);
    EXPECT_EQ(entry.total, 0);
  }
}

struct FreshnessCase {
  const char* name;
  std::optional<PropertyList> dayStart;
  bool fresh;
};

// The stored value must be a number exactly equal to today's start. Unlike the counters, a text of
// digits does not count, and half a millisecond is not truncated away; a double holds that half
// exactly at this size. Berlin is an hour ahead of UTC in winter, so UTC's day starts 3'600'000 ms
// after Berlin's and does not match.
TEST_P(LoadEntry, FreshExactlyWhenTheDayStartEqualsTodaysStart) {
  const std::int64_t today = widgettest::berlinDayStartMs;
  const FreshnessCase cases[] = {
      {"exact", integer(today), true},
      {"one millisecond later", integer(today + 1), false},
      {"one millisecond earlier", integer(today - 1), false},
      {"the day before", integer(today - 86'400'000), false},
      {"missing", std::nullopt, false},
      {"a text of digits", text(std::to_string(today)), false},
      {"a real without fraction", {PropertyList{static_cast<double>(today)}}, true},
      {"a real with a fraction", {PropertyList{static_cast<double>(today) + 0.5}}, false},
      {"a date", {PropertyList{foundation::Date{today / 1000.0}}}, false},
      {"a Boolean", {PropertyList{true}}, false},
      {"UTC's start of the day", integer(1'798'675'200'000), false},
  };
  for (const FreshnessCase& c : cases) {
    PropertyList::Dictionary contents{{key(G::totalKey), integer(3)}};
    if (c.dayStart) contents[key(G::dayStartKey)] = *c.dayStart;
    const VelchoresEntry entry = load(contents);
    EXPECT_EQ(entry.isFresh, c.fresh) << c.name;
    // With a total of 3 and no vacation flag, staleness alone decides between the stale state and
    // the others, so the two must agree in both directions.
    EXPECT_EQ(entry.displayState() == TodayWidgetState::stale, !c.fresh) << c.name;
  }
}

// Here a missing value read as 0 would equal today's start and pass as fresh. The same trap
// catches the text "0", 0.5 cut to 0 and a date at instant zero, so only a real number 0 may
// match.
TEST_P(LoadEntry, NoDayStartIsNeverFreshEvenWhenTodayStartsAtInstantZero) {
  widgettest::SnapshotContainer epoch("1970-01-01T12:00:00Z", "UTC");
  // Writes to epoch instead of calling load(), which would write to the fixture's container.
  const auto freshWith = [&](std::optional<PropertyList> dayStart) {
    PropertyList::Dictionary contents{{key(G::totalKey), integer(3)}};
    if (dayStart) contents[key(G::dayStartKey)] = *dayStart;
    epoch.write(contents, GetParam());
    return Provider::loadEntry().isFresh;
  };
  EXPECT_TRUE(freshWith(integer(0)));  // today does start at 0
  EXPECT_FALSE(freshWith(std::nullopt));
  EXPECT_FALSE(freshWith(text("0")));
  EXPECT_FALSE(freshWith(PropertyList{0.5}));
  EXPECT_FALSE(freshWith(PropertyList{foundation::Date{0}}));
}

// At Berlin's noon it is 06:00 on the same date in New York, but that day began six hours later
// there, so the stored start no longer matches. The zone is changed after the fixture's container
// exists and must be honoured at load time.
TEST_P(LoadEntry, ADayStartFromAnotherTimeZoneIsNotFresh) {
  testsupport::ScopedEnvironment newYork("TZ", "America/New_York");
  const VelchoresEntry entry = load({{key(G::totalKey), integer(3)},
                                     {key(G::dayStartKey), integer(widgettest::berlinDayStartMs)}});
  EXPECT_FALSE(entry.isFresh);
}

TEST_P(LoadEntry, ADayWhoseMidnightIsSkippedStartsAfterTheGap) {
  // Havana, 2026-03-08: the clocks jump from 00:00 to 01:00 (05:00 UTC).
  testsupport::ScopedEnvironment havana("TZ", "America/Havana");
  testsupport::ScopedEnvironment clock("PALLOWYN_NOW", "2026-03-08T16:00:00Z");
  // This is 05:00 UTC, the first instant of that day in Havana. An hour earlier, 04:00 UTC, is
  // what midnight would be under the summer offset, but it is still 23:00 the day before and must
  // not match.
  const std::int64_t oneAm = 1'772'946'000'000;
  EXPECT_TRUE(
      load({{key(G::totalKey), integer(1)}, {key(G::dayStartKey), integer(oneAm)}}).isFresh);
  EXPECT_FALSE(
      load({{key(G::totalKey), integer(1)}, {key(G::dayStartKey), integer(oneAm - 3'600'000)}})
          .isFresh);
}

// Follows the loose reading of Booleans: an absent key is false, the words YES and no are
// understood in either case shown, and a nonzero number such as 2 is true.
TEST_P(LoadEntry, VacationFlagFollowsThePlatformsBooleanReading) {
  const std::pair<std::optional<PropertyList>, bool> cases[] = {
      {std::nullopt, false}, {PropertyList{true}, true}, {text("YES"), true},
      {text("no"), false},   {integer(2), true},         {integer(0), false},
  };
  for (const auto& [flag, expected] : cases) {
    PropertyList::Dictionary contents{{key(G::totalKey), integer(1)}};
    if (flag) contents[key(G::vacationKey)] = *flag;
    EXPECT_EQ(load(contents).vacationMode, expected);
  }
}

// One task with a text for done discards the whole list, and a label set with only today is
// replaced whole, so "Heute" does not survive. The snapshot itself still counts as data.
TEST_P(LoadEntry, MalformedTextsFallBackOneByOne) {
  const VelchoresEntry entry = load({
      {key(G::totalKey), integer(2)},
      {key(G::tasksJsonKey), text(R"([{"title":"Mop","done":"yes"}])")},
      {key(G::labelsJsonKey), text(R"({"today":"Heute"})")},
  });
  EXPECT_TRUE(entry.hasData);
  EXPECT_TRUE(entry.tasks.empty());
  EXPECT_EQ(encoded(entry.labels), builtInLabels);
}

TEST_P(LoadEntry, HostileTextsInsideTheSnapshotFallBack) {
  // Nesting this deep could exhaust the stack of a recursive parser. Both texts must end in the
  // ordinary fallbacks, without a crash and without losing the total.
  const std::string deepArray = std::string(100'000, '[') + std::string(100'000, ']');
  const std::string deepObject = [] {
    std::string s;
    for (int i = 0; i < 10'000; ++i) s += R"({"a":)";
    s += "0" + std::string(10'000, '}');
    return s;
  }();
  const VelchoresEntry entry = load({
      {key(G::totalKey), integer(2)},
      {key(G::tasksJsonKey), text(deepArray)},
      {key(G::labelsJsonKey), text(deepObject)},
  });
  EXPECT_TRUE(entry.hasData);
  EXPECT_TRUE(entry.tasks.empty());
  EXPECT_EQ(encoded(entry.labels), builtInLabels);
}

TEST_P(LoadEntry, ALargeSnapshotLoadsWhole) {
  // Far past 64 KiB, where binary plists switch to wider offsets.
  std::string tasks = "[";
  for (int i = 0; i < 5'000; ++i)
    tasks += std::string(i ? "," : "") + R"({"title":"Dust shelf )" + std::to_string(i) +
             R"(","done":false})";
  tasks += "]";
  const VelchoresEntry entry = load({{key(G::totalKey), integer(5'000)},
                                     {key(G::tasksJsonKey), text(tasks)},
                                     {key(G::labelsJsonKey), text(appLabelsText())}});
  EXPECT_EQ(entry.total, 5'000);
  // Stops the test here on a wrong size, since back() on an empty vector is undefined. The last
  // title then shows that the tail of the list was not cut.
  ASSERT_EQ(entry.tasks.size(), 5'000u);
  EXPECT_EQ(entry.tasks.back().title, "Dust shelf 4999");
  EXPECT_EQ(encoded(entry.labels), appLabelsText());
}

INSTANTIATE_TEST_SUITE_P(BothFormats, LoadEntry,
                         testing::Values(PlistFormat::xml, PlistFormat::binary),
                         [](const auto& info) {
                           return info.param == PlistFormat::xml ? "xml" : "binary";
                         });

// Files that no app would write still reach the loader; each opens with no keys.
TEST(LoadEntryHostileFile, UnreadablePreferencesGiveTheNoDataEntry) {
  // Both values differ from the no-data entry's, so a damaged file that was still partly read
  // would show up as a total of 5 or the label "Heute".
  const std::string binary = testsupport::plistBytes(
      {{key(G::totalKey), integer(5)}, {key(G::labelsJsonKey), text(appLabelsText())}},
      PlistFormat::binary);
  const std::string deepXml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" +
      [] {
        std::string s;
        for (int i = 0; i < 1'000'000; ++i) s += "<array>";
        for (int i = 0; i < 1'000'000; ++i) s += "</array>";
        return s;
      }() +
      "</plist>";
  // A binary property list ends in a 32-byte trailer that locates its objects. Cutting 12 bytes
  // leaves that trailer incomplete, while the broken-trailer case keeps the objects intact and
  // overwrites just those 32 bytes.
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"garbage", "not a property list at all \x01\x02\xFF"},
      {"binary header only", "bplist00"},
      {"truncated binary", binary.substr(0, binary.size() - 12)},
      {"binary with a broken trailer",
       binary.substr(0, binary.size() - 32) + std::string(32, '\xFF')},
      {"top-level array",
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><array>"
       "<integer>5</integer></array></plist>"},
      {"truncated XML",
       testsupport::plistBytes({{key(G::totalKey), integer(5)}}, PlistFormat::xml).substr(0, 90)},
      {"a million nested arrays", deepXml},
  };
  for (const auto& [name, bytes] : cases) {
    // A new container for each case keeps one case's bytes from reaching the next.
    widgettest::SnapshotContainer container;
    container.writeBytes(bytes);
    SCOPED_TRACE(name);
    expectNoData(Provider::loadEntry(), builtInLabels);
  }
}

// XML keeps bytes that are no UTF-8, and writes a lone surrogate (&#xD800;) as such bytes: those
// texts give no UTF-8 bytes, so both loaders fall back while the counters still count.
TEST(LoadEntryHostileFile, TextsThatAreNotUnicodeFallBack) {
  // The key names are spelled out here, so a change to the names in VelchoresWidgetGroup has to be
  // repeated in this text.
  const std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
      "<key>velchores_total</key><integer>3</integer>"
      "<key>velchores_tasks_json</key>"
      "<string>[{\"title\":\"Mop &#xD800;\",\"done\":false}]</string>"
      "<key>velchores_labels_json</key><string>" +
      [] {
        std::string labels = appLabelsText();
        // Puts the byte directly after the five letters of "Heute", inside the string's quotes, so
        // the JSON around it stays whole and the invalid byte alone causes the fallback.
        labels.insert(labels.find("Heute") + 5, "\xFF");
        return labels;
      }() +
      "</string></dict></plist>";
  widgettest::SnapshotContainer container;
  container.writeBytes(xml);
  const VelchoresEntry entry = Provider::loadEntry();
  EXPECT_TRUE(entry.hasData);
  EXPECT_EQ(entry.total, 3);
  EXPECT_TRUE(entry.tasks.empty());
  EXPECT_EQ(encoded(entry.labels), builtInLabels);
}

TEST(LoadEntryHostileFile, AFolderInPlaceOfTheFileGivesTheNoDataEntry) {
  widgettest::SnapshotContainer container;
  // Creates a directory at the very path where the preferences file belongs, so the path exists
  // but has no file contents to read.
  std::filesystem::create_directories(
      testsupport::preferencesPath(container.path(), VelchoresWidgetGroup::suiteName));
  expectNoData(Provider::loadEntry(), builtInLabels);
}

}  // namespace
