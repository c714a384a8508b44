#include "Zone.h"

#include <unicode/basictz.h>
#include <unicode/simpletz.h>
#include <unicode/timezone.h>
#include <unicode/tztrans.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace foundation::detail {
namespace {

constexpr double kMillisecondsPerDay = 86'400'000.0;

std::unique_ptr<icu::BasicTimeZone> rulesFor(const std::string& identifier) {
  // ICU holds the zone that it found for the process ready to copy, which costs a fraction of
  // building a zone from its data (a few microseconds, twice per timeline request). It is used
  // only when it is the zone asked for; any other, also after TZ changed, is built.
  const icu::UnicodeString wanted = icu::UnicodeString::fromUTF8(identifier);
  std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createDefault());
  icu::UnicodeString found;
  if (!zone || zone->getID(found) != wanted) zone.reset(icu::TimeZone::createTimeZone(wanted));
  if (auto* basic = dynamic_cast<icu::BasicTimeZone*>(zone.get())) {
    zone.release();
    return std::unique_ptr<icu::BasicTimeZone>(basic);
  }
  return std::make_unique<icu::SimpleTimeZone>(0, icu::UnicodeString(u"UTC"));
}

// "…/zoneinfo/Europe/Berlin" -> "Europe/Berlin".
std::optional<std::string> zoneFromPath(const std::string& path) {
  constexpr std::string_view marker = "zoneinfo/";
  const auto at = path.rfind(marker);
  if (at == std::string::npos) return std::nullopt;
  return path.substr(at + marker.size());
}

std::string systemZoneIdentifier() {
  std::error_code error;
  const auto target = std::filesystem::read_symlink("/etc/localtime", error);
  if (!error) {
    if (auto zone = zoneFromPath(target.string())) return *zone;
  }
  std::ifstream file("/etc/timezone");
  std::string line;
  if (std::getline(file, line) && !line.empty()) return line;
  icu::UnicodeString detected;
  std::unique_ptr<icu::TimeZone>(icu::TimeZone::detectHostTimeZone())->getID(detected);
  std::string identifier;
  return detected.toUTF8String(identifier);
}

}  // namespace

Zone::Zone(const std::string& identifier) : rules_(rulesFor(identifier)) {}
Zone::~Zone() = default;

double Zone::localTimeOf(double instant) const {
  int32_t raw = 0, dst = 0;
  UErrorCode status = U_ZERO_ERROR;
  rules_->getOffset(instant, false, raw, dst, status);
  return instant + raw + dst;
}

double Zone::localDayOf(double instant) const {
  return std::floor(localTimeOf(instant) / kMillisecondsPerDay);
}

// Midnight is read with the offset in force before any transition near it: for a midnight
// that happens twice that is the earlier one; for a skipped midnight it lands inside the new
// offset's time, just after the jump, and the jump itself is the first moment of the day.
double Zone::startOfLocalDay(double day) const {
  const double midnight = day * kMillisecondsPerDay;
  int32_t raw = 0, dst = 0;
  UErrorCode status = U_ZERO_ERROR;
  rules_->getOffsetFromLocal(midnight, UCAL_TZ_LOCAL_FORMER, UCAL_TZ_LOCAL_FORMER, raw, dst,
                             status);
  const double instant = midnight - raw - dst;
  if (U_FAILURE(status) || localTimeOf(instant) == midnight) return instant;
  icu::TimeZoneTransition jump;
  if (rules_->getPreviousTransition(instant, true, jump)) return jump.getTime();
  return instant;
}

std::string currentZoneIdentifier() {
  const char* tz = std::getenv("TZ");
  if (!tz) return systemZoneIdentifier();
  std::string identifier = tz;
  if (!identifier.empty() && identifier.front() == ':') identifier.erase(0, 1);
  if (identifier.empty()) return "UTC";
  if (identifier.front() == '/') {
    std::error_code error;
    const auto resolved = std::filesystem::canonical(identifier, error);
    if (auto zone = zoneFromPath(error ? identifier : resolved.string())) return *zone;
  }
  return identifier;
}

}  // namespace foundation::detail
