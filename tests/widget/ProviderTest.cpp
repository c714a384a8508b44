/*
 * Exercises the provider's three answers, placeholder, snapshot and timeline, against a temporary
 * container whose clock and time zone are fixed. Each test creates its SnapshotContainer before it
 * asks the provider anything, because the container sets the environment that the loaded entry and
 * the reload date depend on. snapshotOf and timelineOf turn the completion callbacks into plain
 * return values, and described turns an entry into text so that two entries can be compared.
 * Snapshot and timeline entries are mostly compared with Provider::loadEntry() rather than with
 * literal values.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Provider.h"
#include "SnapshotContainer.h"
#include "foundation/JSONEncoder.h"
#include "model/VelchoresEntry+Description.h"
#include "widgetkit/host/HostJSON.h"

namespace {

using foundation::PropertyList;
using testsupport::PlistFormat;
using widgetkit::TimelineProviderContext;
using widgetkit::WidgetFamily;
using widgettest::key;
using G = VelchoresWidgetGroup;

// Entries are not comparable; the host's printed form, its date and the entry's description,
// covers every field.
std::string described(const VelchoresEntry& entry) {
  std::ostringstream out;
  widgetkit::host::printEntry(
      out, {entry.date,
            [&](widgetkit::host::EntryDescription& fields) { hostDescription(entry, fields); },
            {}});
  return out.str();
}

// Only the medium context sets the last flag, the one the gallery test below also sets, so a loop
// over these covers both of its values.
const TimelineProviderContext contexts[] = {
    {WidgetFamily::systemSmall, {170, 170}, false},
    {WidgetFamily::systemMedium, {364, 170}, true},
    {WidgetFamily::systemLarge, {364, 382}, false},
};

void writeInProgressSnapshot(const widgettest::SnapshotContainer& container) {
  // The counts agree with each other (2 to do + 1 done = 3), though the tasks text lists just one
  // task. The day start is that of the container's default clock and zone, so another clock would
  // make this snapshot a different day's.
  container.write({{key(G::totalKey), {std::int64_t{3}}},
                   {key(G::todoKey), {std::int64_t{2}}},
                   {key(G::doneKey), {std::int64_t{1}}},
                   {key(G::dayStartKey), {widgettest::berlinDayStartMs}},
                   {key(G::tasksJsonKey), {std::string(R"([{"title":"Mop","done":true}])")}}},
                  PlistFormat::binary);
}

VelchoresEntry snapshotOf(const TimelineProviderContext& context) {
  std::vector<VelchoresEntry> answers;
  // The answer is read as soon as getSnapshot returns, so the completion has to run before that.
  // With no answer, at(0) throws instead of reading past the end.
  Provider().getSnapshot(context, [&](VelchoresEntry entry) { answers.push_back(entry); });
  // A function that returns a value cannot use the ASSERT macros, hence EXPECT followed by the
  // checked at(0).
  EXPECT_EQ(answers.size(), 1u);
  return answers.at(0);
}

widgetkit::Timeline<VelchoresEntry> timelineOf(const TimelineProviderContext& context) {
  std::vector<widgetkit::Timeline<VelchoresEntry>> answers;
  Provider().getTimeline(context, [&](auto timeline) { answers.push_back(timeline); });
  EXPECT_EQ(answers.size(), 1u);
  return answers.at(0);
}

TEST(Provider, PlaceholderIsTheSampleWhateverTheDefaultsHold) {
  widgettest::SnapshotContainer container;
  // The stored counts (3, 2, 1) differ from the sample's (8, 5, 3), so a placeholder that read the
  // container would fail below.
  writeInProgressSnapshot(container);
  for (const TimelineProviderContext& context : contexts) {
    const VelchoresEntry entry = Provider().placeholder(context);
    EXPECT_EQ(entry.todo, 5);
    EXPECT_EQ(entry.total, 8);
    EXPECT_EQ(entry.done, 3);
    EXPECT_TRUE(entry.isFresh);
    EXPECT_TRUE(entry.hasData);
    EXPECT_FALSE(entry.vacationMode);
    EXPECT_EQ(entry.tasks, (std::vector<VelchoreItem>{{"Vacuum living room", true},
                                                      {"Clean kitchen counters", false},
                                                      {"Laundry", false}}));
    // Tasks not done come first and keep their relative order, so the finished one moves from
    // first to last.
    EXPECT_EQ(entry.orderedTasks(), (std::vector<VelchoreItem>{{"Clean kitchen counters", false},
                                                               {"Laundry", false},
                                                               {"Vacuum living room", true}}));
    EXPECT_EQ(foundation::JSONEncoder().encode(entry.labels),
              foundation::JSONEncoder().encode(TodayWidgetLabels()));
    EXPECT_EQ(foundation::iso8601(entry.date), widgettest::berlinNoon);
    EXPECT_EQ(entry.displayState(), TodayWidgetState::inProgress);
    EXPECT_DOUBLE_EQ(entry.doneFraction(), 0.375);
  }
}

TEST(Provider, SnapshotIsTheLoadedEntryForEveryFamilyAndTheGallery) {
  widgettest::SnapshotContainer container;
  writeInProgressSnapshot(container);
  // The printed form includes the date, so this comparison relies on the fixed clock giving every
  // load the same moment.
  const std::string expected = described(Provider::loadEntry());
  for (const TimelineProviderContext& context : contexts)
    EXPECT_EQ(described(snapshotOf(context)), expected);
  EXPECT_EQ(snapshotOf(contexts[0]).displayState(), TodayWidgetState::inProgress);
}

TEST(Provider, GallerySnapshotWithoutDataIsTheNoDataEntryNotTheSample) {
  widgettest::SnapshotContainer container;
  const VelchoresEntry entry = snapshotOf({WidgetFamily::systemSmall, {170, 170}, true});
  EXPECT_FALSE(entry.hasData);
  EXPECT_EQ(entry.displayState(), TodayWidgetState::noData);
}

TEST(Provider, TimelineHoldsOneLoadedEntryBeforeItsReloadDate) {
  widgettest::SnapshotContainer container;
  writeInProgressSnapshot(container);
  for (const TimelineProviderContext& context : contexts) {
    const auto timeline = timelineOf(context);
    ASSERT_EQ(timeline.entries.size(), 1u);
    EXPECT_EQ(described(timeline.entries[0]), described(Provider::loadEntry()));
    ASSERT_EQ(timeline.policy.kind(), widgetkit::TimelineReloadPolicy::Kind::after);
    EXPECT_LT(timeline.entries[0].date, *timeline.policy.date());
    // Berlin is one hour ahead of UTC in winter, so its midnight into 1 January is 23:00 UTC on 31
    // December.
    EXPECT_EQ(foundation::iso8601(*timeline.policy.date()), "2026-12-31T23:00:00.000Z");
  }
}

// Both moments are in UTC. The reload text carries milliseconds because it is compared as text
// with what iso8601 prints.
struct ReloadCase {
  const char* timeZone;
  const char* now;
  const char* reload;
};

TEST(Provider, TimelineReloadsAtTheNextLocalMidnight) {
  // The last row, traced: 01:30 UTC is the first 23:30 at UTC-2; at 02:00 UTC the clocks return to
  // 23:00, now UTC-3, and midnight comes at 03:00 UTC. The second row shows that a reload asked
  // for exactly at midnight waits a whole day.
  const ReloadCase cases[] = {
      {"Europe/Berlin", "2026-12-31T22:59:30Z", "2026-12-31T23:00:00.000Z"},  // 23:59:30
      {"Europe/Berlin", "2026-12-31T23:00:00Z", "2027-01-01T23:00:00.000Z"},  // at midnight
      {"UTC", "2026-12-31T00:00:00.001Z", "2027-01-01T00:00:00.000Z"},
      // Havana, 2026-03-08: 00:00 does not exist; the clocks go to 01:00 (05:00 UTC).
      {"America/Havana", "2026-03-08T04:30:00Z", "2026-03-08T05:00:00.000Z"},
      // Havana, 2026-11-01: 01:00 daylight time falls back to 00:00, so midnight happens twice;
      // the earlier one counts.
      {"America/Havana", "2026-11-01T03:30:00Z", "2026-11-01T04:00:00.000Z"},
      // São Paulo, 2018-11-04: 00:00 is skipped; the day starts at 01:00 (03:00 UTC).
      {"America/Sao_Paulo", "2018-11-04T02:59:30Z", "2018-11-04T03:00:00.000Z"},
      // São Paulo, 2019-02-16: 23:00 to 00:00 happens twice; the one midnight follows the second.
      {"America/Sao_Paulo", "2019-02-17T01:30:00Z", "2019-02-17T03:00:00.000Z"},
  };
  for (const ReloadCase& c : cases) {
    // Made inside the loop so that each case's clock and zone are restored before the next one
    // sets its own. Nothing is written to it: the reload date has to be right without data too.
    widgettest::SnapshotContainer container(c.now, c.timeZone);
    const auto timeline = timelineOf(contexts[0]);
    EXPECT_EQ(foundation::iso8601(*timeline.policy.date()), c.reload) << c.timeZone << " " << c.now;
    EXPECT_LT(timeline.entries.at(0).date, *timeline.policy.date());
  }
}

}  // namespace
