/*
 * Reads a strings table in two stages: the contents are first brought to valid UTF-8, then a
 * recursive-descent parser walks that text once and fills the table. The parser's methods share
 * one position, each starting at it and leaving it behind what it consumed. Failure at any depth
 * travels up as nullopt or false, so a caller gets the whole table or nothing, not the entries
 * read before the error.
 */
#include "StringsFile.h"

#include <simdjson.h>

#include "Utf8.h"
#include "Whitespace.h"

namespace foundation::strings {
namespace {

// UTF-16 (after its byte-order mark) as UTF-8; nullopt for an unpaired surrogate.
std::optional<std::string> fromUtf16(std::string_view bytes, bool bigEndian) {
  // An odd byte count cannot be whole code units; refusing it here also keeps the read of bytes[i
  // + 1] in bounds.
  if (bytes.size() % 2 != 0) return std::nullopt;
  const auto unit = [&](std::size_t i) -> char32_t {
    const auto first = std::uint8_t(bytes[i]), second = std::uint8_t(bytes[i + 1]);
    return bigEndian ? (first << 8 | second) : (second << 8 | first);
  };
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); i += 2) {
    char32_t scalar = unit(i);
    if (utf16::isHighSurrogate(scalar)) {
      if (i + 2 >= bytes.size()) return std::nullopt;
      const char32_t low = unit(i + 2);
      if (!utf16::isLowSurrogate(low)) return std::nullopt;
      scalar = utf16::fromSurrogatePair(scalar, low);
      // Steps over the low surrogate; the loop's own step covers the high one.
      i += 2;
    } else if (utf16::isLowSurrogate(scalar)) {
      return std::nullopt;
    }
    utf8::append(out, scalar);
  }
  return out;
}

// The byte-order mark alone picks the encoding and is dropped, as it is not white space and would
// otherwise be taken for the start of a key. Without a mark the contents must be valid UTF-8.
std::optional<std::string> asUtf8(std::string_view contents) {
  if (contents.starts_with("\xFF\xFE")) return fromUtf16(contents.substr(2), false);
  if (contents.starts_with("\xFE\xFF")) return fromUtf16(contents.substr(2), true);
  if (contents.starts_with("\xEF\xBB\xBF")) contents.remove_prefix(3);
  if (!simdjson::validate_utf8(contents.data(), contents.size())) return std::nullopt;
  return std::string(contents);
}

bool isHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// A slash is allowed, so a comment is recognised only where skipSpace runs: a//b is a single word,
// while // before a word starts a comment.
bool isUnquotedChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '$' || c == '+' || c == '/' || c == ':' || c == '.' || c == '-';
}

