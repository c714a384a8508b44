#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "VelchoresWidgetGroup.h"
#include "foundation/JSONEncoder.h"
#include "model/TodayWidgetLabels.h"
#include "support/PreferencesFile.h"
#include "support/RunProgram.h"
#include "support/TemporaryDirectory.h"

namespace {

using Json = nlohmann::ordered_json;
using testsupport::ProgramResult;
using G = VelchoresWidgetGroup;

constexpr const char* now = "2026-12-31T11:00:00Z";

class CommandLine : public testing::Test {
 protected:
  void SetUp() override {
    testsupport::writePreferences(
        container.path(), G::suiteName,
        {{std::string(G::totalKey), {std::int64_t{4}}},
         {std::string(G::todoKey), {std::int64_t{3}}},
         {std::string(G::doneKey), {std::int64_t{1}}},
         {std::string(G::dayStartKey), {std::int64_t{1'798'671'600'000}}},
         {std::string(G::tasksJsonKey),
          {std::string(R"([{"title":"Mop","done":true},{"title":"Dust","done":false}])")}}},
        testsupport::PlistFormat::xml);
  }

  ProgramResult run(const std::vector<std::string>& arguments,
                    std::map<std::string, std::optional<std::string>> environment = {}) const {
    environment.try_emplace("PALLOWYN_GROUP_CONTAINER", container.path().string());
    environment.try_emplace("PALLOWYN_NOW", now);
    environment.try_emplace("TZ", "Europe/Berlin");
    return testsupport::runProgram(PALLOWYN_EXECUTABLE, arguments, environment);
  }

  testsupport::TemporaryDirectory container;
};

std::vector<std::string> keysOf(const Json& object) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.push_back(key);
  return keys;
}

const std::vector<std::string> entryKeys{"date",         "todo",    "total",        "done",
                                         "isFresh",      "hasData", "vacationMode", "tasks",
                                         "orderedTasks", "labels",  "displayState", "progressTotal",
                                         "doneFraction"};

TEST_F(CommandLine, PlaceholderPrintsTheSampleEntry) {
  const ProgramResult result = run({"placeholder", "--family", "large", "--preview"});
  ASSERT_EQ(result.exitStatus, 0) << result.standardError;
  EXPECT_EQ(result.standardError, "");
  const Json entry = Json::parse(result.standardOutput);
  EXPECT_EQ(keysOf(entry), entryKeys);
  EXPECT_EQ(entry["date"], "2026-12-31T11:00:00.000Z");
  EXPECT_EQ(entry["todo"], 5);
  EXPECT_EQ(entry["total"], 8);
  EXPECT_EQ(entry["done"], 3);
  EXPECT_EQ(entry["tasks"], Json::parse(R"([{"title":"Vacuum living room","done":true},
      {"title":"Clean kitchen counters","done":false},{"title":"Laundry","done":false}])"));
  EXPECT_EQ(entry["orderedTasks"][0]["title"], "Clean kitchen counters");
  EXPECT_EQ(entry["labels"].dump(), foundation::JSONEncoder().encode(TodayWidgetLabels()));
  EXPECT_EQ(entry["displayState"], "inProgress");
  EXPECT_EQ(entry["progressTotal"], 8);
  EXPECT_EQ(entry["doneFraction"], 0.375);
}

TEST_F(CommandLine, SnapshotPrintsTheStoredDay) {
  const ProgramResult result = run({"snapshot"});
  ASSERT_EQ(result.exitStatus, 0) << result.standardError;
  const Json entry = Json::parse(result.standardOutput);
  EXPECT_EQ(keysOf(entry), entryKeys);
  EXPECT_EQ(entry["isFresh"], true);
  EXPECT_EQ(entry["hasData"], true);
  EXPECT_EQ(entry["tasks"],
            Json::parse(R"([{"title":"Mop","done":true},{"title":"Dust","done":false}])"));
  EXPECT_EQ(entry["orderedTasks"],
            Json::parse(R"([{"title":"Dust","done":false},{"title":"Mop","done":true}])"));
  EXPECT_EQ(entry["displayState"], "inProgress");
  EXPECT_EQ(entry["doneFraction"], 0.25);
}

