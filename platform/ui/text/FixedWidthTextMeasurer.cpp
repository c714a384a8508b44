/*
 * Measures text by arithmetic alone: each newline-separated paragraph is greedily wrapped into
 * line lengths counted in characters, and the size and baselines follow from those lengths. Every
 * paragraph appends at least one length, so even empty text measures as one line, and the later
 * lines.back() and size() - 1 rely on that.
 */
#include "text/FixedWidthTextMeasurer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

namespace ui {
namespace {

// Line lengths in scalars of greedy wrapping of one paragraph at `maxChars` per line.
void wrapParagraph(std::string_view paragraph, std::size_t maxChars,
                   std::vector<std::size_t>& lines) {
  auto scalars = [](std::string_view s) {
    // Counts UTF-8 scalars by skipping continuation bytes (10xxxxxx).
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
  };
  std::size_t current = 0;
  bool lineHasWords = false;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = std::min(paragraph.find(' ', start), paragraph.size());
    std::size_t word = scalars(paragraph.substr(start, end - start));
    // The flag, not current > 0, marks a started line: a leading space makes an empty first word,
    // so " ab" measures 3.
    if (lineHasWords && current + 1 + word <= maxChars) {
      current += 1 + word;
    } else {
      if (lineHasWords) lines.push_back(current);
      // A word wider than a line breaks between characters.
      while (word > maxChars) {
        // With maxChars 4, a word of 10 gives 4, 4 and leaves 2; one of 8 leaves 4, never an empty
        // rest.
        lines.push_back(maxChars);
        word -= maxChars;
      }
      current = word;
      lineHasWords = true;
    }
    if (end >= paragraph.size()) break;
    start = end + 1;
  }
  lines.push_back(current);
}

}  // namespace

TextMeasurement FixedWidthTextMeasurer::measure(const TextMeasureRequest& request) const {
  const double glyph = glyphWidth_ * request.font.pointSize;
  std::size_t maxChars = std::numeric_limits<std::size_t>::max() / 2;
  // The 1e-9 absorbs rounding: 0.3 / 0.1 falls just under 3 and would floor to 2. The minimum of 1
  // keeps the word-breaking loop finite.
  if (request.width && std::isfinite(*request.width) && glyph > 0)
    maxChars = std::max<std::size_t>(
        1, static_cast<std::size_t>(std::floor(*request.width / glyph + 1e-9)));

  std::vector<std::size_t> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = std::min(request.text.find('\n', start), request.text.size());
    wrapParagraph(request.text.substr(start, end - start), maxChars, lines);
    if (end >= request.text.size()) break;
    start = end + 1;
  }

  TextMeasurement m;
  if (request.lineLimit && *request.lineLimit >= 1 &&
      lines.size() > static_cast<std::size_t>(*request.lineLimit)) {
    lines.resize(static_cast<std::size_t>(*request.lineLimit));
    // A full line keeps its length, the ellipsis taking the last character's place.
    lines.back() = std::min(lines.back() + 1, maxChars);  // the ellipsis
    m.truncated = true;
  }
  std::size_t widest = 0;
  for (std::size_t line : lines) widest = std::max(widest, line);

  const double lineHeight = request.font.lineHeight;
  m.lineCount = static_cast<int>(lines.size());
  m.size = {static_cast<double>(widest) * glyph, lineHeight * static_cast<double>(lines.size())};
  // Line height 20 at point size 16 gives 2 + 12.8 = 14.8.
  m.firstBaseline = (lineHeight - request.font.pointSize) / 2 + 0.8 * request.font.pointSize;
  m.lastBaseline = m.firstBaseline + lineHeight * static_cast<double>(lines.size() - 1);
  return m;
}

}  // namespace ui
