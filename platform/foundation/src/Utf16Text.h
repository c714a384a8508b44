#pragma once

// UTF-16 texts as binary plists hold them (big-endian code units), in UTF-8.

#include <cstddef>
#include <string>
#include <string_view>

namespace foundation::utf16 {

// The UTF-8 form of the code units in `bigEndianUnits` (two bytes each; an odd last byte is
// ignored), with at least `spare` bytes of capacity behind its end. A lone surrogate is kept as
// the three bytes that UTF-8 would give it if it allowed surrogates, as XML's &#xD800; is kept,
// so that the text stays apart from the one without it; U+0000 is kept as the byte 0.
std::string toUtf8(std::string_view bigEndianUnits, std::size_t spare = 0);

}  // namespace foundation::utf16
