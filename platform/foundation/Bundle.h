#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace foundation {

// A bundle's resources and its default string table, <resourcePath>/en.lproj/Localizable.strings.
class Bundle {
 public:
  // The running extension's bundle. Resource path: $PALLOWYN_BUNDLE_RESOURCES, else a `Resources`
  // folder next to the executable, else the source tree's widget/Resources.
  static Bundle main();

  // Reads the string table now; a missing or malformed table gives no entries.
  explicit Bundle(std::filesystem::path resourcePath);

  // The key itself when the table has no entry.
  std::string localizedString(std::string_view key) const;
  const std::filesystem::path& resourcePath() const { return resourcePath_; }

 private:
  std::filesystem::path resourcePath_;
  std::map<std::string, std::string, std::less<>> table_;
};

// String(format:) for "%lld" (the argument in decimal) and "%%"; anything else stays literal.
std::string localizedFormat(std::string_view format, std::int64_t argument);

}  // namespace foundation
