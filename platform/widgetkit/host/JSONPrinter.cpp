// The host's JSON printer on RapidJSON's streaming PrettyWriter. RapidJSON does the layout and
// the escaping; two things are ours, so the bytes stay those the host has always printed:
// ill-formed UTF-8 is repaired before a text is written (RapidJSON would copy it as it is), and
// the hex digits of \u00XX escapes are turned to lowercase once written (RapidJSON writes them
// in uppercase).
//
// The output is a stream of our own rather than RapidJSON's StringBuffer: with that buffer and
// RAPIDJSON_SSE2, RapidJSON 1.1.0 scans texts 16 bytes at a time but lets the control
// characters U+001A to U+001F through unescaped.
#include "widgetkit/host/JSONPrinter.h"

#include <rapidjson/encodings.h>
#include <rapidjson/prettywriter.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/String.h"

namespace widgetkit::host {
namespace {

// RapidJSON's output stream: a buffer handed to the std::ostream when full and at the end.
// RapidJSON reserves room before it writes each piece and then puts its bytes unchecked (room
// beyond the usual size is made only for a text that needs more), so a text's bytes are those
// written since the last reservation, and their \u escapes can be lowercased there.
//
// The buffer holds char8_t, not char: a store through a char may change any object, so after
// each byte put the compiler would load the stream's position again; one through a char8_t
// changes no other object, so a run of puts keeps the position in a register.
class BufferedOutput {
 public:
  using Ch = char;

  explicit BufferedOutput(std::ostream& out) : out_(out), buffer_(64 * 1024) { restart(); }

  void Reserve(std::size_t count) {
    if (static_cast<std::size_t>(end_ - next_) < count) makeRoom(count);
    reservedAt_ = next_;
  }
  void PutUnchecked(char c) { *next_++ = static_cast<char8_t>(c); }
  // Indentation: a run of a few spaces, put sixteen at a time by fixed-size stores that the
  // compiler writes inline, in place of a call of memset for each line.
  void PutRun(char c, std::size_t count) {
    constexpr std::size_t step = 16;
    Reserve(count + step);
    for (std::size_t put = 0; put < count; put += step) std::memset(next_ + put, c, step);
    next_ += count;
  }
  void PutUnchecked(std::string_view bytes) {
    std::memcpy(next_, bytes.data(), bytes.size());
    next_ += bytes.size();
  }
  // The punctuation between pieces; not a reservation, which would move where a text starts.
  void Put(char c) {
    if (next_ == end_) Flush();
    PutUnchecked(c);
  }
  // Out of line, so that the writer's functions, which may flush at every piece, keep their
  // registers for the common case.
  [[gnu::noinline]] void Flush() {
    if (lowercaseEscapes) lowercaseHexEscapes();
    out_.write(reinterpret_cast<const char*>(buffer_.data()), next_ - buffer_.data());
    restart();
  }

  // Turns the hex digits of the \u escapes written since the last reservation to lowercase.
  // Inside a JSON text a backslash always starts an escape, so "\\u001F" (an escaped
  // backslash before the letters) is left alone.
  void lowercaseHexEscapes() {
    for (char8_t* at = reservedAt_; at < next_; ++at) {
      if (*at != '\\' || at + 1 >= next_) continue;
      if (*++at != 'u') continue;
      for (char8_t* digit = at + 1; digit <= at + 4 && digit < next_; ++digit)
        if (*digit >= 'A' && *digit <= 'F') *digit = static_cast<char8_t>(*digit - 'A' + 'a');
    }
  }

  // Set while a text with \u escapes is written, so that a flush at its end lowercases too.
  bool lowercaseEscapes = false;

 private:
  [[gnu::noinline]] void makeRoom(std::size_t count) {
    Flush();
    if (count > buffer_.size()) {
      buffer_.resize(count);
      restart();
    }
  }
  void restart() {
    next_ = reservedAt_ = buffer_.data();
    end_ = buffer_.data() + buffer_.size();
  }

