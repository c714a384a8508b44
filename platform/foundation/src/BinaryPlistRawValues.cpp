// A binary plist's own objects, for the values that libplist misreads (see PlistRawValues.h).
// Objects are found through the offset table as the guard found them; every extent is checked
// again, so that a reading never leaves the file even where the guard did not look.

#include <cstring>

#include "BinaryPlistFormat.h"
#include "PlistRawValues.h"
#include "Utf8.h"

namespace foundation::plistraw {
namespace {

using binaryplist::bigEndian;
using binaryplist::kHeaderSize;
using binaryplist::kTrailerSize;

using utf16::isHighSurrogate;
using utf16::isLowSurrogate;

class BinaryRawValues final : public RawValues {
 public:
  explicit BinaryRawValues(std::string_view bytes) : bytes_(bytes) {
    if (bytes.size() < kHeaderSize + kTrailerSize) return;
    const std::size_t trailer = bytes.size() - kTrailerSize;
    offsetSize_ = std::uint8_t(bytes[trailer + 6]);
    refSize_ = std::uint8_t(bytes[trailer + 7]);
    objectCount_ = bigEndian(bytes, trailer + 8, 8);
    root_ = bigEndian(bytes, trailer + 16, 8);
    const std::uint64_t offsetTable = bigEndian(bytes, trailer + 24, 8);
    const bool sane = offsetSize_ >= 1 && offsetSize_ <= 8 && refSize_ >= 1 && refSize_ <= 8 &&
                      offsetTable >= kHeaderSize && offsetTable <= trailer &&
                      objectCount_ <= (trailer - offsetTable) / offsetSize_;
    if (!sane) objectCount_ = 0;  // no object is found
    offsetTable_ = static_cast<std::size_t>(offsetTable);
  }

  Ref root() const override { return root_; }

  std::optional<PropertyList> value(Ref ref, plist_t node) const override {
    const auto object = objectAt(ref);
    if (!object) return std::nullopt;
    const plist_type kind = plist_get_node_type(node);
    if (kind == PLIST_UINT && object->kind == 0x1 && object->low == 4) {
      return integerOf(static_cast<std::int64_t>(bigEndian(bytes_, object->at, 8)),
                       bigEndian(bytes_, object->at + 8, 8));
    }
    if (kind == PLIST_STRING) {
      // libplist cuts an ASCII text at its first U+0000: then it holds fewer bytes.
      uint64_t length = 0;
      plist_get_string_ptr(node, &length);
      if (object->kind == 0x5 && length == object->count) return std::nullopt;
      if (auto text = misreadText(*object)) return PropertyList{std::move(*text)};
    }
    return std::nullopt;
  }

  std::optional<std::string> key(Ref dictionary, std::size_t index,
                                 std::size_t count) const override {
    const Ref key = entryRef(dictionary, index, count, /*value=*/false);
    const auto object = objectAt(key);
    return object ? misreadText(*object) : std::nullopt;
  }

  Ref child(Ref container, plist_type kind, std::size_t index, std::size_t count,
            std::string_view) const override {
    if (kind == PLIST_DICT) return entryRef(container, index, count, /*value=*/true);
    const auto object = objectAt(container);
    if (kind != PLIST_ARRAY || !object || (object->kind != 0xA && object->kind != 0xC) ||
        object->count != count || index >= count) {
      return kNone;
    }
    return bigEndian(bytes_, object->at + index * refSize_, refSize_);
  }

 private:
  struct Object {
    unsigned kind = 0, low = 0;
    std::size_t at = 0;       // just after the marker and its count
    std::uint64_t count = 0;  // of texts, data and containers
  };

