#pragma once

// Keyed encoding in the platform's Codable manner.
//
// An Encodable type has `void encode(foundation::Encoder&) const`; keys are written in the order
// encoded. Encodable kinds: std::string, bool, std::int64_t, double, std::vector<T> and
// Encodable types.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "detail/JsonNode.h"

namespace foundation {

struct EncodingError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Encoder;

namespace detail {
template <class T>
void encodeValue(JsonNode slot, const T& value);
}

template <class Key>
class KeyedEncodingContainer {
 public:
  explicit KeyedEncodingContainer(detail::JsonNode object) : object_(object) {}

  template <class T>
  void encode(const T& value, Key key) {
    detail::encodeValue(detail::memberSlot(object_, stringValue(key)), value);
  }

  // An absent value writes no key (and no null).
  template <class T>
  void encodeIfPresent(const std::optional<T>& value, Key key) {
    if (value) encode(*value, key);
  }

 private:
  detail::JsonNode object_;
};

class Encoder {
 public:
  explicit Encoder(detail::JsonNode slot) : slot_(slot) {}

  template <class Key>
  KeyedEncodingContainer<Key> container() {
    detail::makeObject(slot_);
    return KeyedEncodingContainer<Key>(slot_);
  }

 private:
  detail::JsonNode slot_;
};

namespace detail {

template <class T>
void encodeValue(JsonNode slot, const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    assignBool(slot, value);
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    assignString(slot, value);
  } else if constexpr (std::is_same_v<T, std::int64_t>) {
    assignInt64(slot, value);
  } else if constexpr (std::is_same_v<T, double>) {
    assignDouble(slot, value);
  } else if constexpr (requires {
                         typename T::value_type;
                         value.begin();
                         value.end();
                       }) {
    makeArray(slot);
    for (const auto& element : value) encodeValue(appendSlot(slot), element);
  } else {
    Encoder encoder(slot);
    value.encode(encoder);
  }
}

}  // namespace detail
}  // namespace foundation