  std::ostream& out_;
  std::vector<char8_t> buffer_;
  char8_t* next_;  // where the next byte goes
  char8_t* end_;
  char8_t* reservedAt_;
};

// What a text needs before it is written: a check of its UTF-8 from its first byte beyond ASCII
// on, when it has one; RapidJSON's escaping when it holds a quote, a backslash or a control
// character (else it is copied as it stands); the lowercasing when it has control characters
// that JSON has no short escape for (RapidJSON writes those as \u00XX).
struct TextNeeds {
  std::size_t utf8From = std::string_view::npos;
  bool escaping = false;
  bool hexEscapes = false;
};

// A text is looked at eight bytes at a time, as one word; each test marks the high bit of the
// bytes it finds.
constexpr std::uint64_t everyByte(unsigned char byte) {
  return 0x0101010101010101u * byte;
}
// Bytes below `limit` (at most 0x80), and maybe bytes above such a byte, where the borrow runs
// on: exact for whether there is one.
constexpr std::uint64_t bytesBelow(std::uint64_t word, unsigned char limit) {
  return (word - everyByte(limit)) & ~word & everyByte(0x80);
}
constexpr std::uint64_t bytesEqual(std::uint64_t word, unsigned char byte) {
  return bytesBelow(word ^ everyByte(byte), 1);
}
// Where the first marked byte of a word loaded from memory stood.
std::size_t firstMarked(std::uint64_t marks) {
  if constexpr (std::endian::native == std::endian::little) return std::countr_zero(marks) / 8;
  return std::countl_zero(marks) / 8;
}

std::uint64_t wordAt(const char* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

// A text shorter than a word, as one: two halves that overlap, or for fewer than four bytes
// its bytes before spaces (which need nothing), shifted in rather than stored one by one,
// which would make the word's load wait for the stores.
std::uint64_t shortWord(std::string_view text) {
  std::uint32_t first, last;
  if (text.size() >= sizeof first) {
    std::memcpy(&first, text.data(), sizeof first);
    std::memcpy(&last, text.data() + text.size() - sizeof last, sizeof last);
    return first | std::uint64_t{last} << 32;
  }
  std::uint64_t word = everyByte(' ');
  for (const char c : text) word = word << 8 | static_cast<unsigned char>(c);
  return word;
}

// Whether RapidJSON writes one of the text's control characters as \u00XX, having no short
// escape for it.
bool hasHexEscapes(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 && byte != '\b' && byte != '\f' && byte != '\n' && byte != '\r' && byte != '\t')
      return true;
  }
  return false;
}

TextNeeds needsOf(std::string_view text) {
  TextNeeds needs;
  std::uint64_t control = 0, special = 0;
  const auto mark = [&](std::uint64_t word) {
    control |= bytesBelow(word, 0x20);
    special |= bytesEqual(word, '"') | bytesEqual(word, '\\');
    return word & everyByte(0x80);
  };
  if (text.size() < 8) {
    if (mark(shortWord(text))) needs.utf8From = 0;
  } else {
    // The last word ends with the text, overlapping the one before, whose bytes are all ASCII
    // if the check has not begun yet.
    for (std::size_t at = 0; at < text.size(); at += 8) {
      const std::size_t from = std::min(at, text.size() - 8);
      const std::uint64_t beyondAscii = mark(wordAt(&text[from]));
      if (beyondAscii && needs.utf8From == std::string_view::npos)
        needs.utf8From = from + firstMarked(beyondAscii);
    }
  }
  needs.escaping = (control | special) != 0;
  if (control) needs.hexEscapes = hasHexEscapes(text);
  return needs;
}

// RapidJSON's UTF-8 validator reads a code point from a stream; this one gives the text's bytes
// and a NUL beyond its end, which no sequence takes as a continuation.
class TextInput {
 public:
  using Ch = char;
  explicit TextInput(std::string_view text) : text_(text) {}
  char Take() { return at_ < text_.size() ? text_[at_++] : (++at_, '\0'); }
  bool atEnd() const { return at_ >= text_.size(); }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};
struct NoOutput {
  void Put(char) {}
};

// Each ill-formed sequence as U+FFFD.
std::string repairedUtf8(std::string_view text) {
  return *foundation::data(text, foundation::StringEncoding::utf8, /*allowLossyConversion=*/true);
}

bool wellFormedUtf8(std::string_view text) {
  TextInput input(text);
  NoOutput none;
  while (!input.atEnd())
    if (!rapidjson::UTF8<>::Validate(input, none)) return false;
  return true;
}

}  // namespace
}  // namespace widgetkit::host

