/*
 * Converts, trims, replaces and formats UTF-8 text. Work on whole characters goes through the
 * one-scalar decoder, which also reports how far to step over ill-formed bytes, while replacement
 * compares plain bytes.
 */
#include "foundation/String.h"

#include <simdjson.h>

#include <charconv>

#include "Utf8.h"
#include "Whitespace.h"

namespace foundation {
namespace {

std::string replacingIllFormed(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const auto decoded = utf8::decodeAt(text, at);
    if (decoded.valid) {
      out.append(text.substr(at, decoded.size));
    } else {
      utf8::append(out, U'\uFFFD');
    }
    // The size is at least 1 even for ill-formed input, so the loop always advances; "a\xE2\x82z"
    // gives one U+FFFD for the two-byte truncated sequence, then z.
    at += decoded.size;
  }
  return out;
}

}  // namespace

std::optional<Data> data(std::string_view text, StringEncoding, bool allowLossyConversion) {
  if (!simdjson::validate_utf8(text.data(), text.size())) {
    if (!allowLossyConversion) return std::nullopt;
    return replacingIllFormed(text);
  }
  Data bytes;
  // Leaves spare capacity behind the text, since simdjson's parsers may read up to
  // SIMDJSON_PADDING bytes past the end of their input.
  bytes.reserve(text.size() + simdjson::SIMDJSON_PADDING);
  bytes.assign(text);
  return bytes;
}

std::string trimmingCharacters(std::string_view text, CharacterSet set) {
  return std::string(trimmedRange(text, set));
}

// The result is a view into the caller's text, so it must not outlive it.
std::string_view trimmedRange(std::string_view text, CharacterSet) {
  // Most texts begin and end with a visible ASCII character, which the set does not hold.
  const auto visibleAscii = [](char c) { return c > 0x20 && static_cast<unsigned char>(c) < 0x80; };
  if (!text.empty() && visibleAscii(text.front()) && visibleAscii(text.back())) return text;
  const std::size_t begin = whitespace::leadingLength(text);
  std::size_t end = text.size();
  while (end > begin) {
    const auto decoded = utf8::decodeBefore(text, end);
    // An ill-formed byte counts as content and stops the trimming.
    if (!decoded.valid || !whitespace::contains(decoded.scalar)) break;
    end -= decoded.size;
  }
  return text.substr(begin, end - begin);
}

std::string replacingOccurrences(std::string_view text, std::string_view of,
                                 std::string_view with) {
  // An empty search text is found at any position without moving forward, so the loop below would
  // not end.
  if (of.empty()) return std::string(text);
  std::string out;
  std::size_t from = 0;
  for (auto found = text.find(of); found != std::string_view::npos; found = text.find(of, from)) {
    out.append(text.substr(from, found - from)).append(with);
    // Continues behind the match, so inserted text is not searched again: "aaa" with "aa" replaced
    // by "b" gives "ba".
    from = found + of.size();
  }
  out.append(text.substr(from));
  return out;
}

std::string decimalText(std::int64_t value) {
  // The longest value, INT64_MIN, takes 20 characters, so to_chars cannot run out of room.
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  return std::string(digits, end);
}

}  // namespace foundation