TEST_F(CommandLine, SnapshotOfAnEmptyContainerIsNoData) {
  testsupport::TemporaryDirectory empty;
  const ProgramResult result =
      run({"snapshot", "--preview"}, {{"PALLOWYN_GROUP_CONTAINER", empty.path().string()}});
  ASSERT_EQ(result.exitStatus, 0) << result.standardError;
  EXPECT_EQ(Json::parse(result.standardOutput)["displayState"], "noData");
}

TEST_F(CommandLine, TimelinePrintsOneEntryAndTheReloadDate) {
  const ProgramResult result = run({"timeline", "--family", "medium"});
  ASSERT_EQ(result.exitStatus, 0) << result.standardError;
  const Json timeline = Json::parse(result.standardOutput);
  EXPECT_EQ(keysOf(timeline), (std::vector<std::string>{"entries", "policy"}));
  ASSERT_EQ(timeline["entries"].size(), 1u);
  EXPECT_EQ(keysOf(timeline["entries"][0]), entryKeys);
  EXPECT_EQ(timeline["entries"][0]["displayState"], "inProgress");
  EXPECT_EQ(timeline["policy"], Json::parse(R"({"after":"2026-12-31T23:00:00.000Z"})"));
}

TEST_F(CommandLine, HelpExplainsTheRequestsAndTheEnvironment) {
  const ProgramResult top = run({"--help"});
  EXPECT_EQ(top.exitStatus, 0);
  for (const char* word : {"placeholder", "snapshot", "timeline", "render", "gallery",
                           "PALLOWYN_GROUP_CONTAINER", "PALLOWYN_NOW", "TZ"})
    EXPECT_NE(top.standardOutput.find(word), std::string::npos) << word;
  const ProgramResult request = run({"snapshot", "--help"});
  EXPECT_EQ(request.exitStatus, 0);
  EXPECT_NE(request.standardOutput.find("--family"), std::string::npos);
  EXPECT_NE(request.standardOutput.find("small|medium|large"), std::string::npos);
  EXPECT_NE(request.standardOutput.find("--preview"), std::string::npos);
}

TEST_F(CommandLine, MalformedRequestsGiveUsageAndStatus2) {
  const std::vector<std::vector<std::string>> cases{
      {},
      {"render", "--out"},
      {"gallery", "--out", "a", "b"},
      {"snapshot", "--colour"},
      {"timeline", "--preview"},
      {"snapshot", "--family", "extraLarge"},
      {"snapshot", "--family"},
      {"placeholder", "snapshot"},
      {"snapshot", "extra"},
  };
  for (const auto& arguments : cases) {
    const ProgramResult result = run(arguments);
    std::string shown;
    for (const auto& argument : arguments) shown += argument + " ";
    EXPECT_EQ(result.exitStatus, 2) << shown;
    EXPECT_EQ(result.standardOutput, "") << shown;
    EXPECT_NE(result.standardError.find("Usage:"), std::string::npos) << shown;
  }
}

TEST_F(CommandLine, MalformedClockOverrideIsAnError) {
  const std::filesystem::path tree = container.path() / "tree.json";
  const std::vector<std::vector<std::string>> requests{
      {"placeholder"}, {"snapshot"}, {"timeline"}, {"render", "--tree", tree.string()}};
  for (const auto& request : requests) {
    const ProgramResult result = run(request, {{"PALLOWYN_NOW", "tomorrow at noon"}});
    EXPECT_EQ(result.exitStatus, 2) << request.front();
    EXPECT_EQ(result.standardOutput, "") << request.front();
    EXPECT_NE(result.standardError.find("PALLOWYN_NOW"), std::string::npos) << result.standardError;
  }
  EXPECT_FALSE(std::filesystem::exists(tree));
}

}  // namespace
