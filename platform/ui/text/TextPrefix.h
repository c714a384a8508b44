#pragma once

// Shaping costs time and memory in proportion to the whole text, while no widget shows more
// than a few thousand characters of one: text engines are handed a bounded prefix only.

#include <cstddef>
#include <string_view>

namespace ui {

// The most bytes of one text that are laid out. The largest widget (364 x 382 points) at the
// smallest scaled font (about 5 points) holds some 60 lines of at most about 300 of the
// narrowest characters: fewer than this, even in one-byte characters.
inline constexpr std::size_t kLaidOutTextBytes = 32 << 10;

// The most bytes of one text laid out in a font of `pointSize`: fewer in larger fonts, so that
// even a line of the widest characters (taken as 8 em a byte) stays within 2^30 units of
// 1/1024 point, the fixed-point range text engines count widths in. A larger font shows fewer
// characters, so this cuts nothing that could be seen either (some 7,700 bytes at 17 points).
std::size_t laidOutTextBytes(double pointSize);

struct TextPrefix {
  std::string_view text;  // the start of the text that is laid out
  bool cut = false;       // the text went on after it
};

// At most `maxBytes` of `text`, ending between grapheme clusters, so a cut never splits a
// character or an emoji sequence; between characters only when the first cluster alone is
// longer than that (a letter under thousands of marks).
TextPrefix laidOutPrefix(std::string_view text, std::size_t maxBytes);

}  // namespace ui
