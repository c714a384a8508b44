/*
 * Converts between texts and instants, held as seconds since 1970 in a double, and supplies the
 * current time, which an environment variable can fix. The clock and the check of that variable
 * both go through parseInstant, so they accept the same texts. The variable is read again on each
 * call, and nothing is cached. A set variable that cannot be parsed makes the clock throw instead
 * of falling back to the system time.
 */
#include "foundation/Date.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "foundation/ClockOverrideError.h"

namespace foundation {
namespace {

constexpr const char* kClockOverride = "PALLOWYN_NOW";

// The override's text, or nothing when it is unset or empty: an empty setting means unset.
const char* clockOverride() {
  const char* fixed = std::getenv(kClockOverride);
  return fixed != nullptr && *fixed != '\0' ? fixed : nullptr;
}

// Instants are read from 0000-01-01T00:00:00.000Z to 9999-12-31T23:59:59.999Z, the years that
// the ISO form writes with four digits, so that a fixed clock never holds a date that no text
// can show.
constexpr std::int64_t kFirstMillisecond = -62'167'219'200'000;
constexpr std::int64_t kLastMillisecond = 253'402'300'799'999;

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// Exactly `count` digits at `at`.
std::optional<int> fixedDigits(std::string_view text, std::size_t at, std::size_t count) {
  // The length is tested before any digit is read, so callers may ask for positions beyond the
  // end.
  if (at + count > text.size()) return std::nullopt;
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (!isDigit(text[i])) return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

std::optional<Date> parseMilliseconds(std::string_view text) {
  const std::size_t digitsFrom = !text.empty() && text.front() == '-' ? 1 : 0;
  if (text.size() == digitsFrom) return std::nullopt;
  // An ISO text such as 2026-12-31T23:59:30Z stops here at its first dash, which leaves it to
  // parseIso8601.
  for (std::size_t i = digitsFrom; i < text.size(); ++i) {
    if (!isDigit(text[i])) return std::nullopt;
  }
  std::int64_t milliseconds = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), milliseconds);
  // A number too large for 64 bits is reported as an error by from_chars.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  if (milliseconds < kFirstMillisecond || milliseconds > kLastMillisecond) return std::nullopt;
  return Date{static_cast<double>(milliseconds) / 1000.0};
}

// YYYY-MM-DDTHH:MM:SS[.fraction](Z|+hh:mm|-hh:mm)
std::optional<Date> parseIso8601(std::string_view text) {
  using namespace std::chrono;
  const auto year = fixedDigits(text, 0, 4);
  const auto month = fixedDigits(text, 5, 2);
  const auto day = fixedDigits(text, 8, 2);
  const auto hour = fixedDigits(text, 11, 2);
  const auto minute = fixedDigits(text, 14, 2);
  const auto second = fixedDigits(text, 17, 2);
  if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
  // The seconds were found at 17 and 18, so the text has at least 19 characters and these
  // positions exist.
  if (text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':') {
    return std::nullopt;
  }
  const year_month_day date{std::chrono::year{*year}, std::chrono::month(*month),
                            std::chrono::day(*day)};
  // Days that the month lacks, such as 2026-02-30, fail ok(); a leap second written as 60 is
  // refused too.
  if (!date.ok() || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;

  std::size_t at = 19;
  double fraction = 0;
  if (at < text.size() && text[at] == '.') {
    const std::size_t digitsFrom = ++at;
    while (at < text.size() && isDigit(text[at])) ++at;
    if (at == digitsFrom) return std::nullopt;
    const std::string decimal = "0." + std::string(text.substr(digitsFrom, at - digitsFrom));
    std::from_chars(decimal.data(), decimal.data() + decimal.size(), fraction);
  }

  int offsetSeconds = 0;
  if (at < text.size() && text[at] == 'Z') {
    ++at;
  } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    const int sign = text[at] == '-' ? -1 : 1;
    const auto offsetHours = fixedDigits(text, at + 1, 2);
    const auto offsetMinutes = fixedDigits(text, at + 4, 2);
    // The minutes' digits lie beyond the colon's place, so once they are found, text[at + 3] can
    // be read.
    if (!offsetHours || !offsetMinutes || text[at + 3] != ':' || *offsetHours > 23 ||
        *offsetMinutes > 59) {
      return std::nullopt;
    }
    offsetSeconds = sign * (*offsetHours * 3600 + *offsetMinutes * 60);
    at += 6;
  } else {
    return std::nullopt;
  }
  if (at != text.size()) return std::nullopt;

  const auto days = sys_days(date).time_since_epoch().count();
  // Local time minus its offset is UTC: 01:00:00+02:00 becomes 23:00:00 of the day before.
  const double wholeSeconds =
      static_cast<double>(days) * 86400.0 + *hour * 3600 + *minute * 60 + *second - offsetSeconds;
  return Date{wholeSeconds + fraction};
}

}  // namespace

Date Date::now() {
  if (const char* fixed = clockOverride()) {
    if (const auto date = parseInstant(fixed)) return *date;
    // Parses the same setting again to get the message that names it.
    throw ClockOverrideError(*clockOverrideError());
  }
  using namespace std::chrono;
  return Date{duration<double>(system_clock::now().time_since_epoch()).count()};
}

std::string iso8601(Date date) {
  using namespace std::chrono;
  // Rounds toward the past, before 1970 too: -0.0005 seconds becomes -1 millisecond, shown as
  // 1969-12-31T23:59:59.999Z.
  const double milliseconds = std::floor(date.timeIntervalSince1970 * 1000.0);
  // The calendar types hold the years from -32767 to 32767; nothing near their ends is a real
  // instant, and beyond them they would give a wrong year.
  constexpr double firstDay = sys_days{year::min() / January / 1}.time_since_epoch().count();
  constexpr double lastDay = sys_days{year::max() / December / 31}.time_since_epoch().count();
  // The last day counts in full, hence the bound at the start of the day after it.
  if (!std::isfinite(milliseconds) || milliseconds < firstDay * 86'400'000.0 ||
      milliseconds >= (lastDay + 1) * 86'400'000.0) {
    return "invalid date";
  }
  const auto total = static_cast<std::int64_t>(milliseconds);
  // Floor rather than truncation keeps inDay from 0 to 86,399,999: -1 millisecond is day -1 with
  // 86,399,999 left.
  const auto dayNumber = static_cast<std::int64_t>(std::floor(milliseconds / 86'400'000.0));
  const std::int64_t inDay = total - dayNumber * 86'400'000;
  const year_month_day ymd{sys_days{days{dayNumber}}};
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", int(ymd.year()),
                unsigned(ymd.month()), unsigned(ymd.day()), int(inDay / 3'600'000),
                int(inDay / 60'000 % 60), int(inDay / 1000 % 60), int(inDay % 1000));
  return text;
}

std::optional<Date> parseInstant(std::string_view text) {
  // Digits alone are taken as milliseconds, even when they look like a date: 20261231 is
  // 1970-01-01T05:37:41.231Z.
  if (auto date = parseMilliseconds(text)) return date;
  return parseIso8601(text);
}

std::optional<std::string> clockOverrideError() {
  const char* fixed = clockOverride();
  // An unset or empty variable is no error, just like a readable one.
  if (!fixed || parseInstant(fixed)) return std::nullopt;
  return std::string(kClockOverride) + " is not an instant: \"" + fixed +
         "\" (expected an ISO 8601 instant such as 2026-12-31T23:59:30Z, or milliseconds since "
         "1970)";
}

}  // namespace foundation
