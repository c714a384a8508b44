/*
 * Tests the built program from outside: each test runs it as a child process and judges its exit
 * status, standard output and standard error. The fixture stores one day in a fresh container, and
 * run points the program at it with a fixed clock and time zone unless the test sets its own. JSON
 * results are parsed into a type that keeps key order, so the order of fields is checked along
 * with their values. Requests that work are expected to exit with 0, misuses and a malformed clock
 * with 2.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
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

// Noon in Berlin, which is one hour ahead of UTC in winter.
constexpr const char* now = "2026-12-31T11:00:00Z";

class CommandLine : public testing::Test {
 protected:
  // Google Test makes a new fixture object for each test, so the file goes into a folder that no
  // other test has touched. The day start is in milliseconds: 1798671600000 is 23:00 UTC on 30
  // December 2026, which is midnight in Berlin on the 31st, the same local day as the clock above.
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
    // try_emplace leaves an existing key alone, so a value given by the test wins over these
    // defaults. A nullopt counts as given too and unsets the variable.
    environment.try_emplace("PALLOWYN_GROUP_CONTAINER", container.path().string());
    environment.try_emplace("PALLOWYN_NOW", now);
    environment.try_emplace("TZ", "Europe/Berlin");
    return testsupport::runProgram(PALLOWYN_EXECUTABLE, arguments, environment);
  }

  testsupport::TemporaryDirectory container;
};

// Lists the keys in the order the program printed them, which ordered_json keeps; the plain json
// type would sort them by name.
std::vector<std::string> keysOf(const Json& object) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.push_back(key);
  return keys;
}

// Compared as a whole list, so a field that is added, dropped or moved in the output fails the
// tests that use it.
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
  // The stored day has 3 to do out of 4, so 5 out of 8 can only come from the sample.
  EXPECT_EQ(entry["todo"], 5);
  EXPECT_EQ(entry["total"], 8);
  EXPECT_EQ(entry["done"], 3);
  EXPECT_EQ(entry["tasks"], Json::parse(R"([{"title":"Vacuum living room","done":true},
      {"title":"Clean kitchen counters","done":false},{"title":"Laundry","done":false}])"));
  // The first sample task is done, so the first open one leads the ordered list.
  EXPECT_EQ(entry["orderedTasks"][0]["title"], "Clean kitchen counters");
  // Compares text, not values: the default labels must come out with the same fields in the same
  // order as the encoder writes them.
  EXPECT_EQ(entry["labels"].dump(), foundation::JSONEncoder().encode(TodayWidgetLabels()));
  EXPECT_EQ(entry["displayState"], "inProgress");
  EXPECT_EQ(entry["progressTotal"], 8);
  // 3 done of 8. The fraction is exact in binary, so plain equality is enough here, as it is for
  // 0.25 below.
  EXPECT_EQ(entry["doneFraction"], 0.375);
}

TEST_F(CommandLine, SnapshotPrintsTheStoredDay) {
  const ProgramResult result = run({"snapshot"});
  ASSERT_EQ(result.exitStatus, 0) << result.standardError;
  const Json entry = Json::parse(result.standardOutput);
  EXPECT_EQ(keysOf(entry), entryKeys);
  // Fresh because the stored day start falls on the clock's own day in Berlin.
  EXPECT_EQ(entry["isFresh"], true);
  EXPECT_EQ(entry["hasData"], true);
  EXPECT_EQ(entry["tasks"],
            Json::parse(R"([{"title":"Mop","done":true},{"title":"Dust","done":false}])"));
  // The open task moves ahead of the done one, while tasks above keeps the stored order.
  EXPECT_EQ(entry["orderedTasks"],
            Json::parse(R"([{"title":"Dust","done":false},{"title":"Mop","done":true}])"));
  EXPECT_EQ(entry["displayState"], "inProgress");
  // Comes from the stored counters, 1 of 4; the two listed tasks alone would give 0.5.
  EXPECT_EQ(entry["doneFraction"], 0.25);
}

TEST_F(CommandLine, SnapshotOfAnEmptyContainerIsNoData) {
  testsupport::TemporaryDirectory empty;
  // The container passed here replaces the fixture's. A missing preferences file is a normal
  // result with exit status 0, and --preview does not bring in the sample entry.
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
  // Stops the test before the lines below index an empty array.
  ASSERT_EQ(timeline["entries"].size(), 1u);
  EXPECT_EQ(keysOf(timeline["entries"][0]), entryKeys);
  EXPECT_EQ(timeline["entries"][0]["displayState"], "inProgress");
  // The reload falls on the next midnight in Berlin, which is 23:00 UTC, twelve hours after the
  // clock.
  EXPECT_EQ(timeline["policy"], Json::parse(R"({"after":"2026-12-31T23:00:00.000Z"})"));
}

// The requests that print JSON pay for no drawing library; those that draw load them from the
// drawing module. The dynamic loader's own trace of the files it loads tells.
TEST_F(CommandLine, OnlyTheRequestsThatDrawLoadTheDrawingLibraries) {
  // Parts of file names, matched anywhere in the trace, so library version suffixes do not matter.
  const char* drawingLibraries[] = {"libpango", "libcairo", "libfontconfig", "pallowyn-drawing"};
  for (const char* request : {"placeholder", "snapshot", "timeline"}) {
    const ProgramResult result = run({request}, {{"LD_DEBUG", "files"}});
    ASSERT_EQ(result.exitStatus, 0) << request;
    // Shows that the trace is there at all. Without it the absence checks below would pass on
    // empty output.
    EXPECT_NE(result.standardError.find("libplist"), std::string::npos) << "no trace";
    for (const char* library : drawingLibraries)
      EXPECT_EQ(result.standardError.find(library), std::string::npos) << request << " " << library;
  }
  testsupport::TemporaryDirectory out;
  const ProgramResult drawn =
      run({"render", "--family", "small", "--out", (out.path() / "small.png").string()},
          {{"LD_DEBUG", "files"}});
  ASSERT_EQ(drawn.exitStatus, 0) << drawn.standardError.substr(drawn.standardError.size() - 300);
  // The counterpart to the absence checks: it proves that these names do appear in a trace once
  // the libraries are loaded, so a misspelt one cannot go unnoticed.
  for (const char* library : drawingLibraries)
    EXPECT_NE(drawn.standardError.find(library), std::string::npos) << library;
}

TEST_F(CommandLine, HelpExplainsTheRequestsAndTheEnvironment) {
  const ProgramResult top = run({"--help"});
  EXPECT_EQ(top.exitStatus, 0);
  // Looks for single words only, so the text around them can change freely.
  for (const char* word : {"placeholder", "snapshot", "timeline", "render", "gallery",
                           "PALLOWYN_GROUP_CONTAINER", "PALLOWYN_NOW", "TZ"})
    EXPECT_NE(top.standardOutput.find(word), std::string::npos) << word;
  const ProgramResult request = run({"snapshot", "--help"});
  EXPECT_EQ(request.exitStatus, 0);
  EXPECT_NE(request.standardOutput.find("--family"), std::string::npos);
  EXPECT_NE(request.standardOutput.find("small|medium|large"), std::string::npos);
  EXPECT_NE(request.standardOutput.find("--preview"), std::string::npos);
}

// Every misuse is one line on stderr in one style: what was wrong, and the choices where there
// is a set of them.
TEST_F(CommandLine, MisusesNameWhatWasWrongOnOneLine) {
  const std::string requests = "placeholder|snapshot|timeline|render|gallery";
  const std::string seeHelp = "Run with --help for the requests.";
  const std::string picture = (container.path() / "x.png").string();
  testsupport::TemporaryDirectory outputs;
  // An ordinary file that a case below uses as if it were a folder; the folder named like a
  // picture serves the reverse mistake.
  const std::string blocker = (outputs.path() / "blocker").string();
  std::ofstream(blocker) << "a file, not a folder";
  const std::string folderNamedPicture = (outputs.path() / "folder.png").string();
  std::filesystem::create_directory(folderNamedPicture);
  // What the system says when a file or folder cannot be made in /proc.
  const std::string noSuchFile = std::generic_category().message(ENOENT);
  // Each case pairs the arguments with the message expected after the program's name. An option
  // name where a value belongs counts as a missing value: in render --family --out, the word --out
  // is not taken as the family. A number must be valid to its last character, so 2x is refused,
  // and a scale of 0 is refused because the lower limit is exclusive.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{}, "no request given; use " + requests + ". " + seeHelp},
      {{"snapshto"}, "\"snapshto\" is no request; use " + requests + ". " + seeHelp},
      {{"help", "snapshot"}, "\"help\" is no request; use " + requests + ". " + seeHelp},
      {{"--famly", "small"},
       "\"--famly\" is no option here; a request's options follow the request. " + seeHelp},
      {{"snapshot", "--famly", "small"},
       "\"--famly\" is no option of snapshot; use --family|--preview"},
      {{"snapshot", "--colour"}, "\"--colour\" is no option of snapshot; use --family|--preview"},
      {{"timeline", "--preview"}, "\"--preview\" is no option of timeline; use --family"},
      {{"snapshot", "extra"},
       "\"extra\" is not expected: snapshot takes only the options --family|--preview"},
      {{"gallery", "--out", "a", "b"},
       "\"b\" is not expected: gallery takes only the options --out|--os|--device|--scale"},
      {{"placeholder", "snapshot"},
       "\"snapshot\" is not expected after placeholder: give one request at a time"},
      {{"snapshot", "--family"}, "--family needs a value: small|medium|large"},
      {{"render", "--family"}, "--family needs a value: small|medium|large|all"},
      {{"render", "--out"}, "--out needs a value: FILE.png|FILE.svg|FOLDER"},
      {{"render", "--family", "--out", picture}, "--family needs a value: small|medium|large|all"},
      {{"render", "--out", "--family", "all"}, "--out needs a value: FILE.png|FILE.svg|FOLDER"},
      {{"snapshot", "--family", "--preview"}, "--family needs a value: small|medium|large"},
      {{"gallery", "--out", "--help"}, "--out needs a value: FOLDER"},
      {{"snapshot", "--family", "small", "--family", "large"},
       "--family is given more than once; give it once"},
      {{"snapshot", "--family", "extraLarge"},
       "--family: the widget is not offered in \"extraLarge\"; use small|medium|large"},
      {{"render", "--family", "huge", "--out", picture},
       "--family: the widget is not offered in \"huge\"; use small|medium|large|all"},
      {{"render", "--request", "x", "--out", picture},
       "--request: \"x\" is no request; use placeholder|snapshot|timeline"},
      {{"render", "--scheme", "sepia", "--out", picture},
       "--scheme: \"sepia\" is no colour scheme; use light|dark|all"},
      {{"render", "--scale", "0", "--out", picture},
       "--scale: 0 is out of range; use a number above 0 and at most 10"},
      {{"render", "--scale", "12.5", "--out", picture},
       "--scale: 12.5 is out of range; use a number above 0 and at most 10"},
      {{"render", "--scale", "abc", "--out", picture},
       "--scale: \"abc\" is no number; use a number above 0 and at most 10"},
      {{"gallery", "--scale", "2x", "--out", container.path().string()},
       "--scale: \"2x\" is no number; use a number above 0 and at most 10"},
      {{"gallery"}, "--out is required: FOLDER"},
      {{"render"}, "nothing to write: give --out for the picture or --tree for the laid-out tree"},
      {{"render", "--out", "/proc/x.png"}, "cannot write \"/proc/x.png\": " + noSuchFile},
      {{"render", "--tree", "/proc/t.json"}, "cannot write \"/proc/t.json\": " + noSuchFile},
      {{"gallery", "--out", "/proc/g"}, "cannot make the folder \"/proc/g\": " + noSuchFile},
      {{"render", "--out", blocker + "/x.png"},
       "cannot write \"" + blocker + "/x.png\": \"" + blocker + "\" is not a folder"},
      {{"render", "--out", folderNamedPicture},
       "cannot write \"" + folderNamedPicture + "\": \"" + folderNamedPicture +
           "\" is a folder, not a file"},
  };
  for (const auto& [arguments, message] : cases) {
    const ProgramResult result = run(arguments);
    // The joined arguments label a failure, since all cases share the same assertions.
    std::string shown;
    for (const auto& argument : arguments) shown += argument + " ";
    EXPECT_EQ(result.exitStatus, 2) << shown;
    EXPECT_EQ(result.standardOutput, "") << shown;
    // Comparing the whole stream, with its single newline, also rules out extra lines such as a
    // usage text.
    EXPECT_EQ(result.standardError, "pallowyn: " + message + "\n") << shown;
  }
  // Several cases give this path as a valid --out next to some other mistake. The mistake has to
  // be found before anything is written.
  EXPECT_FALSE(std::filesystem::exists(picture));
}

TEST_F(CommandLine, HelpAndVersionAnswerOnStandardOutput) {
  const ProgramResult help = run({"--help"});
  ASSERT_EQ(help.exitStatus, 0);
  // Both spellings must print exactly what --help prints. The word help works only by itself; with
  // a request after it, it is one of the misuses above.
  for (const std::vector<std::string>& same : {std::vector<std::string>{"-h"}, {"help"}}) {
    const ProgramResult result = run(same);
    EXPECT_EQ(result.exitStatus, 0) << same.front();
    EXPECT_EQ(result.standardOutput, help.standardOutput) << same.front();
  }
  const ProgramResult version = run({"--version"});
  EXPECT_EQ(version.exitStatus, 0);
  EXPECT_EQ(version.standardError, "");
  EXPECT_TRUE(version.standardOutput.starts_with("pallowyn ")) << version.standardOutput;
  // One newline in total: the version is a single, finished line.
  EXPECT_EQ(std::ranges::count(version.standardOutput, '\n'), 1) << version.standardOutput;
}

TEST_F(CommandLine, HelpFitsEightyColumnsAndNamesEverySetting) {
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--help"},
                                                    {"placeholder", "--help"},
                                                    {"snapshot", "--help"},
                                                    {"timeline", "--help"},
                                                    {"render", "--help"},
                                                    {"gallery", "--help"}}) {
    const ProgramResult result = run(arguments);
    ASSERT_EQ(result.exitStatus, 0) << arguments.front();
    std::istringstream lines(result.standardOutput);
    // getline drops the newline, so the limit applies to the text alone. It counts bytes, which
    // means a character outside ASCII takes more than one of the 80.
    for (std::string line; std::getline(lines, line);)
      EXPECT_LE(line.size(), 80u) << arguments.front() << ": " << line;
  }
  const std::string top = run({"--help"}).standardOutput;
  // The pattern asks for a line that starts with two spaces, the name and another space. HOME
  // therefore needs its own line and is not satisfied by the end of XDG_DATA_HOME.
  for (const char* setting : {"PALLOWYN_GROUP_CONTAINER", "XDG_DATA_HOME", "XDG_CACHE_HOME", "HOME",
                              "PALLOWYN_NOW", "TZ", "PALLOWYN_BUNDLE_RESOURCES"})
    EXPECT_NE(top.find("\n  " + std::string(setting) + " "), std::string::npos) << setting;
  // The line break is part of the expected text, so wrapping this paragraph differently fails the
  // check.
  EXPECT_NE(top.find("print a JSON\nreport"), std::string::npos) << top;
  const std::string render = run({"render", "--help"}).standardOutput;
  EXPECT_NE(render.find("Missing folders are created."), std::string::npos) << render;
}

TEST_F(CommandLine, EmptySettingsCountAsUnset) {
  // An empty clock is the real one: today is not the stored 31 December 2026.
  const ProgramResult clock = run({"snapshot"}, {{"PALLOWYN_NOW", ""}});
  ASSERT_EQ(clock.exitStatus, 0) << clock.standardError;
  EXPECT_NE(Json::parse(clock.standardOutput)["date"], "2026-12-31T11:00:00.000Z");

  // An empty container is the default one under XDG_DATA_HOME, here the fixture's snapshot.
  testsupport::TemporaryDirectory dataHome;
  const std::filesystem::path defaultContainer =
      dataHome.path() / "pallowyn" / "group-containers" / std::string(G::suiteName);
  // Only the parent is made here; the recursive copy creates the last folder itself but not the
  // levels above it.
  std::filesystem::create_directories(defaultContainer.parent_path());
  std::filesystem::copy(container.path(), defaultContainer,
                        std::filesystem::copy_options::recursive);
  const ProgramResult stored = run({"snapshot"}, {{"PALLOWYN_GROUP_CONTAINER", ""},
                                                  {"XDG_DATA_HOME", dataHome.path().string()}});
  ASSERT_EQ(stored.exitStatus, 0) << stored.standardError;
  // The fixture's state proves that the copy was found. A container without data would give
  // noData, also with exit status 0.
  EXPECT_EQ(Json::parse(stored.standardOutput)["displayState"], "inProgress");
}

TEST_F(CommandLine, MalformedClockOverrideIsAnError) {
  const std::filesystem::path tree = container.path() / "tree.json";
  // Render is asked for a tree file, so this case can also show whether output is left on disk.
  const std::vector<std::vector<std::string>> requests{
      {"placeholder"}, {"snapshot"}, {"timeline"}, {"render", "--tree", tree.string()}};
  for (const auto& request : requests) {
    const ProgramResult result = run(request, {{"PALLOWYN_NOW", "tomorrow at noon"}});
    EXPECT_EQ(result.exitStatus, 2) << request.front();
    EXPECT_EQ(result.standardOutput, "") << request.front();
    // Looks only for the variable's name, so the rest of the message is free to change.
    EXPECT_NE(result.standardError.find("PALLOWYN_NOW"), std::string::npos) << result.standardError;
  }
  // The clock has to be rejected before the tree file is created.
  EXPECT_FALSE(std::filesystem::exists(tree));
}

}  // namespace
