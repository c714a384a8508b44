#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "foundation/PropertyList.h"

namespace foundation::preferences {

// $PALLOWYN_GROUP_CONTAINER, else ${XDG_DATA_HOME:-$HOME/.local/share}/pallowyn/group-containers/
// <suite name> (a relative XDG_DATA_HOME is ignored, as the XDG rules say). nullopt when neither
// the variables nor the user's home directory give a place.
std::optional<std::filesystem::path> groupContainer(std::string_view suiteName);

// <group container>/Library/Preferences/<suite name>.plist
std::optional<std::filesystem::path> fileOf(std::string_view suiteName);

// The top-level dictionary of an XML or binary plist file. No file, an unreadable or malformed
// one, one that is not a regular file, larger than 64 MiB, nested too deeply, or whose top
// level is no dictionary: an empty dictionary.
PropertyList::Dictionary read(const std::filesystem::path& file);

// The same for file contents already in memory.
PropertyList::Dictionary parse(std::string_view contents);

}  // namespace foundation::preferences
