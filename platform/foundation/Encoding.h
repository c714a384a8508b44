#pragma once

// Keyed encoding in the platform's Codable manner.
//
// An Encodable type has `void encode(foundation::Encoder&) const`; keys are written in the order
// encoded. Encodable kinds: std::string (and whatever converts to a std::string_view), bool,
// std::int64_t, double, ranges of them (std::vector, views) and Encodable types. Values go to a
// JSONWriter as they are encoded; nothing is gathered on the way.

#include <cstdint>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "JSONWriter.h"

namespace foundation {

struct EncodingError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

namespace detail {
template <class T>
void encodeValue(JSONWriter& writer, const T& value);
}

// Keys given as text, for objects whose keys are no enumeration.
inline std::string_view stringValue(std::string_view key) {
  return key;
}

template <class Key>
class KeyedEncodingContainer {
 public:
  explicit KeyedEncodingContainer(JSONWriter& writer) : writer_(&writer) {}

  template <class T>
  void encode(const T& value, Key key) {
    writer_->key(stringValue(key));
    detail::encodeValue(*writer_, value);
  }

  // An absent value writes no key (and no null).
  template <class T>
  void encodeIfPresent(const std::optional<T>& value, Key key) {
    if (value) encode(*value, key);
  }

 private:
  JSONWriter* writer_;
};

// Handed to a value's `encode`: the value's object is begun by the first `container` call and
// ended when `encode` returns; a value that asks for no container encodes as null. Containers
// are used only while that `encode` runs.
class Encoder {
 public:
  template <class Key>
  KeyedEncodingContainer<Key> container() {
    if (!opened_) writer_->startObject();
    opened_ = true;
    return KeyedEncodingContainer<Key>(*writer_);
  }

 private:
  template <class T>
  friend void detail::encodeValue(JSONWriter& writer, const T& value);

  explicit Encoder(JSONWriter& writer) : writer_(&writer) {}
  void finish() {
    if (opened_) {
      writer_->endObject();
    } else {
      writer_->null();
    }
  }

  JSONWriter* writer_;
  bool opened_ = false;
};

namespace detail {

template <class T>
void encodeValue(JSONWriter& writer, const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    writer.boolean(value);
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    writer.string(value);
  } else if constexpr (std::is_same_v<T, std::int64_t>) {
    writer.integer(value);
  } else if constexpr (std::is_same_v<T, double>) {
    writer.real(value);
  } else if constexpr (std::ranges::range<const T>) {
    writer.startArray();
    for (const auto& element : value) encodeValue(writer, element);
    writer.endArray();
  } else {
    Encoder encoder(writer);
    value.encode(encoder);
    encoder.finish();
  }
}

}  // namespace detail
}  // namespace foundation