  std::optional<Object> objectAt(Ref ref) const {
    if (ref >= objectCount_) return std::nullopt;
    const std::uint64_t offset = bigEndian(bytes_, offsetTable_ + ref * offsetSize_, offsetSize_);
    if (offset < kHeaderSize || offset >= offsetTable_) return std::nullopt;
    const std::size_t end = offsetTable_;
    Object object;
    const std::uint8_t marker = std::uint8_t(bytes_[offset]);
    object.kind = marker >> 4;
    object.low = marker & 0x0F;
    object.at = static_cast<std::size_t>(offset) + 1;
    object.count = object.low;
    const bool counted = (object.kind >= 0x4 && object.kind <= 0x6) || object.kind == 0xA ||
                         object.kind == 0xC || object.kind == 0xD;
    if (counted && object.low == 0x0F) {
      if (object.at >= end) return std::nullopt;
      const std::size_t size = std::size_t(1) << (std::uint8_t(bytes_[object.at]) & 0x0F);
      if (size > 8 || size > end - object.at - 1) return std::nullopt;
      object.count = bigEndian(bytes_, object.at + 1, size);
      object.at += 1 + size;
    }
    const std::size_t room = end - object.at;
    switch (object.kind) {
      case 0x1:
        if (object.low > 4 || (std::size_t(1) << object.low) > room) return std::nullopt;
        break;
      case 0x5:
        if (object.count > room) return std::nullopt;
        break;
      case 0x6:
        if (object.count > room / 2) return std::nullopt;
        break;
      case 0xA:
      case 0xC:
        if (object.count > room / refSize_) return std::nullopt;
        break;
      case 0xD:
        if (object.count > room / refSize_ / 2) return std::nullopt;
        break;
      default:
        break;  // nothing else is read here
    }
    return object;
  }

  // A dictionary holds its key references, then its value references.
  Ref entryRef(Ref dictionary, std::size_t index, std::size_t count, bool value) const {
    const auto object = objectAt(dictionary);
    if (!object || object->kind != 0xD || object->count != count || index >= count) return kNone;
    const std::uint64_t at = (value ? count : 0) + index;
    return bigEndian(bytes_, object->at + at * refSize_, refSize_);
  }

  // The text as the file holds it, when libplist would read it otherwise: an ASCII text holding
  // U+0000, or a UTF-16 text holding a lone surrogate (kept as the three bytes that UTF-8 would
  // give it if it allowed surrogates, which is how libplist keeps XML's &#xD800;).
  std::optional<std::string> misreadText(const Object& object) const {
    if (object.kind == 0x5) {
      const std::string_view text = bytes_.substr(object.at, object.count);
      if (std::memchr(text.data(), '\0', text.size()) == nullptr) return std::nullopt;
      return std::string(text);
    }
    if (object.kind != 0x6) return std::nullopt;
    // Most texts hold no surrogate at all: a look at each unit's high byte tells.
    bool surrogates = false;
    for (std::uint64_t i = 0; i < object.count && !surrogates; ++i) {
      surrogates = (std::uint8_t(bytes_[object.at + 2 * i]) & 0xF8) == 0xD8;
    }
    if (!surrogates) return std::nullopt;
    const auto unit = [&](std::uint64_t i) {
      return static_cast<std::uint16_t>(bigEndian(bytes_, object.at + 2 * i, 2));
    };
    const auto pairedAt = [&](std::uint64_t i) {
      return isHighSurrogate(unit(i)) && i + 1 < object.count && isLowSurrogate(unit(i + 1));
    };
    bool lone = false;
    for (std::uint64_t i = 0; i < object.count && !lone; ++i) {
      if (pairedAt(i)) {
        ++i;
      } else {
        lone = isHighSurrogate(unit(i)) || isLowSurrogate(unit(i));
      }
    }
    if (!lone) return std::nullopt;
    std::string text;
    text.reserve(object.count * 3);
    for (std::uint64_t i = 0; i < object.count; ++i) {
      if (pairedAt(i)) {
        utf8::append(text, utf16::fromSurrogatePair(unit(i), unit(i + 1)));
        ++i;
      } else {
        utf8::append(text, unit(i));
      }
    }
    return text;
  }

  std::string_view bytes_;
  std::size_t offsetSize_ = 1, refSize_ = 1;
  std::uint64_t objectCount_ = 0;
  Ref root_ = kNone;
  std::size_t offsetTable_ = 0;
};

}  // namespace

std::unique_ptr<RawValues> binaryRawValues(std::string_view bytes) {
  return std::make_unique<BinaryRawValues>(bytes);
}

}  // namespace foundation::plistraw
