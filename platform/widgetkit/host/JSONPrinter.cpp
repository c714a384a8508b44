// The host's JSON printer on RapidJSON's streaming PrettyWriter. RapidJSON does the layout and
// the escaping; two things are ours, so the bytes stay those the host has always printed:
// ill-formed UTF-8 is repaired before a text is written (RapidJSON would copy it as it is), and
// the hex digits of \u00XX escapes are turned to lowercase as they pass (RapidJSON writes them
// in uppercase).
#include "widgetkit/host/JSONPrinter.h"

#include <rapidjson/prettywriter.h>
#include <simdjson.h>

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <string>

#include "foundation/String.h"

namespace widgetkit::host {
namespace {

// RapidJSON's output stream: a fixed buffer handed to the std::ostream when full and at the
// end. While `lowercaseEscapes` is on, the hex digits after "\u" are lowercased.
class BufferedOutput {
 public:
  using Ch = char;

  explicit BufferedOutput(std::ostream& out) : out_(out) {}

  void Put(char c) {
    if (lowercaseEscapes) c = lowercasedEscape(c);
    if (used_ == buffer_.size()) Flush();
    buffer_[used_++] = c;
  }
  void Flush() {
    out_.write(buffer_.data(), static_cast<std::streamsize>(used_));
    used_ = 0;
  }

  bool lowercaseEscapes = false;

 private:
  // Inside a JSON text a backslash always starts an escape, so "\\u001F" (an escaped backslash
  // before the letters) is left alone and only real \u escapes change.
  char lowercasedEscape(char c) {
    if (hexLeft_ > 0) {
      --hexLeft_;
      return (c >= 'A' && c <= 'F') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    if (afterBackslash_) {
      afterBackslash_ = false;
      if (c == 'u') hexLeft_ = 4;
    } else if (c == '\\') {
      afterBackslash_ = true;
    }
    return c;
  }

  std::ostream& out_;
  std::array<char, 64 * 1024> buffer_{};
  std::size_t used_ = 0;
  bool afterBackslash_ = false;
  int hexLeft_ = 0;
};

// Control characters that JSON has no short escape for, which RapidJSON writes as \u00XX.
bool needsHexEscape(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 && byte != '\b' && byte != '\f' && byte != '\n' && byte != '\r' && byte != '\t')
      return true;
  }
  return false;
}

}  // namespace

struct JSONPrinter::Output {
  explicit Output(std::ostream& out) : stream(out), writer(stream) { writer.SetIndent(' ', 2); }

  // Keys and values alike: repaired when they are no UTF-8, hex escapes in lowercase.
  template <class Write>
  void text(std::string_view text, Write write) {
    std::string repaired;
    if (!simdjson::validate_utf8(text.data(), text.size())) {
      repaired = *foundation::data(text, foundation::StringEncoding::utf8,
                                   /*allowLossyConversion=*/true);
      text = repaired;
    }
    stream.lowercaseEscapes = needsHexEscape(text);
    write(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    stream.lowercaseEscapes = false;
  }

  BufferedOutput stream;
  rapidjson::PrettyWriter<BufferedOutput> writer;
};

JSONPrinter::JSONPrinter(std::ostream& out) : output_(std::make_unique<Output>(out)) {}
JSONPrinter::~JSONPrinter() = default;

void JSONPrinter::startObject() {
  output_->writer.StartObject();
}
void JSONPrinter::key(std::string_view key) {
  output_->text(
      key, [&](const char* data, rapidjson::SizeType size) { output_->writer.Key(data, size); });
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
  output_->text(value, [&](const char* data, rapidjson::SizeType size) {
    output_->writer.String(data, size);
  });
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
