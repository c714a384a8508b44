// The bytes that the host's placeholder, snapshot and timeline requests print are a format that
// stored outputs and scripts rely on: keys, order, indentation, number and date forms, and the
// escaping of hostile texts. Each case runs the built extension and compares its output, byte
// for byte, with the answer committed under tests/widget/printed/. PALLOWYN_ACCEPT_GOLDENS=1
// writes the current answers there instead, for a deliberate change of the format.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ExampleDay.h"
#include "VelchoresWidgetGroup.h"
#include "model/TodayWidgetLabels.h"
#include "support/FileText.h"
#include "support/PreferencesFile.h"
#include "support/RunProgram.h"
#include "support/TemporaryDirectory.h"

namespace {

using G = VelchoresWidgetGroup;
using testsupport::fileText;
using testsupport::PlistFormat;

const std::filesystem::path printedDir = PALLOWYN_PRINTED_DIR;

std::size_t firstDifference(const std::string& a, const std::string& b) {
  std::size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  return at;
}

// Runs one request on the container with the examples' clock and zone, and compares what it
// printed with the committed answer `name`.
void expectPrinted(const std::string& name, const std::filesystem::path& container,
                   const std::vector<std::string>& arguments) {
  const testsupport::ProgramResult result = widgettest::runOnExampleDay(container, arguments);
  ASSERT_EQ(result.exitStatus, 0) << name << ": " << result.standardError;
  EXPECT_EQ(result.standardError, "") << name;
  const std::filesystem::path fixture = printedDir / (name + ".json");
  if (const char* accept = std::getenv("PALLOWYN_ACCEPT_GOLDENS"); accept && *accept == '1') {
    std::ofstream(fixture, std::ios::binary) << result.standardOutput;
    return;
  }
  ASSERT_TRUE(std::filesystem::exists(fixture)) << fixture;
  const std::string expected = fileText(fixture);
  const std::size_t at = firstDifference(result.standardOutput, expected);
  EXPECT_EQ(result.standardOutput, expected)
      << name << " differs from " << fixture << " at byte " << at << ": printed \""
      << result.standardOutput.substr(at, 40) << "\", committed \"" << expected.substr(at, 40)
      << "\"";
}

TEST(PrintedAnswers, thePlaceholder) {
  testsupport::TemporaryDirectory empty;
  expectPrinted("placeholder", empty.path(), {"placeholder", "--family", "large", "--preview"});
}

class PrintedExample : public testing::TestWithParam<const char*> {};

TEST_P(PrintedExample, snapshotAndTimeline) {
  const std::filesystem::path container = std::filesystem::path(PALLOWYN_EXAMPLES_DIR) / GetParam();
  expectPrinted(std::string(GetParam()) + ".snapshot", container, {"snapshot"});
  expectPrinted(std::string(GetParam()) + ".timeline", container,
                {"timeline", "--family", "medium"});
}

INSTANTIATE_TEST_SUITE_P(Examples, PrintedExample,
                         testing::Values("no-data", "stale", "vacation", "nothing-scheduled",
                                         "all-done", "not-started", "in-progress",
                                         "in-progress-many"),
                         [](const auto& info) {
                           std::string name = info.param;
                           std::erase(name, '-');
                           return name;
                         });

// Titles as the app's JSON text spells them, escapes included, each one task of a day.
struct HostileTitle {
  const char* name;
  std::string json;  // the JSON string, quotes included
};

const HostileTitle hostileTitles[] = {
    {"quotes", R"("say \"hi\" and 'bye'")"},
    {"backslashes", R"("C:\\tmp\\ and \\\\ and \\u00e9 and \\u001F written out")"},
    {"controls", R"("\u0000\u0001\u0007\b\t\n\u000b\f\r\u000e\u001b\u001f\u007f end")"},
    {"solidus", R"("a/b <\/script> //")"},
    {"separators", R"("line\u2028separator\u2029paragraph\u0085next")"},
    {"emoji", R"("\ud83e\uddf9 broom 🧹 family 👩‍👩‍👧 flag 🇩🇪 skin 👍🏽")"},
    {"scripts", R"("Küche säubern · 掃除 · تنظيف ‏ · נקה · ﷽")"},
    {"invisible", R"("\ufeffBOM \u200b\u200d\u00ad \ufffe\uffff \ud83f\udfff")"},
    {"loneSurrogate", R"("high \ud800 alone")"},
    {"loneLowSurrogate", R"("low \udc00 alone")"},
    {"spaces", R"("  padded  ")"},
};

std::string tasksJsonWith(const std::string& titleJson) {
  return R"([{"title":"Plain","done":true},{"title":)" + titleJson +
         R"(,"done":false},{"title":"Last","done":true}])";
}

// A labels text whose every label, the two optional ones too, is `textJson`.
std::string labelsJsonWith(const std::string& textJson) {
  using Key = TodayWidgetLabels::CodingKeys;
  std::string json = "{";
  for (int key = int(Key::today); key <= int(Key::estimateChip); ++key)
    json += std::string(json.size() > 1 ? "," : "") + '"' + std::string(stringValue(Key(key))) +
            "\":" + textJson;
  return json + "}";
}

foundation::PropertyList::Dictionary dayWith(std::string tasksJson, std::string labelsJson) {
  return {{std::string(G::totalKey), {std::int64_t{3}}},
          {std::string(G::todoKey), {std::int64_t{1}}},
          {std::string(G::doneKey), {std::int64_t{2}}},
          {std::string(G::dayStartKey), {std::int64_t{1'798'671'600'000}}},
          {std::string(G::tasksJsonKey), {std::move(tasksJson)}},
          {std::string(G::labelsJsonKey), {std::move(labelsJson)}}};
}

class PrintedHostileTitle : public testing::TestWithParam<HostileTitle> {};

// Binary files store non-ASCII texts as UTF-16, XML files as UTF-8: both must print alike.
TEST_P(PrintedHostileTitle, asTitleAndAsEveryLabel) {
  const HostileTitle& title = GetParam();
  for (const PlistFormat format : {PlistFormat::binary, PlistFormat::xml}) {
    testsupport::TemporaryDirectory container;
    testsupport::writePreferences(container.path(), G::suiteName,
                                  dayWith(tasksJsonWith(title.json), labelsJsonWith(title.json)),
                                  format);
    expectPrinted(std::string("hostile.") + title.name, container.path(), {"snapshot"});
  }
}

INSTANTIATE_TEST_SUITE_P(Titles, PrintedHostileTitle, testing::ValuesIn(hostileTitles),
                         [](const auto& info) { return std::string(info.param.name); });

// Raw bytes that are no UTF-8 inside the stored texts: nothing invalid reaches the output. The
// loaders refuse such texts from a binary file (no tasks, the built-in labels); libplist reads
// the XML file's overlong "/" as a slash, while the tasks text is still refused.
TEST(PrintedAnswers, textsThatAreNoUTF8) {
  for (const PlistFormat format : {PlistFormat::binary, PlistFormat::xml}) {
    testsupport::TemporaryDirectory container;
    testsupport::writePreferences(
        container.path(), G::suiteName,
        dayWith(tasksJsonWith("\"Mop \xFF\xFE \xC3\x28 \xED\xA0\x80 \xF0\x9F\x98\""),
                labelsJsonWith("\"Today \xC0\xAF\"")),
        format);
    expectPrinted(format == PlistFormat::binary ? "hostile.noUTF8.binary" : "hostile.noUTF8.xml",
                  container.path(), {"snapshot"});
  }
}

// The timeline prints the same entry inside its list, one level deeper. (A lone surrogate
// makes the decoder refuse the whole list, so those titles stay out of it.)
TEST(PrintedAnswers, aHostileTimeline) {
  std::string titles = "[";
  for (const HostileTitle& title : hostileTitles)
    if (!std::string_view(title.name).starts_with("lone"))
      titles += std::string(titles.size() > 1 ? "," : "") + R"({"title":)" + title.json +
                R"(,"done":)" + (titles.size() % 2 ? "true" : "false") + "}";
  titles += "]";
  testsupport::TemporaryDirectory container;
  testsupport::writePreferences(container.path(), G::suiteName,
                                dayWith(titles, labelsJsonWith(hostileTitles[0].json)),
                                PlistFormat::binary);
  expectPrinted("hostile.timeline", container.path(), {"timeline"});
}

}  // namespace
