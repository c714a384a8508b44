#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "ExampleDay.h"
#include "VelchoresWidgetGroup.h"
#include "foundation/JSONEncoder.h"
#include "model/TodayWidgetLabels.h"
#include "support/FileText.h"
#include "support/PreferencesFile.h"
#include "support/RunProgram.h"
#include "support/TemporaryDirectory.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using G = VelchoresWidgetGroup;
using testsupport::fileText;

const fs::path examples = PALLOWYN_EXAMPLES_DIR;

// The text of the first fenced block of the language in a Markdown text, or "" when none.
std::string fencedBlock(const std::string& markdown, const std::string& language) {
  const std::string opening = "\n```" + language + "\n";
  const std::size_t start = markdown.find(opening);
  if (start == std::string::npos) return {};
  const std::size_t body = start + opening.size();
  const std::size_t end = markdown.find("\n```\n", body);
  if (end == std::string::npos) return {};
  return markdown.substr(body, end + 1 - body);
}

// The snapshot request on a container, on the day the examples describe.
Json snapshotOf(const fs::path& container) {
  const testsupport::ProgramResult result = widgettest::runOnExampleDay(container, {"snapshot"});
  EXPECT_EQ(result.exitStatus, 0) << result.standardError;
  return Json::parse(result.standardOutput);
}

const fs::path minimalFile = testsupport::preferencesPath(examples / "minimal", G::suiteName);

TEST(Examples, TheMinimalFileLoadsAsWritten) {
  const Json entry = snapshotOf(examples / "minimal");
  EXPECT_EQ(entry["hasData"], true);
  EXPECT_EQ(entry["isFresh"], true);
  EXPECT_EQ(entry["total"], 3);
  EXPECT_EQ(entry["todo"], 2);
  EXPECT_EQ(entry["done"], 1);
  EXPECT_EQ(entry["vacationMode"], false);
  EXPECT_EQ(entry["tasks"], Json::parse(R"([{"title":"Vacuum living room","done":true},
      {"title":"Clean kitchen counters","done":false},{"title":"Water the plants","done":false}])"));
  EXPECT_EQ(entry["labels"].dump(), foundation::JSONEncoder().encode(TodayWidgetLabels()));
  EXPECT_EQ(entry["displayState"], "inProgress");
}

TEST(Examples, TheReadmeShowsTheMinimalFileAsCommitted) {
  const std::string readme = fileText(examples / "README.md");
  EXPECT_EQ(fencedBlock(readme, "xml"), fileText(minimalFile));
}

// The README's labels text is a whole set: were one required key missing or mistyped, the
// widget would show its built-in English set instead, without a word.
TEST(Examples, TheReadmesLabelsTextIsUsedAsWritten) {
  const std::string labels = fencedBlock(fileText(examples / "README.md"), "json");
  ASSERT_FALSE(labels.empty());
  testsupport::TemporaryDirectory container;
  testsupport::writePreferences(
      container.path(), G::suiteName,
      {{std::string(G::totalKey), {std::int64_t{3}}}, {std::string(G::labelsJsonKey), {labels}}},
      testsupport::PlistFormat::xml);
  const Json entry = snapshotOf(container.path());
  EXPECT_EQ(entry["labels"], Json::parse(labels));
  EXPECT_EQ(entry["labels"]["count_left"], "2 of 3 left");
  EXPECT_EQ(entry["labels"]["estimate_chip"], "~20 min");
}

}  // namespace
