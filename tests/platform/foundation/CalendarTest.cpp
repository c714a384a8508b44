#include "foundation/Calendar.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/ScopedEnvironment.h"

namespace {

using foundation::Calendar;
using foundation::Date;
using foundation::DateComponents;
using foundation::MatchingPolicy;
using foundation::RepeatedTimePolicy;
using foundation::SearchDirection;
using testsupport::ScopedEnvironment;

Date at(const char* instant) {
  return *foundation::parseInstant(instant);
}

const DateComponents kMidnight{.hour = 0, .minute = 0, .second = 0};

std::optional<Date> nextMidnight(const Calendar& calendar, Date after) {
  return calendar.nextDate(after, kMidnight, MatchingPolicy::nextTime, RepeatedTimePolicy::first,
                           SearchDirection::forward);
}

struct DayCase {
  const char* zone;
  const char* moment;
  const char* startOfDay;
  const char* nextMidnight;
  const char* why;
};

// Havana springs forward at 00:00 (to 01:00) and falls back at 01:00 (to 00:00, so midnight
// happens twice). São Paulo, until 2019, sprang forward at 00:00 and fell back at 00:00 (to
// 23:00 of the day before, which then has 25 hours).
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
};

TEST(Calendar, startOfDayAndNextMidnight) {
  for (const auto& c : kDays) {
    const Calendar calendar(c.zone);
    SCOPED_TRACE(std::string(c.zone) + " " + c.moment + ": " + c.why);
    EXPECT_EQ(foundation::iso8601(calendar.startOfDay(at(c.moment))),
              foundation::iso8601(at(c.startOfDay)));
    const auto next = nextMidnight(calendar, at(c.moment));
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(foundation::iso8601(*next), foundation::iso8601(at(c.nextMidnight)));
  }
}

TEST(Calendar, startOfDayIsWholeMilliseconds) {
  const Calendar berlin("Europe/Berlin");
  const double start = berlin.startOfDay(at("2026-07-01T12:34:56.789+02:00")).timeIntervalSince1970;
  EXPECT_EQ(start * 1000.0, 1782856800000.0);
}

TEST(Calendar, otherSearchesGiveNothing) {
  const Calendar utc("UTC");
  const Date now = at("2026-12-31T12:00:00Z");
  EXPECT_FALSE(utc.nextDate(now, kMidnight, MatchingPolicy::strict, RepeatedTimePolicy::first,
                            SearchDirection::forward));
  EXPECT_FALSE(utc.nextDate(now, kMidnight, MatchingPolicy::nextTime, RepeatedTimePolicy::last,
                            SearchDirection::forward));
  EXPECT_FALSE(utc.nextDate(now, kMidnight, MatchingPolicy::nextTime, RepeatedTimePolicy::first,
                            SearchDirection::backward));
  EXPECT_FALSE(utc.nextDate(now, DateComponents{.hour = 6}, MatchingPolicy::nextTime,
                            RepeatedTimePolicy::first, SearchDirection::forward));
}

TEST(Calendar, unknownZoneKeepsUtc) {
  const Calendar unknown("Mars/Olympus_Mons");
  EXPECT_EQ(unknown.timeZoneIdentifier(), "Mars/Olympus_Mons");
  EXPECT_EQ(foundation::iso8601(unknown.startOfDay(at("2026-12-31T23:59:30Z"))),
            "2026-12-31T00:00:00.000Z");
}

TEST(Calendar, nonFiniteDatesAreLeftAlone) {
  const Calendar utc("UTC");
  EXPECT_TRUE(std::isinf(utc.startOfDay(Date{INFINITY}).timeIntervalSince1970));
  EXPECT_FALSE(nextMidnight(utc, Date{NAN}));
}

TEST(Calendar, currentFollowsTzAtEachCall) {
  const Date moment = at("2026-07-01T12:00:00Z");
  {
    const ScopedEnvironment tz("TZ", "Europe/Berlin");
    const Calendar calendar = Calendar::current();
    EXPECT_EQ(calendar.timeZoneIdentifier(), "Europe/Berlin");
    EXPECT_EQ(foundation::iso8601(calendar.startOfDay(moment)), "2026-06-30T22:00:00.000Z");
  }
  {
    const ScopedEnvironment tz("TZ", "America/Havana");
    EXPECT_EQ(foundation::iso8601(Calendar::current().startOfDay(moment)),
              "2026-07-01T04:00:00.000Z");
  }
}

TEST(Calendar, currentReadsTzForms) {
  const std::pair<const char*, const char*> cases[] = {
      {"Europe/Berlin", "Europe/Berlin"},
      {":Europe/Berlin", "Europe/Berlin"},
      {"/usr/share/zoneinfo/America/Havana", "America/Havana"},
      {"", "UTC"},
  };
  for (const auto& [tz, identifier] : cases) {
    const ScopedEnvironment set("TZ", tz);
    EXPECT_EQ(Calendar::current().timeZoneIdentifier(), identifier) << tz;
  }
}

TEST(Calendar, currentWithoutTzUsesTheSystemZone) {
  const ScopedEnvironment unset("TZ", std::nullopt);
  EXPECT_FALSE(Calendar::current().timeZoneIdentifier().empty());
}

}  // namespace
