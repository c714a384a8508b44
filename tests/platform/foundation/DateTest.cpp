/*
 * Holds parsing, formatting, arithmetic and the current time of Date against tables of known
 * instants. The first tests pass literal texts and seconds straight to parseInstant and iso8601.
 * The later ones set PALLOWYN_NOW through a ScopedEnvironment and then look at Date::now and
 * clockOverrideError together, since both depend on that variable. An override that parses fixes
 * the clock, an unset or empty one leaves the real clock running, and a malformed one makes now
 * throw.
 */
#include "foundation/Date.h"

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/ClockOverrideError.h"
#include "support/ScopedEnvironment.h"

namespace {

using foundation::Date;
using testsupport::ScopedEnvironment;

struct InstantCase {
  const char* text;
  // Must hold a value in each row: the parsing test dereferences it without a check.
  std::optional<double> seconds;
};

// A text of digits alone counts milliseconds, so "1798761570123" is 1798761570.123 seconds. An
// offset is taken away to reach UTC: 23:59:30.5+01:00 lies 3600 seconds before the same wall time
// in Z, and -03:30 lies 12600 after it.
TEST(Date, parsesInstantsAndMilliseconds) {
  const InstantCase cases[] = {
      {"2026-12-31T23:59:30Z", 1798761570},
      {"1970-01-01T00:00:00Z", 0},
      {"2026-12-31T23:59:30.250Z", 1798761570.25},
      {"2026-12-31T23:59:30.5+01:00", 1798757970.5},
      {"2026-12-31T23:59:30-03:30", 1798774170},
      {"2024-02-29T12:00:00Z", 1709208000},
      {"1969-12-31T23:59:59Z", -1},
      {"1798761570000", 1798761570},
      {"1798761570123", 1798761570.123},
      {"-1500", -1.5},
      {"0", 0},
      {"-62167219200000", -62167219200},      // 0000-01-01T00:00:00Z
      {"253402300799999", 253402300799.999},  // 9999-12-31T23:59:59.999Z
  };
  for (const auto& c : cases) {
    const auto parsed = foundation::parseInstant(c.text);
    ASSERT_TRUE(parsed.has_value()) << c.text;
    // Compares within a few units of the last place, because fractions such as .123 have no exact
    // binary form.
    EXPECT_DOUBLE_EQ(parsed->timeIntervalSince1970, *c.seconds) << c.text;
  }
}

// The range rows sit one millisecond outside what the test above accepts: -62167219200000 is read
// there, -62167219200001 is refused here.
TEST(Date, rejectsMalformedInstants) {
  const char* cases[] = {
      "",
      "tomorrow",
      "2026-12-31",                 // no time
      "2026-12-31T23:59:30",        // no zone
      "2026-12-31 23:59:30Z",       // space for T
      "2026-12-31t23:59:30z",       // lower case
      "2026-13-01T00:00:00Z",       // month
      "2026-02-29T00:00:00Z",       // not a leap year
      "2026-12-31T24:00:00Z",       // hour
      "2026-12-31T23:60:00Z",       // minute
      "2026-12-31T23:59:60Z",       // leap second
      "2026-12-31T23:59:30.Z",      // empty fraction
      "2026-12-31T23:59:30+0100",   // offset without colon
      "2026-12-31T23:59:30+24:00",  // offset hour
      "2026-12-31T23:59:30Z ",      // trailing space
      " 1798761570000",             // leading space
      "1798761570000ms",
      "+5",
      "-",
      "1.5",
      "99999999999999999999",  // beyond 64 bits
      "-62167219200001",       // before the year 0000
      "253402300800000",       // after the year 9999
      "100000000000000000",
  };
  for (const char* text : cases) EXPECT_FALSE(foundation::parseInstant(text)) << text;
}

// Times before 1970 round down to a whole second and keep a positive fraction: -0.001 is second -1
// plus 999 milliseconds. The formatter's range is wider than the parser's, so year 10000 is still
// written out.
TEST(Date, formatsUtcWithMilliseconds) {
  const std::pair<double, const char*> cases[] = {
      {0, "1970-01-01T00:00:00.000Z"},
      {1798761600, "2027-01-01T00:00:00.000Z"},
      {1798761570.25, "2026-12-31T23:59:30.250Z"},
      {-0.001, "1969-12-31T23:59:59.999Z"},
      {951782400, "2000-02-29T00:00:00.000Z"},
      {-62167219200, "0000-01-01T00:00:00.000Z"},
      {253402300800, "10000-01-01T00:00:00.000Z"},  // a reload after the last instant read
      {1e14, "invalid date"},                       // beyond the year 32767
      {-1e14, "invalid date"},
      {INFINITY, "invalid date"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(foundation::iso8601(Date{seconds}), text);
}

TEST(Date, addsIntervalsAndCompares) {
  const Date start{100};
  EXPECT_EQ(start.addingTimeInterval(86'400).timeIntervalSince1970, 86'500);
  EXPECT_LT(start, start.addingTimeInterval(0.5));
  EXPECT_EQ(start, Date{100});
}

TEST(Date, clockOverrideFixesNow) {
  const ScopedEnvironment fixed("PALLOWYN_NOW", "2026-12-31T23:59:30Z");
  EXPECT_EQ(Date::now().timeIntervalSince1970, 1798761570);
  EXPECT_EQ(foundation::clockOverrideError(), std::nullopt);
  // Set while the first guard is still in scope. That now moves to 1 second (1000 milliseconds)
  // shows that the override is not kept from the first call.
  const ScopedEnvironment inMilliseconds("PALLOWYN_NOW", "1000");
  EXPECT_EQ(Date::now().timeIntervalSince1970, 1);
}

TEST(Date, nowReadsTheClockWithoutOverride) {
  const ScopedEnvironment unset("PALLOWYN_NOW", std::nullopt);
  const Date first = Date::now();
  EXPECT_GT(first.timeIntervalSince1970, 1.6e9);  // later than 2020
  // Not a strict comparison, as two readings in a row may be equal.
  EXPECT_LE(first, Date::now());
  EXPECT_EQ(foundation::clockOverrideError(), std::nullopt);
}

TEST(Date, malformedOverrideIsAnErrorNotTheRealClock) {
  const ScopedEnvironment malformed("PALLOWYN_NOW", "2026-12-31 23:59");
  const auto message = foundation::clockOverrideError();
  ASSERT_TRUE(message.has_value());
  // The message has to name both the variable and its value, so that a user can find the setting
  // to correct.
  EXPECT_NE(message->find("PALLOWYN_NOW"), std::string::npos);
  EXPECT_NE(message->find("2026-12-31 23:59"), std::string::npos);
  EXPECT_THROW(Date::now(), foundation::ClockOverrideError);
}

TEST(Date, emptyOverrideIsTheRealClock) {
  const ScopedEnvironment empty("PALLOWYN_NOW", "");
  EXPECT_EQ(foundation::clockOverrideError(), std::nullopt);
  const Date first = Date::now();
  EXPECT_GT(first.timeIntervalSince1970, 1.6e9);  // later than 2020
  EXPECT_LE(first, Date::now());
}

// Only a text of no length counts as unset; a single space is not trimmed away first.
TEST(Date, overrideOfOnlySpacesIsMalformed) {
  const ScopedEnvironment blank("PALLOWYN_NOW", " ");
  EXPECT_TRUE(foundation::clockOverrideError().has_value());
  EXPECT_THROW(Date::now(), foundation::ClockOverrideError);
}

}  // namespace
