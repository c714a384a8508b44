#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "foundation/JSONEncoder.h"
#include "foundation/PropertyList.h"
#include "foundation/String.h"
#include "foundation/UserDefaults.h"

inline std::string fuzzText(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// Shared defaults that hold one text under one key, as the app would have stored it.
inline std::optional<foundation::UserDefaults> defaultsWithText(std::string_view key,
                                                                std::string text) {
  foundation::PropertyList::Dictionary contents;
  contents.emplace(std::string(key), foundation::PropertyList{std::move(text)});
  return foundation::UserDefaults(std::move(contents));
}

inline bool isBlank(std::string_view title) {
  return foundation::trimmingCharacters(title, foundation::CharacterSet::whitespacesAndNewlines)
      .empty();
}

// Decoded texts are always UTF-8, so whatever was decoded encodes again.
template <class T>
std::string encodedOrAbort(const T& value) {
  try {
    return foundation::JSONEncoder().encode(value);
  } catch (const foundation::EncodingError&) {
    fuzzCheck(false, "a decoded value does not encode (a text that is not UTF-8?)");
  }
  return {};
}
