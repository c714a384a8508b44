#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "foundation/Hasher.h"

namespace foundation {
class Decoder;
class Encoder;
template <class Key>
class KeyedDecodingContainer;
}  // namespace foundation

// One task of the day as the app stores it: {"title": "...", "done": false}.
struct VelchoreItem {
  enum class CodingKeys { title, done };

  std::string title;  // exactly as the app wrote it
  bool done = false;

  VelchoreItem(std::string title, bool done) : title(std::move(title)), done(done) {}
  // Both keys are required; other keys are ignored. Throws foundation::DecodingError.
  explicit VelchoreItem(const foundation::Decoder& decoder);
  void encode(foundation::Encoder& encoder) const;

  friend bool operator==(const VelchoreItem&, const VelchoreItem&) = default;

 private:
  // Decodes each field straight into place, in field order.
  explicit VelchoreItem(const foundation::KeyedDecodingContainer<CodingKeys>& container);
};

std::string_view stringValue(VelchoreItem::CodingKeys key);

// Feeds the title first, then the done flag.
template <>
struct std::hash<VelchoreItem> {
  std::size_t operator()(const VelchoreItem& item) const {
    foundation::Hasher hasher;
    hasher.combine(item.title);
    hasher.combine(item.done);
    return hasher.finalize();
  }
};
