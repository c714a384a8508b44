/*
 * Runs the widget host inside the test process, as a command line would, and checks its exit
 * status and both output streams. runWith builds the arguments, hosts a NoteBundle whose template
 * argument sets how often a completion is called, and returns a HostRun. Answers to requests are
 * parsed before they are compared, so their layout does not matter. The HostJSON tests compare
 * exact text, so there indentation and the final newline do.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FakeWidget.h"
#include "support/ScopedEnvironment.h"
#include "support/TemporaryDirectory.h"
#include "widgetkit/host/HostJSON.h"
#include "widgetkit/host/HostedWidgets.h"
#include "widgetkit/host/RunHost.h"

namespace {

using Json = nlohmann::ordered_json;
using widgetkit::TimelineReloadPolicy;

// The tests expect status 0 for an answered request, 1 for one that fails while it runs and 2 for
// refused arguments.
struct HostRun {
  int status;
  std::string out;
  std::string err;
};

template <int Answers>
HostRun runWith(std::vector<const char*> arguments) {
  // Overrides the variable until the function returns, so a value in the shell that runs the tests
  // does not reach the host. The object needs a name, since an unnamed one would be destroyed at
  // the end of this line.
  testsupport::ScopedEnvironment clock("PALLOWYN_NOW", std::nullopt);
  // Takes the place of argv[0], so the count passed on includes it. The help test expects only its
  // last path component, notes.
  arguments.insert(arguments.begin(), "/opt/extensions/notes");
  std::ostringstream out, err;
  const int status =
      widgetkit::host::runHost(widgetkit::host::hostedWidgets(widgetkittest::NoteBundle<Answers>()),
                               static_cast<int>(arguments.size()), arguments.data(), out, err);
  return {status, out.str(), err.str()};
}

TEST(Host, AnswersForTheFirstWidgetWithTheRequestedContext) {
  // Medium is family 1 at 338x158 on the default phone; inline is family 6 at 257x26.
  const std::pair<std::vector<const char*>, Json> cases[] = {
      {{"placeholder"}, {{"date", "1970-01-01T00:00:01.000Z"}, {"note", "placeholder 1 338x158"}}},
      {{"placeholder", "--family", "inline", "--preview"},
       {{"date", "1970-01-01T00:00:01.000Z"}, {"note", "placeholder 6 257x26 preview"}}},
      {{"snapshot", "--preview"},
       {{"date", "1970-01-01T00:00:02.000Z"}, {"note", "snapshot 1 338x158 preview"}}},
      {{"timeline", "--family", "medium"},
       Json::parse(R"({"entries":[{"date":"1970-01-01T00:00:03.000Z","note":"first 1 338x158"},
                                   {"date":"1970-01-01T00:00:04.000Z","note":"second"}],
                       "policy":{"after":"1970-01-02T00:00:00.000Z"}})")},
  };
  for (const auto& [arguments, expected] : cases) {
    const HostRun run = runWith<1>(arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Json::parse(run.out), expected) << arguments.front();
  }
}

TEST(Host, OnlyOffersTheWidgetsFamilies) {
  const HostRun run = runWith<1>({"snapshot", "--family", "small"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("--family"), std::string::npos) << run.err;
}

TEST(Host, ProgramNameComesFromTheCommandLine) {
  const HostRun run = runWith<1>({"--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("Usage: notes"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("NoteWidget1"), std::string::npos) << run.out;
}

TEST(Host, ACompletionCalledOtherThanOnceIsAnError) {
  for (const char* request : {"snapshot", "timeline"}) {
    const HostRun never = runWith<0>({request});
    EXPECT_EQ(never.status, 1) << request;
    EXPECT_EQ(never.out, "");
    EXPECT_NE(never.err.find("0 times"), std::string::npos) << never.err;
    const HostRun twice = runWith<2>({request});
    EXPECT_EQ(twice.status, 1) << request;
    EXPECT_NE(twice.err.find("2 times"), std::string::npos) << twice.err;
  }
  // The placeholder has no completion to break.
  EXPECT_EQ(runWith<0>({"placeholder"}).status, 0);
}

TEST(Host, DrawingAContentThatMakesNoViewIsAnErrorAndWritesNothing) {
  testsupport::TemporaryDirectory folder;
  // Kept in a variable because the argument list holds only the pointer from c_str(), which must
  // stay valid until the run ends.
  const std::string tree = (folder.path() / "tree.json").string();
  testsupport::ScopedEnvironment os("PALLOWYN_OS_VERSION", std::nullopt);
  const HostRun run = runWith<1>({"render", "--family", "medium", "--tree", tree.c_str()});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("makes no view"), std::string::npos) << run.err;
  // The widget offers medium, so the run gets past its options and fails at the drawing, and even
  // then no tree file is left behind.
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

std::string printedPolicy(const TimelineReloadPolicy& policy) {
  std::ostringstream out;
  widgetkit::host::printTimeline(out, {{}, policy});
  return out.str();
}

TEST(HostJSON, ReloadPolicies) {
  EXPECT_EQ(printedPolicy(TimelineReloadPolicy::atEnd()),
            "{\n  \"entries\": [],\n  \"policy\": \"atEnd\"\n}\n");
  EXPECT_EQ(printedPolicy(TimelineReloadPolicy::never()),
            "{\n  \"entries\": [],\n  \"policy\": \"never\"\n}\n");
  // Date counts seconds from the start of 1970, so 1.5 prints as 00:00:01.500Z, with the fraction
  // in milliseconds.
  EXPECT_EQ(printedPolicy(TimelineReloadPolicy::after(foundation::Date{1.5})),
            "{\n  \"entries\": [],\n  \"policy\": {\n    \"after\": "
            "\"1970-01-01T00:00:01.500Z\"\n  }\n}\n");
  EXPECT_FALSE(TimelineReloadPolicy::never().date().has_value());
  // Two policies of the same kind still differ when their dates do.
  EXPECT_NE(TimelineReloadPolicy::after(foundation::Date{1}),
            TimelineReloadPolicy::after(foundation::Date{2}));
}

// Entries without a description print their date alone.
TEST(HostJSON, AnEntryWithoutDescriptionIsItsDate) {
  std::ostringstream out;
  widgetkit::host::printEntry(out, {foundation::Date{2}, {}, {}});
  EXPECT_EQ(out.str(), "{\n  \"date\": \"1970-01-01T00:00:02.000Z\"\n}\n");
}

// The byte FF cannot occur in UTF-8, and nlohmann's dump throws on it by default. The host prints
// U+FFFD instead, which is the three bytes EF BF BD in UTF-8.
TEST(HostJSON, PrintingReplacesBytesThatAreNoUTF8) {
  const Json document = {{"title", std::string("Mop \xFF")}};
  EXPECT_EQ(widgetkit::host::printedDocument(document),
            "{\n  \"title\": \"Mop \xEF\xBF\xBD\"\n}\n");
}

}  // namespace