// RapidJSON's hooks for streams that take their bytes unchecked after a reservation.
namespace rapidjson {
template <>
inline void PutReserve(widgetkit::host::BufferedOutput& stream, size_t count) {
  stream.Reserve(count);
}
template <>
inline void PutUnsafe(widgetkit::host::BufferedOutput& stream, char c) {
  stream.PutUnchecked(c);
}
template <>
inline void PutN(widgetkit::host::BufferedOutput& stream, char c, size_t count) {
  stream.PutRun(c, count);
}
}  // namespace rapidjson

namespace widgetkit::host {
namespace {

// RapidJSON's PrettyWriter with one addition: a text with nothing to escape, key or value, is
// copied between its quotes as it stands, in place of RapidJSON's byte-by-byte escaping loop.
class HostWriter : public rapidjson::PrettyWriter<BufferedOutput> {
 public:
  using rapidjson::PrettyWriter<BufferedOutput>::PrettyWriter;

  void unescapedText(std::string_view text) {
    PrettyPrefix(rapidjson::kStringType);
    os_->Reserve(text.size() + 2);
    os_->PutUnchecked('"');
    os_->PutUnchecked(text);
    os_->PutUnchecked('"');
    EndValue(true);
  }
};

}  // namespace

struct JSONPrinter::Output {
  explicit Output(std::ostream& out) : stream(out), writer(stream) { writer.SetIndent(' ', 2); }

  // Keys and values alike (RapidJSON writes a key as it writes a text): repaired when they are
  // no UTF-8, hex escapes in lowercase.
  void text(std::string_view text) {
    const TextNeeds needs = needsOf(text);
    if (needs.utf8From != std::string_view::npos && !wellFormedUtf8(text.substr(needs.utf8From))) {
      // The repaired text is well-formed, so this happens once.
      this->text(repairedUtf8(text));
      return;
    }
    if (!needs.escaping) {
      writer.unescapedText(text);
      return;
    }
    stream.lowercaseEscapes = needs.hexEscapes;
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    if (needs.hexEscapes) stream.lowercaseHexEscapes();
    stream.lowercaseEscapes = false;
  }

  BufferedOutput stream;
  HostWriter writer;
};

JSONPrinter::JSONPrinter(std::ostream& out) : output_(std::make_unique<Output>(out)) {}
JSONPrinter::~JSONPrinter() = default;

void JSONPrinter::startObject() {
  output_->writer.StartObject();
}
void JSONPrinter::key(std::string_view key) {
  output_->text(key);
}
void JSONPrinter::endObject() {
  output_->writer.EndObject();
}
void JSONPrinter::startArray() {
  output_->writer.StartArray();
}
void JSONPrinter::endArray() {
  output_->writer.EndArray();
}

void JSONPrinter::string(std::string_view value) {
  output_->text(value);
}
void JSONPrinter::boolean(bool value) {
  output_->writer.Bool(value);
}
void JSONPrinter::integer(std::int64_t value) {
  output_->writer.Int64(value);
}

void JSONPrinter::real(double value) {
  if (!std::isfinite(value)) {
    output_->writer.Null();
    return;
  }
  // RapidJSON's own number form differs in where exponents start and how they are written
  // (1e-5 against 1e-05), so the digits come from nlohmann's shortest round-trip conversion,
  // the form the host has always printed.
  std::array<char, 64> digits{};
  char* end = nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), value);
  output_->writer.RawValue(digits.data(), static_cast<std::size_t>(end - digits.data()),
                           rapidjson::kNumberType);
}

void JSONPrinter::null() {
  output_->writer.Null();
}

void JSONPrinter::finish() {
  output_->stream.Put('\n');
  output_->stream.Flush();
}

}  // namespace widgetkit::host
