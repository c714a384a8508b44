#pragma once

// simdjson refuses numbers beyond the 64-bit integer and double ranges (a 30-digit integer,
// 1e400), yet such a text is valid JSON and must fail only where the number is decoded. The
// fallback rewrites those numbers as 0, lets simdjson validate the rewritten text, and then puts
// each number's real nature back on the tape.

#include <simdjson.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace foundation::detail {

struct NumberPatch {
  enum class Kind {
    real,         // a fraction or exponent that underflows: decodes as a Double
    wideInteger,  // an integer beyond both 64-bit ranges: a Double, never an Int64
    overflows,    // beyond the double range: no field can hold it
  };
  std::size_t ordinal = 0;  // among all numbers of the text, in document order
  Kind kind = Kind::real;
  double value = 0;  // the nearest double, unless it overflows
};

struct PatchedText {
  std::string text;
  std::vector<NumberPatch> patches;
};

// nullopt when no well-formed number of the text lies out of range.
std::optional<PatchedText> patchOutOfRangeNumbers(std::string_view text);

// Rewrites the tape entries of the patched numbers of a document parsed from the patched text.
void applyNumberPatches(simdjson::dom::document& document, const std::vector<NumberPatch>& patches);

}  // namespace foundation::detail
