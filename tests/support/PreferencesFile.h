#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "foundation/PropertyList.h"

namespace testsupport {

enum class PlistFormat { xml, binary };

// The contents as a property-list file, written by libplist. Integers are stored signed; dates
// as the plist's own date type.
std::string plistBytes(const foundation::PropertyList::Dictionary& contents, PlistFormat format);

// Where the platform keeps a suite's defaults: <container>/Library/Preferences/<suite>.plist.
std::filesystem::path preferencesPath(const std::filesystem::path& container,
                                      std::string_view suite);

// Writes the contents as the suite's preferences file, making the folders it needs.
std::filesystem::path writePreferences(const std::filesystem::path& container,
                                       std::string_view suite,
                                       const foundation::PropertyList::Dictionary& contents,
                                       PlistFormat format);
// Writes the bytes as they stand, for files that no plist writer would make.
std::filesystem::path writePreferencesBytes(const std::filesystem::path& container,
                                            std::string_view suite, std::string_view bytes);

}  // namespace testsupport
