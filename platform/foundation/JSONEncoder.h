#pragma once

#include <string>

#include "Encoding.h"

namespace foundation {

// Compact JSON with keys in the order encoded. Throws EncodingError for a value JSON cannot
// hold (a non-finite number, a text that is not UTF-8).
class JSONEncoder {
 public:
  template <class T>
  std::string encode(const T& value) const {
    detail::JsonOutput output;
    detail::encodeValue(output.root(), value);
    return output.text();
  }
};

}  // namespace foundation
