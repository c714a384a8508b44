#include "Utf16Text.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "Utf8.h"

namespace foundation::utf16 {
namespace {

std::uint16_t unitAt(const char* at) {
  return static_cast<std::uint16_t>(std::uint8_t(at[0]) << 8 | std::uint8_t(at[1]));
}

// Whether the four units at `at` all lie below U+0080: their high bytes are 0, and so is the top
// bit of their low bytes.
bool fourAscii(const char* at) {
  std::uint64_t word;
  std::memcpy(&word, at, sizeof word);
  constexpr std::uint64_t mask =
      std::endian::native == std::endian::little ? 0x80FF'80FF'80FF'80FF : 0xFF80'FF80'FF80'FF80;
  return (word & mask) == 0;
}

// UTF-8 written through a small buffer into a text whose capacity is already reserved, so that
// the text is neither cleared first nor grown.
class Output {
 public:
  explicit Output(std::string& text) : text_(text) {}

  // Room for at least `bytes` more.
  char* room(std::size_t bytes) {
    if (used_ + bytes > sizeof buffer_) flush();
    return buffer_ + used_;
  }
  std::size_t roomLeft() const { return sizeof buffer_ - used_; }
  void wrote(std::size_t bytes) { used_ += bytes; }
  void flush() {
    text_.append(buffer_, used_);
    used_ = 0;
  }

 private:
  std::string& text_;
  char buffer_[8192];
  std::size_t used_ = 0;
};

}  // namespace

std::string toUtf8(std::string_view bigEndianUnits, std::size_t spare) {
  const char* const units = bigEndianUnits.data();
  const std::size_t count = bigEndianUnits.size() / 2;
  std::string text;
  // Each unit takes at most three bytes (a pair of surrogates four).
  text.reserve(count * 3 + spare);
  Output output(text);
  std::size_t i = 0;
  while (i < count) {
    // Texts are mostly ASCII: a run of it is found four units at a time, then copied in a loop
    // that the compiler turns into vector instructions.
    std::size_t asciiEnd = i;
    while (asciiEnd + 4 <= count && fourAscii(units + 2 * asciiEnd)) asciiEnd += 4;
    while (i < asciiEnd) {
      char* out = output.room(1);
      const std::size_t take = std::min(asciiEnd - i, output.roomLeft());
      const char* in = units + 2 * i + 1;
      for (std::size_t k = 0; k < take; ++k) out[k] = in[2 * k];
      output.wrote(take);
      i += take;
    }
    if (i == count) break;
    char32_t scalar = unitAt(units + 2 * i++);
    if (isHighSurrogate(scalar) && i < count && isLowSurrogate(unitAt(units + 2 * i))) {
      scalar = fromSurrogatePair(scalar, unitAt(units + 2 * i++));
    }
    output.wrote(utf8::encode(scalar, output.room(4)));
  }
  output.flush();
  return text;
}

}  // namespace foundation::utf16
