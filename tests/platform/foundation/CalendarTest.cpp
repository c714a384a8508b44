/*
 * Checks which instants a Calendar names as the start of a day and as the next midnight, for the
 * zone that TZ gives at the moment Calendar::current() is called. The zone cases sit in one table
 * and run through both searches; further tests cover searches without an answer, extreme dates,
 * changes of TZ between calendars, and a TZ that must not be opened. With TZ unset the right
 * answer depends on the machine, so it is worked out by calendartest::localDays instead. TZ and
 * the C library's zone belong to the whole process, so each test sets the variable before it makes
 * its calendar.
 */
#include "foundation/Calendar.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <future>
#include <optional>
#include <string>
#include <thread>

#include "CLibraryDays.h"
#include "support/ScopedEnvironment.h"
#include "support/TemporaryDirectory.h"

namespace {

using foundation::Calendar;
using foundation::Date;
using foundation::DateComponents;
using foundation::MatchingPolicy;
using foundation::RepeatedTimePolicy;
using foundation::SearchDirection;
using testsupport::ScopedEnvironment;

// The text has to parse, because the result is dereferenced unchecked; it is meant for literals.
Date at(const char* instant) {
  return *foundation::parseInstant(instant);
}

const DateComponents kMidnight{.hour = 0, .minute = 0, .second = 0};

// The one kind of search these tests expect to succeed. It looks strictly after `after`, so from
// midnight it gives the next day's. Under these policies a skipped midnight is answered by the
// first instant that exists after it, and a repeated one by the earlier of those still ahead.
std::optional<Date> nextMidnight(const Calendar& calendar, Date after) {
  return calendar.nextDate(after, kMidnight, MatchingPolicy::nextTime, RepeatedTimePolicy::first,
                           SearchDirection::forward);
}

// The calendar of TZ set to `tz` (unset for nullopt), for as long as this lives.
struct InZone {
  explicit InZone(const std::optional<std::string>& tz)
      : variable("TZ", tz), calendar(Calendar::current()) {}
  // Must stay declared before `calendar`: members are initialised in the order of declaration, and
  // TZ has to be set by the time Calendar::current() reads it.
  ScopedEnvironment variable;
  Calendar calendar;
};

// Instants are written with their own UTC offset, so the expected values do not depend on the zone
// under test. When Havana skips midnight, 2023-03-12T01:00:00-04:00 is 05:00 UTC, the very instant
// that 00:00 would have been on the old offset of -05:00.
struct DayCase {
  // In a POSIX rule string the sign counts westward, the reverse of ISO 8601: <+0330>-3:30 is 3
  // hours 30 minutes ahead of UTC, so its day starts at 20:30 UTC the evening before.
  const char* tz;
  const char* moment;
  const char* startOfDay;
  // Always later than `moment`, and not always a day after startOfDay. In St. John's,
  // 2010-11-07T02:45:00Z falls after the step back at 02:31 UTC, so the clock shows 23:15 on the
  // 6th and the midnight ahead is 03:30 UTC on the 7th.
  const char* nextMidnight;
  const char* why;
};

// Havana springs forward at 00:00 (to 01:00) and falls back at 01:00 (to 00:00, so midnight
// happens twice). São Paulo, until 2019, sprang forward at 00:00 and fell back at 00:00 (to
// 23:00 of the day before, which then has 25 hours). St. John's fell back in 2010 at 00:01 (to
// 23:01 of the day before), so the day began, paused for an hour and began again.
const DayCase kDays[] = {
    {"UTC", "2026-12-31T23:59:30Z", "2026-12-31T00:00:00Z", "2027-01-01T00:00:00Z", "plain"},
    {"UTC", "2027-01-01T00:00:00Z", "2027-01-01T00:00:00Z", "2027-01-02T00:00:00Z",
     "at midnight the next one counts"},
    {"UTC", "2026-12-31T23:59:59.999Z", "2026-12-31T00:00:00Z", "2027-01-01T00:00:00Z",
     "just before"},
    {"Europe/Berlin", "2026-07-01T12:00:00+02:00", "2026-07-01T00:00:00+02:00",
     "2026-07-02T00:00:00+02:00", "summer"},
    {"Europe/Berlin", "2026-12-31T23:59:30+01:00", "2026-12-31T00:00:00+01:00",
     "2027-01-01T00:00:00+01:00", "winter"},
    {"Europe/Berlin", "2026-03-29T12:00:00+02:00", "2026-03-29T00:00:00+01:00",
     "2026-03-30T00:00:00+02:00", "23-hour day"},
    {"Europe/Berlin", "2026-10-25T12:00:00+01:00", "2026-10-25T00:00:00+02:00",
     "2026-10-26T00:00:00+01:00", "25-hour day"},
    {"America/Havana", "2023-03-11T23:59:30-05:00", "2023-03-11T00:00:00-05:00",
     "2023-03-12T01:00:00-04:00", "midnight skipped: the day starts at 01:00"},
    {"America/Havana", "2023-03-12T12:00:00-04:00", "2023-03-12T01:00:00-04:00",
     "2023-03-13T00:00:00-04:00", "inside the short day"},
    {"America/Havana", "2023-11-04T23:59:30-04:00", "2023-11-04T00:00:00-04:00",
     "2023-11-05T00:00:00-04:00", "midnight twice: the earlier"},
    {"America/Havana", "2023-11-05T00:30:00-05:00", "2023-11-05T00:00:00-04:00",
     "2023-11-06T00:00:00-05:00", "in the repeated hour: the day began at the first midnight"},
    {"America/Havana", "2026-03-07T23:59:30-05:00", "2026-03-07T00:00:00-05:00",
     "2026-03-08T01:00:00-04:00", "2026: midnight skipped"},
    {"America/Havana", "2026-03-08T12:00:00-04:00", "2026-03-08T01:00:00-04:00",
     "2026-03-09T00:00:00-04:00", "2026: inside the short day"},
    {"America/Santiago", "2026-09-05T23:59:30-04:00", "2026-09-05T00:00:00-04:00",
     "2026-09-06T01:00:00-03:00", "midnight skipped"},
    {"America/Santiago", "2026-09-06T12:00:00-03:00", "2026-09-06T01:00:00-03:00",
     "2026-09-07T00:00:00-03:00", "inside the short day"},
    {"America/Sao_Paulo", "2018-11-03T23:59:30-03:00", "2018-11-03T00:00:00-03:00",
     "2018-11-04T01:00:00-02:00", "midnight skipped"},
    {"America/Sao_Paulo", "2018-11-04T12:00:00-02:00", "2018-11-04T01:00:00-02:00",
     "2018-11-05T00:00:00-02:00", "inside the short day"},
    {"America/Sao_Paulo", "2019-02-16T23:30:00-02:00", "2019-02-16T00:00:00-02:00",
     "2019-02-17T00:00:00-03:00", "first pass through 23:00-00:00"},
    {"America/Sao_Paulo", "2019-02-16T23:30:00-03:00", "2019-02-16T00:00:00-02:00",
     "2019-02-17T00:00:00-03:00", "second pass: same day, same next midnight"},
    {"America/Sao_Paulo", "2019-02-17T12:00:00-03:00", "2019-02-17T00:00:00-03:00",
     "2019-02-18T00:00:00-03:00", "the day after"},
    {"America/St_Johns", "2010-11-07T02:45:00Z", "2010-11-06T00:00:00-02:30",
     "2010-11-07T00:00:00-03:30",
     "between the two midnights: the one still ahead, not a day later"},
    {"America/St_Johns", "2010-11-07T00:00:30-02:30", "2010-11-07T00:00:00-02:30",
     "2010-11-07T00:00:00-03:30", "in the first minute of the day: its midnight comes again"},
    {"America/St_Johns", "2010-11-07T12:00:00-03:30", "2010-11-07T00:00:00-02:30",
     "2010-11-08T00:00:00-03:30", "the day began at the first midnight"},
    // Rules that the system's database has and older copies of it lack.
    {"America/Mexico_City", "2026-07-01T12:00:00Z", "2026-07-01T06:00:00Z", "2026-07-02T06:00:00Z",
     "no daylight-saving time since 2022"},
    {"Africa/Cairo", "2026-07-01T12:00:00Z", "2026-06-30T21:00:00Z", "2026-07-01T21:00:00Z",
     "daylight-saving time again since 2023"},
    // The forms of TZ.
    {"Eire", "2026-01-15T12:00:00Z", "2026-01-15T00:00:00Z", "2026-01-16T00:00:00Z",
     "a link name, in winter"},
    {"/usr/share/zoneinfo/Eire", "2026-01-15T12:00:00Z", "2026-01-15T00:00:00Z",
     "2026-01-16T00:00:00Z", "a path to a link"},
    {":Europe/Dublin", "2026-07-01T12:00:00Z", "2026-06-30T23:00:00Z", "2026-07-01T23:00:00Z",
     "a name with ':'"},
    {":/usr/share/zoneinfo/Europe/Dublin", "2026-07-01T12:00:00Z", "2026-06-30T23:00:00Z",
     "2026-07-01T23:00:00Z", "a path with ':'"},
    {"US/Eastern", "2026-01-15T12:00:00Z", "2026-01-15T05:00:00Z", "2026-01-16T05:00:00Z",
     "a link into another folder"},
    {"Japan", "2026-01-15T12:00:00Z", "2026-01-14T15:00:00Z", "2026-01-15T15:00:00Z",
     "a link at the top"},
    {"CET-1CEST,M3.5.0,M10.5.0/3", "2026-07-01T12:00:00Z", "2026-06-30T22:00:00Z",
     "2026-07-01T22:00:00Z", "a POSIX rule string, in summer"},
    {"CET-1CEST,M3.5.0,M10.5.0/3", "2026-01-15T12:00:00Z", "2026-01-14T23:00:00Z",
     "2026-01-15T23:00:00Z", "a POSIX rule string, in winter"},
    {"CET-1CEST,M3.5.0,M10.5.0/3", "2026-03-29T12:00:00Z", "2026-03-28T23:00:00Z",
     "2026-03-29T22:00:00Z", "a POSIX rule string, on the day it springs forward"},
    {"<+0330>-3:30", "2026-07-01T12:00:00Z", "2026-06-30T20:30:00Z", "2026-07-01T20:30:00Z",
     "a POSIX rule string with a quoted name and minutes"},
    {"Mars/Olympus_Mons", "2026-12-31T23:59:30Z", "2026-12-31T00:00:00Z", "2027-01-01T00:00:00Z",
     "an unknown name keeps UTC"},
    {"", "2026-12-31T23:59:30Z", "2026-12-31T00:00:00Z", "2027-01-01T00:00:00Z", "empty: UTC"},
    {":", "2026-12-31T23:59:30Z", "2026-12-31T00:00:00Z", "2027-01-01T00:00:00Z", "only ':': UTC"},
    {"/usr/share/zoneinfo", "2026-12-31T23:59:30Z", "2026-12-31T00:00:00Z", "2027-01-01T00:00:00Z",
     "a folder is never opened: UTC"},
};

TEST(Calendar, startOfDayAndNextMidnight) {
  for (const auto& c : kDays) {
    // Made anew for each case, so the calendar is taken under that case's TZ and the variable
    // stays set through both checks.
    const InZone zone(c.tz);
    SCOPED_TRACE(std::string("TZ=") + c.tz + " " + c.moment + ": " + c.why);
    // Both sides pass through iso8601, which writes them in UTC, so only the instant counts and
    // not the offset used in the table. A failure then shows readable times.
    EXPECT_EQ(foundation::iso8601(zone.calendar.startOfDay(at(c.moment))),
              foundation::iso8601(at(c.startOfDay)));
    const auto next = nextMidnight(zone.calendar, at(c.moment));
    // Stops the test here if there is no answer, as the next line dereferences it.
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(foundation::iso8601(*next), foundation::iso8601(at(c.nextMidnight)));
  }
}

TEST(Calendar, startOfDayIsWholeMilliseconds) {
  const InZone berlin("Europe/Berlin");
  const double start =
      berlin.calendar.startOfDay(at("2026-07-01T12:34:56.789+02:00")).timeIntervalSince1970;
  // Midnight in Berlin is 22:00 UTC on 30 June, or 1,782,856,800 seconds. Exact comparison is
  // intended: the 789 milliseconds of the input must be gone without leaving a rounding remainder.
  EXPECT_EQ(start * 1000.0, 1782856800000.0);
}

// Each call departs from the search in nextMidnight in one argument: the matching policy, the
// repeated-time policy, the direction, or the components, where an hour of 6 replaces midnight.
// None of them may be answered with a date.
TEST(Calendar, otherSearchesGiveNothing) {
  const InZone utc("UTC");
  const Date now = at("2026-12-31T12:00:00Z");
  const Calendar& calendar = utc.calendar;
  EXPECT_FALSE(calendar.nextDate(now, kMidnight, MatchingPolicy::strict, RepeatedTimePolicy::first,
                                 SearchDirection::forward));
  EXPECT_FALSE(calendar.nextDate(now, kMidnight, MatchingPolicy::nextTime, RepeatedTimePolicy::last,
                                 SearchDirection::forward));
  EXPECT_FALSE(calendar.nextDate(now, kMidnight, MatchingPolicy::nextTime,
                                 RepeatedTimePolicy::first, SearchDirection::backward));
  EXPECT_FALSE(calendar.nextDate(now, DateComponents{.hour = 6}, MatchingPolicy::nextTime,
                                 RepeatedTimePolicy::first, SearchDirection::forward));
}

// Such values do not fit in a 64-bit count of seconds, which ends near 9.2e18, so there is no
// calendar date to work with. startOfDay returns a plain Date and can only hand its argument back,
// while nextDate can say that it has no answer.
TEST(Calendar, datesBeyondAnyClockAreLeftAlone) {
  const InZone berlin("Europe/Berlin");
  EXPECT_TRUE(std::isinf(berlin.calendar.startOfDay(Date{INFINITY}).timeIntervalSince1970));
  EXPECT_FALSE(nextMidnight(berlin.calendar, Date{NAN}));
  EXPECT_EQ(berlin.calendar.startOfDay(Date{1e300}).timeIntervalSince1970, 1e300);
  EXPECT_FALSE(nextMidnight(berlin.calendar, Date{-1e300}));
}

TEST(Calendar, currentFollowsTzAtEachCall) {
  const Date moment = at("2026-07-01T12:00:00Z");
  // The InZone is a temporary that lives to the end of the statement, so its TZ is in force for
  // the whole check and gone before Havana's is set. Noon UTC is 14:00 in Berlin, whose day began
  // at 22:00 UTC, and 08:00 in Havana, whose day began at 04:00 UTC.
  EXPECT_EQ(foundation::iso8601(InZone("Europe/Berlin").calendar.startOfDay(moment)),
            "2026-06-30T22:00:00.000Z");
  EXPECT_EQ(foundation::iso8601(InZone("America/Havana").calendar.startOfDay(moment)),
            "2026-07-01T04:00:00.000Z");
}

// The C library's zone belongs to the whole process: other code may have it take up another TZ
// between two calendars of the same TZ.
TEST(Calendar, currentTakesUpTzAgainAfterOtherCodeChangedTheCLibrarysZone) {
  const Date moment = at("2026-07-01T12:00:00Z");
  EXPECT_EQ(foundation::iso8601(InZone("Europe/Berlin").calendar.startOfDay(moment)),
            "2026-06-30T22:00:00.000Z");
  {
    const ScopedEnvironment elsewhere("TZ", "Asia/Tokyo");
    // Makes the C library itself take up Tokyo, which a change of the variable alone does not do.
    // If the second Berlin calendar relied on TZ reading the same as last time, it would work in
    // Tokyo's zone and give 15:00 UTC.
    tzset();
  }
  EXPECT_EQ(foundation::iso8601(InZone("Europe/Berlin").calendar.startOfDay(moment)),
            "2026-06-30T22:00:00.000Z");
}

TEST(Calendar, tzdirNamesTheDatabaseFolder) {
  // Set before the InZone, because the folder must be in place when the name is looked up.
  // "Havana" is then found directly in it; an unknown name would keep UTC and give 00:00 instead
  // of 04:00.
  const ScopedEnvironment folder("TZDIR", "/usr/share/zoneinfo/America");
  const InZone zone("Havana");
  EXPECT_EQ(foundation::iso8601(zone.calendar.startOfDay(at("2026-07-01T12:00:00Z"))),
            "2026-07-01T04:00:00.000Z");
}

// Unset, TZ means the system's zone of /etc/localtime, whichever it is on this machine.
TEST(Calendar, withoutTzTheSystemZoneAsTheCLibraryHasIt) {
  const InZone zone(std::nullopt);
  // Noon UTC on 1 July 2026, half a minute before the year ends in UTC, and the two instants in
  // 2026 at which clocks in the European Union change, 01:00 UTC on 29 March and on 25 October.
  const std::int64_t moments[] = {1'782'907'200, 1'798'761'570, 1'774'746'000, 1'792'890'000};
  for (const std::int64_t moment : moments) {
    // Computed while the InZone is alive, since localtime_r and mktime must work in the same zone
    // as the calendar. Four days on either side cover the three that localDays looks at, with one
    // to spare.
    const auto expected = calendartest::localDays(
        moment, calendartest::clockChanges(moment - 4 * 86'400, moment + 4 * 86'400));
    EXPECT_EQ(zone.calendar.startOfDay(Date{double(moment)}).timeIntervalSince1970,
              double(expected.startOfDay))
        << moment;
    EXPECT_EQ(nextMidnight(zone.calendar, Date{double(moment)})->timeIntervalSince1970,
              double(expected.nextMidnight))
        << moment;
  }
}

// Opening a FIFO waits for a writer: a TZ naming one must not be opened at all.
TEST(Calendar, tzNamingAFifoKeepsUtcAndNeverBlocks) {
  const testsupport::TemporaryDirectory folder;
  const std::string fifo = (folder.path() / "zone").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // Lets the bare names "zone" and ":zone" lead to the FIFO as well, next to its full path with
  // and without the colon.
  const ScopedEnvironment database("TZDIR", folder.path().string());
  for (const std::string& tz : {fifo, ":" + fifo, std::string("zone"), std::string(":zone")}) {
    SCOPED_TRACE("TZ=" + tz);
    const ScopedEnvironment variable("TZ", tz);
    // The calendar is made on a thread of its own so that a blocked open cannot hang the test. The
    // thread is detached, as joining it would wait just as long, and a future taken from a promise
    // does not wait in its destructor, unlike one from std::async.
    std::promise<Calendar> made;
    auto calendar = made.get_future();
    std::thread([made = std::move(made)]() mutable {
      made.set_value(Calendar::current());
    }).detach();
    if (calendar.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
      // The blocked thread holds the C library's zone lock; nothing else can run.
      std::fprintf(stderr, "Calendar::current() blocked on TZ=%s\n", tz.c_str());
      // Ends the process without running destructors or exit handlers, so no further code gets to
      // wait for the stuck thread.
      std::_Exit(1);
    }
    // The future is ready here, so the thread has finished reading TZ before the loop moves on and
    // changes it.
    const Calendar utc = calendar.get();
    // The moment is 10:00 UTC, so the UTC day around it runs from 00:00 on 1 July to 00:00 on 2
    // July; any other zone offset would move both ends.
    EXPECT_EQ(foundation::iso8601(utc.startOfDay(at("2026-07-01T12:00:00+02:00"))),
              "2026-07-01T00:00:00.000Z");
    EXPECT_EQ(foundation::iso8601(*nextMidnight(utc, at("2026-07-01T12:00:00+02:00"))),
              "2026-07-02T00:00:00.000Z");
  }
}

}  // namespace
