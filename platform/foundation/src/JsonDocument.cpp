// Parsing one JSON text with simdjson's validating DOM parser.

#include <simdjson.h>

#include <algorithm>
#include <string>

#include "JsonOutOfRangeNumbers.h"
#include "foundation/Decoding.h"
#include "foundation/detail/JsonTape.h"

namespace foundation::detail {
namespace {

// Arrays and objects nest up to 512 levels; the 513th is an error, as with the platform's
// decoder. Scalars are no level.
constexpr std::size_t kMaxDepth = 512;

// The deepest nesting of arrays and objects on the tape.
std::size_t containerDepth(const simdjson::dom::document& document) {
  // The root word holds the index of the closing root word.
  const std::size_t end = static_cast<std::size_t>(document.tape[0] & tape::kPayloadMask);
  std::size_t depth = 0, deepest = 0;
  for (std::size_t at = 1; at < end;) {
    const char type = tape::typeOf(document.tape[at]);
    if (type == '[' || type == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (type == ']' || type == '}') {
      --depth;
    }
    at += tape::isNumberType(type) ? 2 : 1;
  }
  return deepest;
}

}  // namespace

struct JsonDocument::Parsed {
  simdjson::dom::parser parser;
  simdjson::dom::document document;

  simdjson::error_code parse(const std::string& text) {
    const auto error = parseWithin(text, kMaxDepth);
    if (error != simdjson::DEPTH_ERROR) return error;
    // simdjson counts a scalar inside the deepest container as one more level, so 512 arrays
    // around a number fail there; such texts get one level more and their containers counted.
    if (const auto deeper = parseWithin(text, kMaxDepth + 1)) return deeper;
    return containerDepth(document) > kMaxDepth ? simdjson::DEPTH_ERROR : simdjson::SUCCESS;
  }

  simdjson::error_code parseWithin(const std::string& text, std::size_t depth) {
    if (const auto error = parser.allocate(text.size(), depth)) return error;
    const bool needsPaddedCopy = text.capacity() - text.size() < simdjson::SIMDJSON_PADDING;
    return parser.parse_into_document(document, text.data(), text.size(), needsPaddedCopy).error();
  }
};

JsonDocument::JsonDocument(const std::string& bytes) : parsed_(std::make_unique<Parsed>()) {
  auto error = parsed_->parse(bytes);
  if (error == simdjson::NUMBER_ERROR) {
    if (const auto patched = patchOutOfRangeNumbers(bytes)) {
      error = parsed_->parse(patched->text);
      if (!error) applyNumberPatches(parsed_->document, patched->patches);
    }
  }
  if (error) {
    throw DecodingError(std::string("The given data was not valid JSON: ") +
                        simdjson::error_message(error));
  }
}

JsonDocument::~JsonDocument() = default;

JsonValue JsonDocument::root() const {
  const auto& document = parsed_->document;
  return JsonValue{document.tape.get(), document.string_buf.get(), 1};
}

}  // namespace foundation::detail
