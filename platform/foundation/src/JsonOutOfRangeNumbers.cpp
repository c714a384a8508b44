/*
 * Finds the numbers of a JSON text that simdjson would refuse, puts 0 in their place and notes
 * what each one was, then writes that back onto the tape of the parsed document. The two passes
 * are tied only by an ordinal: both count numbers in document order, so they must agree on what
 * counts as a number. Between them the caller parses the patched text, not the one it started
 * from. A malformed number is not reported here but left in the text, so the parse still fails on
 * it.
 */
#include "JsonOutOfRangeNumbers.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <system_error>

#include "foundation/detail/JsonTape.h"

namespace foundation::detail {
namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// Looser than the grammar: 1-2 is taken as one token, which parseSyntax then refuses, rather than
// as two numbers.
bool isNumberChar(char c) {
  return isDigit(c) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// The parts of a number token that follows RFC 8259: -?(0|[1-9]\d*)(\.\d+)?([eE][+-]?\d+)?
struct NumberSyntax {
  bool negative = false;
  // The digit views borrow from the token and last only as long as its text.
  std::string_view integerDigits;
  std::string_view fractionDigits;
  bool hasFraction = false;
  bool hasExponent = false;
  bool exponentNegative = false;
  std::string_view exponentDigits;
};

std::size_t digitRun(std::string_view text, std::size_t from) {
  std::size_t end = from;
  while (end < text.size() && isDigit(text[end])) ++end;
  return end - from;
}

// Splits -12.5e-3 into negative, 12, 5 and a negative exponent 3; nullopt unless the whole token
// fits the grammar.
std::optional<NumberSyntax> parseSyntax(std::string_view token) {
  NumberSyntax syntax;
  std::size_t at = 0;
  if (at < token.size() && token[at] == '-') syntax.negative = true, ++at;
  const std::size_t integerLength = digitRun(token, at);
  // Refuses a missing integer part (-.5) and a leading zero (01); a lone 0 passes.
  if (integerLength == 0 || (integerLength > 1 && token[at] == '0')) return std::nullopt;
  syntax.integerDigits = token.substr(at, integerLength);
  at += integerLength;
  if (at < token.size() && token[at] == '.') {
    const std::size_t length = digitRun(token, at + 1);
    if (length == 0) return std::nullopt;
    syntax.hasFraction = true;
    syntax.fractionDigits = token.substr(at + 1, length);
    at += 1 + length;
  }
  if (at < token.size() && (token[at] == 'e' || token[at] == 'E')) {
    ++at;
    if (at < token.size() && (token[at] == '+' || token[at] == '-')) {
      syntax.exponentNegative = token[at] == '-';
      ++at;
    }
    const std::size_t length = digitRun(token, at);
    if (length == 0) return std::nullopt;
    syntax.hasExponent = true;
    syntax.exponentDigits = token.substr(at, length);
    at += length;
  }
  if (at != token.size()) return std::nullopt;
  return syntax;
}

// Takes a token without fraction or exponent. 18446744073709551615 still fits as unsigned, while
// -9223372036854775809 is one below the signed range.
bool fitsInteger(std::string_view token, bool negative) {
  const char* end = token.data() + token.size();
  if (negative) {
    std::int64_t value;
    return std::from_chars(token.data(), end, value).ec == std::errc{};
  }
  std::uint64_t value;
  return std::from_chars(token.data(), end, value).ec == std::errc{};
}

// Whether a number that no double holds is too large (rather than too small): the decimal
// exponent of its leading significant digit is positive.
bool magnitudeAboveOne(const NumberSyntax& syntax) {
  std::int64_t leading;  // power of ten of the first non-zero digit
  const auto firstNonZero = syntax.integerDigits.find_first_not_of('0');
  if (firstNonZero != std::string_view::npos) {
    leading = static_cast<std::int64_t>(syntax.integerDigits.size() - firstNonZero - 1);
  } else {
    const auto inFraction = syntax.fractionDigits.find_first_not_of('0');
    if (inFraction == std::string_view::npos) return false;  // zero
    leading = -static_cast<std::int64_t>(inFraction) - 1;
  }
  std::int64_t exponent = 0;
  for (const char digit : syntax.exponentDigits) {
    // The cap keeps an exponent of any length from overflowing: at most 1e9 * 10 + 9 is ever
    // formed.
    exponent = std::min<std::int64_t>(exponent * 10 + (digit - '0'), 1'000'000'000);
  }
  // 1e400 gives 0 + 400, too large; 0.001e-400 gives -3 - 400, too small.
  return leading + (syntax.exponentNegative ? -exponent : exponent) > 0;
}

// nullopt when simdjson reads the number as it is.
std::optional<NumberPatch> patchFor(std::string_view token, std::size_t ordinal) {
  const auto syntax = parseSyntax(token);
  if (!syntax) return std::nullopt;  // left for simdjson to reject
  const bool integral = !syntax->hasFraction && !syntax->hasExponent;
  if (integral && fitsInteger(token, syntax->negative)) return std::nullopt;
  double value = 0;
  const auto result = std::from_chars(token.data(), token.data() + token.size(), value);
  // A 30-digit integer converts to a double without error but still needs a patch, so only numbers
  // with a fraction or exponent leave here.
  if (result.ec == std::errc{} && !integral) return std::nullopt;
  NumberPatch patch{.ordinal = ordinal};
  if (result.ec == std::errc{}) {
    patch.value = value;
  } else if (magnitudeAboveOne(*syntax)) {
    patch.kind = NumberPatch::Kind::overflows;
    return patch;
  } else {
    // The kind stays real, and the sign survives: -1e-400 becomes -0.0.
    patch.value = syntax->negative ? -0.0 : 0.0;
  }
  if (integral) patch.kind = NumberPatch::Kind::wideInteger;
  return patch;
}

}  // namespace

std::optional<PatchedText> patchOutOfRangeNumbers(std::string_view text) {
  // Built where it is returned (a move of it trips a false GCC 12 warning at -O3).
  std::optional<PatchedText> patched(std::in_place);
  std::size_t ordinal = 0;
  std::size_t copiedUpTo = 0;
  for (std::size_t at = 0; at < text.size();) {
    const char c = text[at];
    if (c == '"') {  // skip the string, escapes included
      for (++at; at < text.size() && text[at] != '"'; ++at) {
        // Stepping over the escaped character keeps \" from ending the string early.
        if (text[at] == '\\') ++at;
      }
      ++at;
    } else if (c == '-' || isDigit(c)) {
      std::size_t end = at;
      while (end < text.size() && isNumberChar(text[end])) ++end;
      if (auto patch = patchFor(text.substr(at, end - at), ordinal)) {
        // [1e400,2] becomes [0,2] with one patch of ordinal 0; the text between patches is copied
        // unchanged.
        patched->text.append(text.substr(copiedUpTo, at - copiedUpTo)).push_back('0');
        copiedUpTo = end;
        patched->patches.push_back(*patch);
      }
      // Unpatched numbers count too, since the tape pass meets them all.
      ++ordinal;
      at = end;
    } else {
      ++at;
    }
  }
  if (patched->patches.empty()) {
    patched.reset();
  } else {
    patched->text.append(text.substr(copiedUpTo));
    // simdjson may read past the end of its input, so the spare capacity lets it parse this string
    // in place.
    patched->text.reserve(patched->text.size() + simdjson::SIMDJSON_PADDING);
  }
  return patched;
}

void applyNumberPatches(simdjson::dom::document& document,
                        const std::vector<NumberPatch>& patches) {
  // The root word holds the index of the closing root word.
  const std::size_t end = static_cast<std::size_t>(document.tape[0] & tape::kPayloadMask);
  auto patch = patches.begin();
  std::size_t ordinal = 0;
  for (std::size_t at = 1; at < end && patch != patches.end();) {
    const char type = tape::typeOf(document.tape[at]);
    if (!tape::isNumberType(type)) {
      // Containers are entered rather than jumped over, so nested numbers come up in document
      // order.
      ++at;
      continue;
    }
    if (ordinal == patch->ordinal) {
      const char newType = patch->kind == NumberPatch::Kind::overflows ? tape::kOverflowingNumber
                           : patch->kind == NumberPatch::Kind::wideInteger ? tape::kWideInteger
                                                                           : 'd';
      // The 0 parsed here already fills two words, as its replacement does, so no container's
      // index shifts.
      document.tape[at] = std::uint64_t(static_cast<unsigned char>(newType)) << 56;
      std::memcpy(&document.tape[at + 1], &patch->value, sizeof patch->value);
      ++patch;
    }
    ++ordinal;
    at += 2;
  }
}

}  // namespace foundation::detail
