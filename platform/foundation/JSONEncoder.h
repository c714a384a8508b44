#pragma once

#include <string>

#include "Encoding.h"
#include "detail/JsonDocumentWriter.h"

namespace foundation {

// Compact JSON with keys in the order encoded; a key encoded again replaces its value in place.
// Throws EncodingError for a value JSON cannot hold (a non-finite number, a text that is not
// UTF-8).
class JSONEncoder {
 public:
  template <class T>
  std::string encode(const T& value) const {
    detail::JsonDocumentWriter document;
    detail::encodeValue(document, value);
    return document.text();
  }
};

}  // namespace foundation
