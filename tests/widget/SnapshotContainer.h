#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "VelchoresWidgetGroup.h"
#include "foundation/PropertyList.h"
#include "support/PreferencesFile.h"
#include "support/ScopedEnvironment.h"
#include "support/TemporaryDirectory.h"

namespace widgettest {

// 2026-12-31 in Berlin: the moment the clock is fixed to, and the start of that day.
inline constexpr const char* berlinNoon = "2026-12-31T11:00:00.000Z";
inline constexpr std::int64_t berlinDayStartMs = 1'798'671'600'000;

// The app group's container in a temporary folder, with the clock and the time zone fixed;
// everything is put back when it goes.
class SnapshotContainer {
 public:
  explicit SnapshotContainer(const std::string& now = berlinNoon,
                             const std::string& timeZone = "Europe/Berlin")
      : containerVariable_("PALLOWYN_GROUP_CONTAINER", directory_.path().string()),
        clock_("PALLOWYN_NOW", now),
        timeZone_("TZ", timeZone) {}

  void write(const foundation::PropertyList::Dictionary& contents,
             testsupport::PlistFormat format) const {
    testsupport::writePreferences(directory_.path(), VelchoresWidgetGroup::suiteName, contents,
                                  format);
  }
  void writeBytes(std::string_view bytes) const {
    testsupport::writePreferencesBytes(directory_.path(), VelchoresWidgetGroup::suiteName, bytes);
  }
  const std::filesystem::path& path() const { return directory_.path(); }

 private:
  testsupport::TemporaryDirectory directory_;
  testsupport::ScopedEnvironment containerVariable_;
  testsupport::ScopedEnvironment clock_;
  testsupport::ScopedEnvironment timeZone_;
};

inline std::string key(std::string_view name) {
  return std::string(name);
}

}  // namespace widgettest
