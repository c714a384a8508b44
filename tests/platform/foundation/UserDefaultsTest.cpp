/*
 * Checks how UserDefaults turns stored values into integers, booleans and text, and how it finds
 * and reads a suite's file. The conversion tests build the defaults from a dictionary in memory.
 * The others point environment variables at temporary directories, write a preferences file there
 * where one is needed, and open it with withSuiteName. A refused name gives no defaults at all,
 * while a missing file gives defaults without keys, so the tests check the two apart.
 */
#include "foundation/UserDefaults.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/PreferencesFile.h"
#include "support/ScopedEnvironment.h"
#include "support/TemporaryDirectory.h"

namespace {

using foundation::PropertyList;
using foundation::UserDefaults;
using testsupport::PlistFormat;
using testsupport::ScopedEnvironment;
using testsupport::TemporaryDirectory;

constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
constexpr const char* kSuite = "group.velchores.test";

PropertyList text(const char* value) {
  return PropertyList{std::string(value)};
}
PropertyList integer(std::int64_t value) {
  return PropertyList{value};
}

// Needs no file or environment, so the conversion tests see just the accessor's own rule.
UserDefaults holding(const PropertyList& value) {
  return UserDefaults(PropertyList::Dictionary{{"key", value}});
}

TEST(UserDefaults, integerReadsOtherKindsByThePlatformRule) {
  // Fractions are cut towards zero, numbers out of range stop at the nearest end, and NaN gives 0.
  // Text may begin with whitespace and one sign, then counts up to the first character that is not
  // a digit: "12.9" gives 12, while "- 5" gives 0 because the sign must touch the digits.
  // WideInteger{-1, 5} is -2^64 + 5, below the range, hence kMin. Dates, bytes and containers give
  // 0 whatever they hold.
  const std::pair<PropertyList, std::int64_t> cases[] = {
      {integer(42), 42},
      {integer(kMin), kMin},
      {PropertyList{PropertyList::WideInteger{0, std::uint64_t(kMax) + 7}}, kMax},
      {PropertyList{PropertyList::WideInteger{-1, 5}}, kMin},
      {PropertyList{3.99}, 3},
      {PropertyList{-3.99}, -3},
      {PropertyList{std::nan("")}, 0},
      {PropertyList{1e30}, kMax},
      {PropertyList{-1e30}, kMin},
      {PropertyList{INFINITY}, kMax},
      {PropertyList{true}, 1},
      {PropertyList{false}, 0},
      {text("12"), 12},
      {text("  \t\n-17 apples"), -17},
      {text("+8"), 8},
      {text("007"), 7},
      {text("12.9"), 12},
      {text("abc"), 0},
      {text(""), 0},
      {text("- 5"), 0},
      {text("99999999999999999999"), kMax},
      {text("-99999999999999999999"), kMin},
      {text("-9223372036854775808"), kMin},
      {PropertyList{foundation::Date{1e9}}, 0},
      {PropertyList{PropertyList::Bytes{"12"}}, 0},
      {PropertyList{PropertyList::Array{integer(3)}}, 0},
      {PropertyList{PropertyList::Dictionary{}}, 0},
  };
  for (const auto& [stored, expected] : cases) {
    EXPECT_EQ(holding(stored).integer("key"), expected)
        << testing::PrintToString(stored.value.index());
  }
}

TEST(UserDefaults, booleanReadsOtherKindsByThePlatformRule) {
  // Numbers are true unless zero, so 0.25 is true although integer() would cut it to 0. Text is
  // true if, after whitespace, a sign and zeros, a digit from 1 to 9 follows, or if it begins like
  // yes or true in either case. "0x1" is false because the x ends the search before the 1.
  const std::pair<PropertyList, bool> cases[] = {
      {PropertyList{true}, true},
      {PropertyList{false}, false},
      {integer(1), true},
      {integer(-3), true},
      {integer(0), false},
      {PropertyList{0.25}, true},
      {PropertyList{0.0}, false},
      {PropertyList{PropertyList::WideInteger{-1, 5}}, true},
      {text("YES"), true},
      {text("yes"), true},
      {text("true"), true},
      {text("T"), true},
      {text("12"), true},
      {text("  +0009"), true},
      {text("-1"), true},
      {text("NO"), false},
      {text("false"), false},
      {text("0"), false},
      {text("000"), false},
      {text("0x1"), false},
      {text(""), false},
      {text("  "), false},
      {text("on"), false},
      {text("1"), true},
      {PropertyList{foundation::Date{1}}, false},
      {PropertyList{PropertyList::Bytes{"1"}}, false},
      {PropertyList{PropertyList::Array{PropertyList{true}}}, false},
  };
  for (const auto& [stored, expected] : cases) {
    EXPECT_EQ(holding(stored).boolean("key"), expected);
  }
}

TEST(UserDefaults, stringGivesOnlyStoredText) {
  EXPECT_EQ(holding(text("[]")).string("key"), "[]");
  EXPECT_EQ(holding(text("")).string("key"), "");
  // No conversion takes place here, unlike in integer() and boolean(): a number gives no text, not
  // "5". An empty stored text is still a text and differs from a missing one.
  EXPECT_EQ(holding(integer(5)).string("key"), std::nullopt);
  EXPECT_EQ(holding(PropertyList{true}).string("key"), std::nullopt);
  EXPECT_EQ(holding(PropertyList{PropertyList::Bytes{"[]"}}).string("key"), std::nullopt);
  EXPECT_EQ(holding(text("[]")).stringView("key"), "[]");
  EXPECT_EQ(holding(integer(5)).stringView("key"), std::nullopt);
  EXPECT_EQ(UserDefaults(PropertyList::Dictionary{}).stringView("key"), std::nullopt);
}

// A text read from a file keeps room behind it for the JSON decoder, which then parses it
// where it is stored; the same text is what string() and stringView() give.
TEST(UserDefaults, storedTextsFromAFileHaveRoomForTheDecoder) {
  const TemporaryDirectory container;
  const ScopedEnvironment place("PALLOWYN_GROUP_CONTAINER", container.path().string());
  const std::string tasks = R"([{"title":"K\u00fcche","done":false}])";
  // The room must be there whichever format the text was read from.
  for (const auto format : {testsupport::PlistFormat::xml, testsupport::PlistFormat::binary}) {
    testsupport::writePreferences(container.path(), kSuite,
                                  {{"tasks", text(tasks.c_str())}, {"count", integer(3)}}, format);
    const auto defaults = UserDefaults::withSuiteName(kSuite);
    ASSERT_TRUE(defaults);
    const std::string* stored = defaults->storedText("tasks");
    // Must stop the test on failure, since the next lines read through the pointer.
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(*stored, tasks);
    // Spare capacity behind the text: a string copied or shrunk to fit on the way from the file
    // would lose it.
    EXPECT_GE(stored->capacity() - stored->size(), 64u);
    // Compares addresses, not characters: the view must show the stored text itself and not a
    // copy, so it is good no longer than the defaults are.
    EXPECT_EQ(defaults->stringView("tasks")->data(), stored->data());
    // A value of another kind and a missing key both give a null pointer.
    EXPECT_EQ(defaults->storedText("count"), nullptr);
    EXPECT_EQ(defaults->storedText("missing"), nullptr);
  }
}

TEST(UserDefaults, missingKeysReadAsNothing) {
  const UserDefaults empty(PropertyList::Dictionary{});
  EXPECT_EQ(empty.object("key"), std::nullopt);
  EXPECT_EQ(empty.integer("key"), 0);
  EXPECT_FALSE(empty.boolean("key"));
  EXPECT_EQ(empty.string("key"), std::nullopt);
  EXPECT_EQ(holding(integer(1)).object("Key"), std::nullopt);  // keys are exact
}

TEST(UserDefaults, refusesSuiteNamesThatCouldLeaveTheContainer) {
  const TemporaryDirectory container;
  const ScopedEnvironment place("PALLOWYN_GROUP_CONTAINER", container.path().string());
  // The name becomes part of a path, so what is refused is the empty name, the two dot names, any
  // slash and control characters, DEL among them. The name with NUL needs its length given, or the
  // view would end after the a.
  const std::string_view refused[] = {
      "",
      ".",
      "..",
      "a/b",
      "/etc/passwd",
      "../group",
      "group/",
      std::string_view("a\0b", 3),
      "tab\there",
      "line\nbreak",
      "del\x7F",
  };
  for (const auto name : refused) {
    EXPECT_FALSE(UserDefaults::withSuiteName(name)) << testing::PrintToString(std::string(name));
  }
  // Dots are refused just when they are the whole name, one or two of them; more dots, or dots
  // inside a name, cannot lead to another folder. Letters beyond ASCII are allowed.
  const std::string_view accepted[] = {kSuite, "...", ".hidden", "group..velchores", "Grüße"};
  for (const auto name : accepted) {
    // No file exists for these names, which does not keep a suite from opening.
    EXPECT_TRUE(UserDefaults::withSuiteName(name)) << name;
  }
}

// Runs its tests once for each format. As place_ takes its path from container_, the order of the
// two members matters.
class UserDefaultsFile : public testing::TestWithParam<PlistFormat> {
 protected:
  TemporaryDirectory container_;
  ScopedEnvironment place_{"PALLOWYN_GROUP_CONTAINER", container_.path().string()};
};

TEST_P(UserDefaultsFile, readsEveryKindFromThePreferencesFile) {
  // One value of each kind a file can hold, with the smallest integer and bytes that start with
  // NUL, which a reader working with C strings would lose.
  const PropertyList::Dictionary contents{
      {"velchores_total", integer(8)},
      {"velchores_todo", integer(-2)},
      {"velchores_dayStart_ms", integer(1798675200000)},
      {"velchores_vacation", PropertyList{true}},
      {"velchores_tasks_json", text("[{\"title\":\"Laundry\",\"done\":false}]")},
      {"ratio", PropertyList{0.5}},
      {"when", PropertyList{foundation::Date{1798761570}}},
      {"blob", PropertyList{PropertyList::Bytes{std::string("\0\1", 2)}}},
      {"list", PropertyList{PropertyList::Array{integer(1), text("two")}}},
      {"nested", PropertyList{PropertyList::Dictionary{{"inner", PropertyList{false}}}}},
      {"min", integer(kMin)},
  };
  testsupport::writePreferences(container_.path(), kSuite, contents, GetParam());
  const auto defaults = UserDefaults::withSuiteName(kSuite);
  ASSERT_TRUE(defaults);
  for (const auto& [key, value] : contents) EXPECT_EQ(defaults->object(key), value) << key;
  EXPECT_EQ(defaults->integer("velchores_total"), 8);
  EXPECT_EQ(defaults->integer("velchores_todo"), -2);
  EXPECT_TRUE(defaults->boolean("velchores_vacation"));
  EXPECT_EQ(defaults->string("velchores_tasks_json"), "[{\"title\":\"Laundry\",\"done\":false}]");
  // The time in milliseconds is too large for 32 bits and must come back exactly.
  EXPECT_EQ(foundation::asInt64(*defaults->object("velchores_dayStart_ms")), 1798675200000);
  EXPECT_EQ(defaults->integer("min"), kMin);
}

TEST_P(UserDefaultsFile, readsTheFileAfreshAtEachOpen) {
  testsupport::writePreferences(container_.path(), kSuite, {{"velchores_total", integer(1)}},
                                GetParam());
  // Stays open while the file is replaced, to show that it keeps its first value and that a new
  // open does not reuse it.
  const auto before = UserDefaults::withSuiteName(kSuite);
  testsupport::writePreferences(container_.path(), kSuite, {{"velchores_total", integer(2)}},
                                GetParam());
  EXPECT_EQ(before->integer("velchores_total"), 1);  // read when opened
  EXPECT_EQ(UserDefaults::withSuiteName(kSuite)->integer("velchores_total"), 2);
}

// Without this the tests above would have no parameter to run with.
INSTANTIATE_TEST_SUITE_P(Formats, UserDefaultsFile,
                         testing::Values(PlistFormat::xml, PlistFormat::binary));

TEST(UserDefaults, missingFileOpensWithoutKeys) {
  const TemporaryDirectory container;
  const ScopedEnvironment place("PALLOWYN_GROUP_CONTAINER", container.path().string());
  const auto defaults = UserDefaults::withSuiteName(kSuite);
  // Stops the test if the suite was refused, because the next line needs the defaults.
  ASSERT_TRUE(defaults);
  EXPECT_EQ(defaults->object("velchores_total"), std::nullopt);
}

TEST(UserDefaults, defaultContainerIsUnderTheUsersDataHome) {
  const TemporaryDirectory home;
  // The container variable comes first when it is set, so it must be absent for the data home to
  // be used at all.
  const ScopedEnvironment noContainer("PALLOWYN_GROUP_CONTAINER", std::nullopt);
  const ScopedEnvironment homeVariable("HOME", home.path().string());
  // The container lies under the data home in a folder named after the suite. The totals 1 and 2
  // tell which of the two data homes was read.
  const auto write = [&](const std::filesystem::path& dataHome, std::int64_t total) {
    testsupport::writePreferences(dataHome / "pallowyn" / "group-containers" / kSuite, kSuite,
                                  {{"velchores_total", integer(total)}}, PlistFormat::binary);
  };
  write(home.path() / ".local" / "share", 1);
  write(home.path() / "xdg", 2);
  {
    // Without the variable the data home is .local/share under HOME, hence 1. Each block ends its
    // setting before the next begins.
    const ScopedEnvironment xdg("XDG_DATA_HOME", std::nullopt);
    EXPECT_EQ(UserDefaults::withSuiteName(kSuite)->integer("velchores_total"), 1);
  }
  {
    const ScopedEnvironment xdg("XDG_DATA_HOME", (home.path() / "xdg").string());
    EXPECT_EQ(UserDefaults::withSuiteName(kSuite)->integer("velchores_total"), 2);
  }
  {
    // The XDG rules ask for absolute paths, so a relative one must fall back to the folder under
    // HOME, and the total is 1 again.
    const ScopedEnvironment relative("XDG_DATA_HOME", "relative/path");  // ignored
    EXPECT_EQ(UserDefaults::withSuiteName(kSuite)->integer("velchores_total"), 1);
  }
}

}  // namespace
