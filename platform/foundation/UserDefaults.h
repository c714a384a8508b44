#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "PropertyList.h"

namespace foundation {

// The defaults of one suite, read from its preferences file when opened:
//   <group container>/Library/Preferences/<suite name>.plist   (XML or binary)
// The group container is $PALLOWYN_GROUP_CONTAINER, else
// ${XDG_DATA_HOME:-$HOME/.local/share}/pallowyn/group-containers/<suite name>.
// A missing, unreadable, malformed or hostile file gives defaults without keys.
class UserDefaults {
 public:
  // nullopt when the suite is refused: an empty name, or one that could leave the container
  // ("/", ".", "..", NUL or other control characters).
  static std::optional<UserDefaults> withSuiteName(std::string_view suiteName);

  // Defaults over given contents; for hosts and tests.
  explicit UserDefaults(PropertyList::Dictionary contents) : contents_(std::move(contents)) {}

  std::optional<PropertyList> object(std::string_view key) const;
  // Another kind converts by the platform's rule; a missing key gives 0 / false / nullopt.
  std::int64_t integer(std::string_view key) const;
  bool boolean(std::string_view key) const;
  std::optional<std::string> string(std::string_view key) const;
  // The stored text itself, as string() finds it but without copying it (a tasks text can run
  // to megabytes); valid while these defaults live.
  std::optional<std::string_view> stringView(std::string_view key) const;
  // The same text as the string that holds it, nullptr when string() finds none: a text read
  // from a preferences file has the room behind it that JSONDecoder needs to parse it in place.
  const std::string* storedText(std::string_view key) const;

 private:
  const PropertyList* find(std::string_view key) const;

  PropertyList::Dictionary contents_;
};

}  // namespace foundation
