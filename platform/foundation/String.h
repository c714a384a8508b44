#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace foundation {

using Data = std::string;  // bytes

enum class StringEncoding { utf8 };

// The text's UTF-8 bytes; nullopt when the text is not valid UTF-8 and no lossy conversion is
// allowed (with it, each ill-formed sequence becomes U+FFFD). The bytes come with the spare
// capacity that the JSON decoder needs behind them, so that it reads them in place.
std::optional<Data> data(std::string_view text, StringEncoding encoding, bool allowLossyConversion);

enum class CharacterSet { whitespacesAndNewlines };

// Removes members of the set from both ends, one Unicode scalar at a time.
std::string trimmingCharacters(std::string_view text, CharacterSet set);
// The part of `text` that trimmingCharacters keeps, without copying it: for tests on the trimmed
// text that need no text of their own.
std::string_view trimmedRange(std::string_view text, CharacterSet set);

// Every non-overlapping occurrence, left to right; an empty `of` changes nothing.
std::string replacingOccurrences(std::string_view text, std::string_view of, std::string_view with);

std::string decimalText(std::int64_t value);

}  // namespace foundation
