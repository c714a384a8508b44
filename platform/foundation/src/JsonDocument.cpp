// Parsing one JSON text with simdjson's validating DOM parser.

#include <simdjson.h>

#include <string>

#include "JsonOutOfRangeNumbers.h"
#include "foundation/Decoding.h"

namespace foundation::detail {
namespace {

// Deeper texts are an error (the 513th level), as with the platform's decoder.
constexpr std::size_t kMaxDepth = 512;

}  // namespace

struct JsonDocument::Parsed {
  simdjson::dom::parser parser;
  simdjson::dom::document document;

  simdjson::error_code parse(const std::string& text) {
    if (const auto error = parser.allocate(text.size(), kMaxDepth)) return error;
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
  return JsonValue{&parsed_->document, 1};
}

}  // namespace foundation::detail
