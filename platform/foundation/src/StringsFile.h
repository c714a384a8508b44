#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace foundation::strings {

using Table = std::map<std::string, std::string, std::less<>>;

// An old-style strings table: `"key" = "value";` entries (also `key = value;` with unquoted
// words, and `"key";` for a value equal to its key), optionally inside one pair of braces, with
// /* */ and // comments. Escapes: \n \t \r \a \b \f \v, \" \' \\, \Uhhhh or \uhhhh (surrogate
// pairs joined) and octal \ooo. UTF-8, or UTF-16 with a byte-order mark. A later entry for the
// same key replaces an earlier one. nullopt for anything malformed.
std::optional<Table> parse(std::string_view contents);

}  // namespace foundation::strings
