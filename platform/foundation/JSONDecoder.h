#pragma once

#include "Decoding.h"
#include "String.h"

namespace foundation {

// The platform's JSON decoder in its default settings: strict RFC 8259 over the whole text (also
// under keys nobody reads), up to 512 levels of nesting, keys matched exactly, the first of two
// equal keys counts. Every failure is a DecodingError.
class JSONDecoder {
 public:
  template <class T>
  T decode(const Data& data) const {
    const detail::JsonDocument document(data);
    return detail::decodeValue<T>(document.root());
  }
};

}  // namespace foundation
