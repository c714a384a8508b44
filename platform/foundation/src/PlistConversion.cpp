#include "PlistConversion.h"

#include <simdjson.h>

#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "PlistValues.h"

namespace foundation {
namespace {

// libplist 2.2 keeps every integer as 64 bits plus a hidden sign mark; its XML writer is the only
// public way to read that mark, needed only when the top bit is set.
bool isNegativeInteger(plist_t node) {
  char* xml = nullptr;
  uint32_t length = 0;
  plist_to_xml(node, &xml, &length);
  const std::unique_ptr<char, decltype(&plist_to_xml_free)> owned(xml, &plist_to_xml_free);
  return xml && std::string_view(xml, length).find("<integer>-") != std::string_view::npos;
}

PropertyList integerOf(plist_t node) {
  uint64_t value = 0;
  plist_get_uint_val(node, &value);
  if (value <= uint64_t(std::numeric_limits<std::int64_t>::max()) || isNegativeInteger(node)) {
    return PropertyList{static_cast<std::int64_t>(value)};
  }
  return plistvalues::integerOf(0, value);
}

// With room behind the text for the JSON decoder's padding, so that a JSON text kept here (a
// tasks text can run to megabytes) is parsed where it stands instead of copied first.
std::string textOf(plist_t node) {
  uint64_t length = 0;
  const char* text = plist_get_string_ptr(node, &length);
  std::string stored;
  if (!text) return stored;
  stored.reserve(length + simdjson::SIMDJSON_PADDING);
  stored.assign(text, length);
  return stored;
}

}  // namespace

PropertyList propertyListOf(plist_t node, const plistraw::XmlRawValues* raw, plistraw::Ref object) {
  const plist_type kind = plist_get_node_type(node);
  if (raw && object != plistraw::kNone && kind == PLIST_UINT) {
    if (auto value = raw->integer(object)) return std::move(*value);
  }
  const auto child = [&](std::size_t index, std::size_t count, std::string_view key = {}) {
    if (!raw || object == plistraw::kNone) return plistraw::kNone;
    return raw->child(object, kind, index, count, key);
  };
  switch (kind) {
    case PLIST_BOOLEAN: {
      uint8_t value = 0;
      plist_get_bool_val(node, &value);
      return PropertyList{value != 0};
    }
    case PLIST_UINT:
      return integerOf(node);
    case PLIST_REAL: {
      double value = 0;
      plist_get_real_val(node, &value);
      return PropertyList{value};
    }
    case PLIST_STRING:
      return PropertyList{textOf(node)};
    case PLIST_DATE: {
      int32_t seconds = 0, microseconds = 0;
      plist_get_date_val(node, &seconds, &microseconds);
      return PropertyList{Date{plistvalues::kSecondsFrom1970To2001 + seconds + microseconds / 1e6}};
    }
    case PLIST_DATA: {
      char* bytes = nullptr;
      uint64_t length = 0;
      plist_get_data_val(node, &bytes, &length);
      const std::unique_ptr<char, decltype(&std::free)> owned(bytes, &std::free);
      return PropertyList{PropertyList::Bytes{bytes ? std::string(bytes, length) : std::string()}};
    }
    case PLIST_ARRAY: {
      // libplist's iterator steps along the elements, where reaching each by its number may walk
      // from the start.
      PropertyList::Array elements;
      const uint32_t count = plist_array_get_size(node);
      elements.reserve(count);
      plist_array_iter iterator = nullptr;
      plist_array_new_iter(node, &iterator);
      const std::unique_ptr<void, decltype(&std::free)> ownedIterator(iterator, &std::free);
      for (uint32_t i = 0;; ++i) {
        plist_t element = nullptr;
        plist_array_next_item(node, iterator, &element);
        if (!element) break;
        elements.push_back(propertyListOf(element, raw, child(i, count)));
      }
      return PropertyList{std::move(elements)};
    }
    case PLIST_DICT: {
      PropertyList::Dictionary entries;
      const std::size_t count = plist_dict_get_size(node);
      plist_dict_iter iterator = nullptr;
      plist_dict_new_iter(node, &iterator);
      const std::unique_ptr<void, decltype(&std::free)> ownedIterator(iterator, &std::free);
      for (std::size_t index = 0;; ++index) {
        char* key = nullptr;
        plist_t value = nullptr;
        plist_dict_next_item(node, iterator, &key, &value);
        if (!value) {
          std::free(key);
          break;
        }
        const std::unique_ptr<char, decltype(&std::free)> ownedKey(key, &std::free);
        const std::string_view keyText = key ? std::string_view(key) : std::string_view();
        // libplist's XML reader already keeps the last value of a key written twice.
        entries.insert_or_assign(std::string(keyText),
                                 propertyListOf(value, raw, child(index, count, keyText)));
      }
      return PropertyList{std::move(entries)};
    }
    case PLIST_UID: {  // only archives hold these; shown as the XML form writes them
      uint64_t value = 0;
      plist_get_uid_val(node, &value);
      PropertyList::Dictionary entries;
      entries.emplace("CF$UID", PropertyList{static_cast<std::int64_t>(value)});
      return PropertyList{std::move(entries)};
    }
    default:
      return PropertyList{PropertyList::Dictionary{}};
  }
}

}  // namespace foundation
