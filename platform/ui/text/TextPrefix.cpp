#include "text/TextPrefix.h"

#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

namespace ui {
namespace {

bool isContinuationByte(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The last place at or before `limit` that starts a character; `limit` itself among bytes that
// are no UTF-8, which may be cut anywhere: they draw as replacement characters either way.
std::size_t characterBoundary(std::string_view text, std::size_t limit) {
  std::size_t at = limit;
  while (at > 0 && limit - at < 3 && isContinuationByte(text[at])) --at;
  return isContinuationByte(text[at]) ? limit : at;
}

// The last grapheme cluster boundary at or before `limit`, 0 when there is none but the start.
// Whether `limit` is one depends on the character there and those before it only, so the
// search reads no further than that character.
std::size_t clusterBoundary(std::string_view text, std::size_t limit) {
  const std::size_t window = std::min(text.size(), limit + 4);
  UErrorCode status = U_ZERO_ERROR;
  UText* utext = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(window), &status);
  const std::unique_ptr<UText, decltype(&utext_close)> closer(utext, utext_close);
  std::unique_ptr<icu::BreakIterator> clusters(
      icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
  if (U_FAILURE(status) || !clusters) return 0;
  clusters->setText(utext, status);
  if (U_FAILURE(status)) return 0;
  // The iterator moves an offset inside a character to that character's start.
  const auto start = static_cast<int32_t>(characterBoundary(text, limit));
  if (clusters->isBoundary(start)) return static_cast<std::size_t>(start);
  const int32_t boundary = clusters->preceding(start);
  return boundary == icu::BreakIterator::DONE ? 0 : static_cast<std::size_t>(boundary);
}

}  // namespace

std::size_t laidOutTextBytes(double pointSize) {
  constexpr double units = 1 << 30, unitsPerPoint = 1024, emPerByte = 8;
  if (!(pointSize > 0)) return kLaidOutTextBytes;
  const double bytes = std::floor(units / (emPerByte * unitsPerPoint * pointSize));
  return bytes < static_cast<double>(kLaidOutTextBytes) ? static_cast<std::size_t>(bytes)
                                                        : kLaidOutTextBytes;
}

TextPrefix laidOutPrefix(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return {text, false};
  // Beyond the break iterator's 32-bit offsets, characters will do.
  constexpr std::size_t searchable = std::numeric_limits<int32_t>::max() - 8;
  std::size_t end = maxBytes < searchable ? clusterBoundary(text, maxBytes) : 0;
  if (end == 0) end = characterBoundary(text, maxBytes);
  return {text.substr(0, end), true};
}

}  // namespace ui