// Holds a view, not a copy, so the text must outlive the parser. It is meant for one pass: table()
// starts at the current position and does not rewind.
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  std::optional<Table> table() {
    Table entries;
    if (!skipSpace()) return std::nullopt;
    const bool braced = peek('{');
    if (braced) ++at_;
    for (;;) {
      if (!skipSpace()) return std::nullopt;
      // The end of the text is a proper end only without an opening brace; an empty or all-comment
      // file thus gives an empty table.
      if (at_ == text_.size()) return braced ? std::nullopt : std::optional(std::move(entries));
      if (braced && peek('}')) {
        ++at_;
        // After the closing brace, just white space and comments may follow.
        if (!skipSpace() || at_ != text_.size()) return std::nullopt;
        return entries;
      }
      auto key = string();
      if (!key || !skipSpace()) return std::nullopt;
      // Starts as a copy of the key, which stands when no '=' follows.
      std::optional<std::string> value = *key;
      if (peek('=')) {
        ++at_;
        if (!skipSpace() || !(value = string()) || !skipSpace()) return std::nullopt;
      }
      if (!peek(';')) return std::nullopt;
      ++at_;
      entries.insert_or_assign(std::move(*key), std::move(*value));
    }
  }

 private:
  bool peek(char c) const { return at_ < text_.size() && text_[at_] == c; }

  // White space and comments; false for an unterminated block comment.
  bool skipSpace() {
    for (;;) {
      at_ += whitespace::leadingLength(text_.substr(at_));
      const std::string_view rest = text_.substr(at_);
      if (rest.starts_with("//")) {
        const auto end = rest.find_first_of("\n\r");
        // Stops at the line break itself, which the next round skips as white space.
        at_ = end == std::string_view::npos ? text_.size() : at_ + end;
      } else if (rest.starts_with("/*")) {
        const auto end = rest.find("*/", 2);
        if (end == std::string_view::npos) return false;
        at_ += end + 2;
      } else {
        return true;
      }
    }
  }

  std::optional<std::string> string() {
    if (peek('"')) return quoted();
    const std::size_t from = at_;
    while (at_ < text_.size() && isUnquotedChar(text_[at_])) ++at_;
    // No word character here, as in "= x;", is an error rather than an empty word; an empty text
    // has to be written as "".
    if (at_ == from) return std::nullopt;
    return std::string(text_.substr(from, at_ - from));
  }

  std::optional<std::string> quoted() {
    std::string out;
    ++at_;  // the opening quote
    while (at_ < text_.size()) {
      const char c = text_[at_++];
      if (c == '"') return out;
      if (c != '\\') {
        out.push_back(c);
        continue;
      }
      if (at_ == text_.size()) return std::nullopt;
      const char escaped = text_[at_++];
      switch (escaped) {
        case 'n':
          out.push_back('\n');
          break;
        case 't':
          out.push_back('\t');
          break;
        case 'r':
          out.push_back('\r');
          break;
        case 'a':
          out.push_back('\a');
          break;
        case 'b':
          out.push_back('\b');
          break;
        case 'f':
          out.push_back('\f');
          break;
        case 'v':
          out.push_back('\v');
          break;
        case 'U':
        case 'u': {
          auto scalar = hexUnit();
          if (!scalar) return std::nullopt;
          // A high surrogate must be followed directly by a second escape holding the low one:
          // \UD83D\UDE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
          if (utf16::isHighSurrogate(*scalar)) {
            if (!text_.substr(at_).starts_with("\\U") && !text_.substr(at_).starts_with("\\u")) {
              return std::nullopt;
            }
            at_ += 2;
            const auto low = hexUnit();
            if (!low || !utf16::isLowSurrogate(*low)) return std::nullopt;
            *scalar = utf16::fromSurrogatePair(*scalar, *low);
          } else if (utf16::isLowSurrogate(*scalar)) {
            return std::nullopt;
          }
          utf8::append(out, *scalar);
          break;
        }
        default:
          // Takes up to three octal digits and treats the result as a scalar, not a raw byte: \101
          // is 'A', and \777 is U+01FF, written as two bytes.
          if (escaped >= '0' && escaped <= '7') {
            char32_t value = escaped - '0';
            for (int digits = 1;
                 digits < 3 && at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '7';
                 ++digits) {
              value = value * 8 + (text_[at_++] - '0');
            }
            utf8::append(out, value);
          } else {
            out.push_back(escaped);  // \" \' \\ and any other character stand for themselves
          }
      }
    }
    return std::nullopt;  // unterminated
  }

  // Needs exactly four digits and leaves a following one as ordinary text: \U00412 is 'A' and then
  // 2.
  std::optional<char32_t> hexUnit() {
    if (at_ + 4 > text_.size()) return std::nullopt;
    char32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = text_[at_++];
      if (!isHexDigit(c)) return std::nullopt;
      // Setting bit 0x20 folds upper case to lower, so 'A' and 'a' both give 10.
      value = value * 16 + (c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
    }
    return value;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

std::optional<Table> parse(std::string_view contents) {
  // This local owns the characters the parser views; the table's strings are copies and outlive
  // it.
  const auto text = asUtf8(contents);
  if (!text) return std::nullopt;
  return Parser(*text).table();
}

}  // namespace foundation::strings
