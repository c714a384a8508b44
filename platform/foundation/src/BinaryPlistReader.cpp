#include "BinaryPlistReader.h"

#include <simdjson.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "BinaryPlistFormat.h"
#include "PlistValues.h"
#include "Utf16Text.h"

namespace foundation::binaryplist {
namespace {

// Room behind each text value for the JSON decoder's padding, so that a JSON text kept in the
// defaults (a tasks text can run to megabytes) is parsed where it stands instead of copied first.
constexpr std::size_t kTextSpare = simdjson::SIMDJSON_PADDING;

// Reads objects from the top one down. The guard has bounded the depth, so recursion is safe,
// and the expanded size, so that shared objects read once per reference stay affordable.
class Reader {
 public:
  explicit Reader(const Layout& layout) : layout_(layout) {}

  // Meaningless once unreadable() is true.
  PropertyList valueOf(std::uint64_t ref);
  bool unreadable() const { return unreadable_; }

 private:
  PropertyList refuse() {
    unreadable_ = true;
    return {};
  }

  std::uint64_t bigEndian(std::size_t at, std::size_t size) const {
    return binaryplist::bigEndian(layout_.bytes, at, size);
  }

  std::string textOf(const Object& text, std::size_t spare) const {
    if (text.kind == kUtf16)
      return utf16::toUtf8(layout_.bytes.substr(text.at, text.count * 2), spare);
    std::string ascii;  // stored as the file holds it, bytes beyond ASCII and U+0000 too
    ascii.reserve(text.count + spare);
    ascii.assign(layout_.bytes.data() + text.at, text.count);
    return ascii;
  }

  PropertyList integerOf(const Object& integer) const {
    const std::size_t size = std::size_t(1) << integer.low;
    if (size == 16) {
      return plistvalues::integerOf(static_cast<std::int64_t>(bigEndian(integer.at, 8)),
                                    bigEndian(integer.at + 8, 8));
    }
    // Integers of 8 bytes are signed; the shorter ones are unsigned, and fit.
    return PropertyList{static_cast<std::int64_t>(bigEndian(integer.at, size))};
  }

  PropertyList uidOf(const Object& uid) {
    // As libplist reads it: the last 8 of its bytes, and no more than 32 bits' worth.
    const std::size_t size = uid.low + 1, read = std::min<std::size_t>(size, 8);
    const std::uint64_t value = bigEndian(uid.at + size - read, read);
    if (value > UINT32_MAX) return refuse();
    PropertyList::Dictionary entries;  // as the XML form writes a UID
    entries.emplace("CF$UID", PropertyList{static_cast<std::int64_t>(value)});
    return PropertyList{std::move(entries)};
  }

  PropertyList arrayOf(const Object& array) {
    PropertyList::Array elements;
    elements.reserve(array.count);
    for (std::uint64_t i = 0; i < array.count && !unreadable_; ++i) {
      elements.push_back(valueOf(refAt(layout_, array, i)));
    }
    return PropertyList{std::move(elements)};
  }

  PropertyList dictionaryOf(const Object& dictionary) {
    PropertyList::Dictionary entries;
    for (std::uint64_t i = 0; i < dictionary.count && !unreadable_; ++i) {
      const auto key = objectAt(layout_, refAt(layout_, dictionary, i));
      if (!key || (key->kind != kAscii && key->kind != kUtf16)) return refuse();
      std::string keyText = textOf(*key, 0);
      // libplist, which read these files before, could not hold a key with U+0000 (it aborted on
      // a UTF-16 one and cut an ASCII one short, which could make it read as another key).
      if (keyText.find('\0') != std::string::npos) return refuse();
      PropertyList value = valueOf(refAt(layout_, dictionary, dictionary.count + i));
      // A key written twice keeps its last value, as the XML reader and property-list editors
      // show it.
      entries.insert_or_assign(std::move(keyText), std::move(value));
    }
    return PropertyList{std::move(entries)};
  }

  const Layout& layout_;
  bool unreadable_ = false;
};

PropertyList Reader::valueOf(std::uint64_t ref) {
  const auto object = objectAt(layout_, ref);
  if (!object) return refuse();
  switch (object->kind) {
    case kSimple:
      if (object->low != kFalse && object->low != kTrue) return refuse();  // null or fill
      return PropertyList{object->low == kTrue};
    case kInteger:
      return integerOf(*object);
    case kReal:
      if (object->low == 2) {
        return PropertyList{double(std::bit_cast<float>(std::uint32_t(bigEndian(object->at, 4))))};
      }
      if (object->low == 3) return PropertyList{std::bit_cast<double>(bigEndian(object->at, 8))};
      return refuse();
    case kDate:
      return PropertyList{Date{plistvalues::kSecondsFrom1970To2001 +
                               std::bit_cast<double>(bigEndian(object->at, 8))}};
    case kData:
      return PropertyList{
          PropertyList::Bytes{std::string(layout_.bytes.substr(object->at, object->count))}};
    case kAscii:
    case kUtf16:
      return PropertyList{textOf(*object, kTextSpare)};
    case kUid:
      return uidOf(*object);
    case kArray:
    case kSet:  // read as an array, as the XML form has no sets
      return arrayOf(*object);
    case kDictionary:
      return dictionaryOf(*object);
    default:
      return refuse();
  }
}

}  // namespace

PropertyList::Dictionary readDictionary(std::string_view bytes) {
  const auto layout = layoutOf(bytes);
  if (!layout) return {};
  const auto top = objectAt(*layout, layout->topObject);
  if (!top || top->kind != kDictionary) return {};
  Reader reader(*layout);
  PropertyList contents = reader.valueOf(layout->topObject);
  if (reader.unreadable()) return {};
  return std::get<PropertyList::Dictionary>(std::move(contents.value));
}

}  // namespace foundation::binaryplist
