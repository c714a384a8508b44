#pragma once

// Keyed decoding in the platform's Codable manner.
//
// Key types are enums with `std::string_view stringValue(Key)` found by argument-dependent
// lookup. A Decodable type is constructible from `const foundation::Decoder&`.
// Decodable kinds: std::string, bool, std::int64_t, double, std::vector<T> and Decodable types.

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "detail/JsonValue.h"

namespace foundation {

struct DecodingError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Decoder;

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
T decodeValue(JsonValue value);

}  // namespace detail

template <class Key>
class KeyedDecodingContainer {
 public:
  explicit KeyedDecodingContainer(detail::JsonValue object) : object_(object) {}

  // Missing key, null or a value of the wrong kind: DecodingError.
  template <class T>
  T decode(Key key) const {
    return detail::decodeValue<T>(detail::requiredMember(object_, stringValue(key)));
  }

  // Missing key or null: nullopt. A value of the wrong kind: DecodingError.
  template <class T>
  std::optional<T> decodeIfPresent(Key key) const {
    const auto value = detail::member(object_, stringValue(key));
    if (!value || detail::isNull(*value)) return std::nullopt;
    return detail::decodeValue<T>(*value);
  }

  bool contains(Key key) const { return detail::member(object_, stringValue(key)).has_value(); }

 private:
  detail::JsonValue object_;
};

// One JSON value being decoded.
class Decoder {
 public:
  explicit Decoder(detail::JsonValue value) : value_(value) {}

  // DecodingError unless the value is an object.
  template <class Key>
  KeyedDecodingContainer<Key> container() const {
    detail::requireObject(value_);
    return KeyedDecodingContainer<Key>(value_);
  }

  detail::JsonValue value() const { return value_; }

 private:
  detail::JsonValue value_;
};

namespace detail {

template <class T>
T decodeValue(JsonValue value) {
  if constexpr (std::is_same_v<T, std::string>) {
    return decodeString(value);
  } else if constexpr (std::is_same_v<T, bool>) {
    return decodeBool(value);
  } else if constexpr (std::is_same_v<T, std::int64_t>) {
    return decodeInt64(value);
  } else if constexpr (std::is_same_v<T, double>) {
    return decodeDouble(value);
  } else if constexpr (IsVector<T>::value) {
    JsonArrayCursor cursor(value);
    T elements;
    elements.reserve(cursor.count());
    while (const auto element = cursor.next()) {
      elements.push_back(decodeValue<typename T::value_type>(*element));
    }
    return elements;
  } else {
    static_assert(std::is_constructible_v<T, const Decoder&>,
                  "decodable: std::string, bool, std::int64_t, double, std::vector or a type "
                  "constructible from const foundation::Decoder&");
    return T(Decoder(value));
  }
}

}  // namespace detail
}  // namespace foundation
