/*
 * Makes property-list files for tests by two routes and stores them as a suite's preferences. The
 * first route turns a dictionary into a tree of libplist nodes, lets the library serialise it and
 * frees the tree. The second, BinaryPlist, joins hand-encoded objects: callers collect them with
 * add, refer to them by the numbers it returns, and bytes lays out header, objects, offset table
 * and trailer. refSize is read both when a reference is encoded and when the trailer is written,
 * so it has to be settled before the first reference. Either route ends in a string that
 * writePreferencesBytes can put on disk.
 */
#include "support/PreferencesFile.h"

#include <plist/plist.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace testsupport {

namespace {

// Seconds from 1970-01-01 to 2001-01-01, the plist date's epoch.
constexpr double plistEpoch = 978'307'200;

using Node = std::unique_ptr<std::remove_pointer_t<plist_t>, decltype(&plist_free)>;

// Declared ahead because makeNode and makeDictionary call each other for nested values.
plist_t makeNode(const foundation::PropertyList& object);

plist_t makeDictionary(const foundation::PropertyList::Dictionary& dictionary) {
  plist_t node = plist_new_dict();
  // The dictionary takes over each child node and frees it along with itself, so children need no
  // owner of their own.
  for (const auto& [key, value] : dictionary)
    plist_dict_set_item(node, key.c_str(), makeNode(value));
  return node;
}

plist_t makeNode(const foundation::PropertyList& object) {
  return std::visit(
      [](const auto& value) -> plist_t {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, bool>) {
          return plist_new_bool(value ? 1 : 0);
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
          // libplist keeps 8-byte integers signed in both formats.
          return plist_new_uint(static_cast<std::uint64_t>(value));
        } else if constexpr (std::is_same_v<T, foundation::PropertyList::WideInteger>) {
          throw std::invalid_argument("libplist 2.2 cannot write integers beyond 64 bits");
        } else if constexpr (std::is_same_v<T, double>) {
          return plist_new_real(value);
        } else if constexpr (std::is_same_v<T, std::string>) {
          return plist_new_string(value.c_str());
        } else if constexpr (std::is_same_v<T, foundation::Date>) {
          const double since2001 = value.timeIntervalSince1970 - plistEpoch;
          // Rounding down rather than toward zero keeps the microseconds non-negative before 2001:
          // 978307199.25 gives since2001 = -0.75, seconds = -1 and 250000 microseconds.
          const double seconds = std::floor(since2001);
          return plist_new_date(static_cast<std::int32_t>(seconds),
                                static_cast<std::int32_t>((since2001 - seconds) * 1e6));
        } else if constexpr (std::is_same_v<T, foundation::PropertyList::Bytes>) {
          return plist_new_data(value.value.data(), value.value.size());
        } else if constexpr (std::is_same_v<T, foundation::PropertyList::Array>) {
          plist_t array = plist_new_array();
          for (const foundation::PropertyList& element : value)
            plist_array_append_item(array, makeNode(element));
          return array;
        } else {
          // The dictionary is the alternative left over; a new alternative without its own branch
          // would land here too.
          return makeDictionary(value);
        }
      },
      object.value);
}

}  // namespace

std::string plistBytes(const foundation::PropertyList::Dictionary& contents, PlistFormat format) {
  // Owns the whole tree: freeing the root frees the nodes below it, also when the throw below
  // leaves the function.
  Node root(makeDictionary(contents), &plist_free);
  char* buffer = nullptr;
  std::uint32_t length = 0;
  if (format == PlistFormat::xml) {
    plist_to_xml(root.get(), &buffer, &length);
  } else {
    plist_to_bin(root.get(), &buffer, &length);
  }
  if (buffer == nullptr) throw std::runtime_error("libplist wrote nothing");
  // The explicit length matters for the binary format, whose bytes include zeros. The copy has to
  // come before the library's buffer is freed.
  std::string bytes(buffer, length);
  if (format == PlistFormat::xml) {
    plist_to_xml_free(buffer);
  } else {
    plist_to_bin_free(buffer);
  }
  return bytes;
}

namespace {

// Writes the lowest byte last: 0x0102 in two bytes becomes 01 02. A value too large for the size
// loses its high bytes, so 300 in one byte becomes 2C. The size must not exceed 8, since shifting
// a 64-bit value by 64 or more is undefined.
std::string bigEndian(std::uint64_t value, std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[size - 1 - i] = static_cast<char>(value >> (8 * i));
  return bytes;
}

}  // namespace

std::string BinaryPlist::ref(std::uint64_t object) const {
  return bigEndian(object, refSize);
}

// Kind 5 with count 3 gives the single byte 53. A low nibble of F announces that the count
// follows, so 15 itself already needs the long form; count 20 gives 5F, 13 and eight bytes ending
// in 14.
std::string BinaryPlist::marker(unsigned kind, std::uint64_t count) {
  if (count < 15) return std::string(1, static_cast<char>(kind << 4 | count));
  return std::string(1, static_cast<char>(kind << 4 | 0xF)) + "\x13" + bigEndian(count, 8);
}

std::string BinaryPlist::ascii(const std::string& text) {
  return marker(0x5, text.size()) + text;
}

// The count is in 16-bit units, not bytes or characters, so a surrogate pair counts as two.
std::string BinaryPlist::utf16(std::u16string_view units) {
  std::string object = marker(0x6, units.size());
  for (const char16_t unit : units) object += bigEndian(unit, 2);
  return object;
}

std::string BinaryPlist::integer(std::uint8_t value) {
  return std::string("\x10") + char(value);
}

std::string BinaryPlist::integer64(std::int64_t value) {
  return "\x13" + bigEndian(static_cast<std::uint64_t>(value), 8);
}

// The low nibble of an integer marker is the power of two of its byte count: 3 for 8 bytes, 4 for
// 16. High -1 with all bits of low set encodes -1.
std::string BinaryPlist::integer128(std::int64_t high, std::uint64_t low) {
  return "\x14" + bigEndian(static_cast<std::uint64_t>(high), 8) + bigEndian(low, 8);
}

std::string BinaryPlist::real(double value) {
  return "\x23" + bigEndian(std::bit_cast<std::uint64_t>(value), 8);
}

// Holds only references; the elements themselves are added separately. The numbers are not checked
// against objects.
std::string BinaryPlist::array(const std::vector<std::uint64_t>& elements) const {
  std::string object = marker(0xA, elements.size());
  for (const auto element : elements) object += ref(element);
  return object;
}

std::string BinaryPlist::dictionary(std::uint64_t key, std::uint64_t value) const {
  return marker(0xD, 1) + ref(key) + ref(value);
}

// The returned number is the object's index, so the first object added gets 0, the default
// topObject.
std::uint64_t BinaryPlist::add(std::string object) {
  objects.push_back(std::move(object));
  return objects.size() - 1;
}

BinaryPlist BinaryPlist::dictionaryOf(
    const std::vector<std::pair<std::string, std::string>>& entries) {
  BinaryPlist plist;
  // Two-byte references, because n entries make 2n + 1 objects and one byte would reach only 256.
  plist.refSize = 2;
  plist.add("");  // the dictionary, once its entries have numbers
  std::string keys, values;
  for (const auto& [key, value] : entries) {
    keys += plist.ref(plist.add(ascii(key)));
    values += plist.ref(plist.add(value));
  }
  // The format wants the key references together, then the value references. One entry gives D1 00
  // 01 00 02: object 1 is the key, object 2 its value.
  plist.objects[0] = marker(0xD, entries.size()) + keys + values;
  return plist;
}

std::string BinaryPlist::bytes(const Trailer& trailer) const {
  std::string file = "bplist00", offsets;
  for (const std::string& object : objects) {
    // Taken before the object is appended, so it is where the object starts; the first is 8, right
    // after the header.
    offsets += bigEndian(file.size(), offsetSize);
    file += object;
  }
  const std::size_t offsetTable = file.size();
  file += offsets;
  // The trailer is 32 bytes: six zeros, two one-byte sizes and three 8-byte numbers. An override
  // changes only what the trailer claims, not the references or the offset table already laid out.
  file += std::string(6, '\0');
  file += static_cast<char>(trailer.offsetSize.value_or(offsetSize));
  file += static_cast<char>(trailer.refSize.value_or(refSize));
  file += bigEndian(trailer.objectCount.value_or(objects.size()), 8);
  file += bigEndian(trailer.topObject.value_or(topObject), 8);
  file += bigEndian(trailer.offsetTable.value_or(offsetTable), 8);
  return file;
}

std::filesystem::path preferencesPath(const std::filesystem::path& container,
                                      std::string_view suite) {
  return container / "Library" / "Preferences" / (std::string(suite) + ".plist");
}

std::filesystem::path writePreferences(const std::filesystem::path& container,
                                       std::string_view suite,
                                       const foundation::PropertyList::Dictionary& contents,
                                       PlistFormat format) {
  return writePreferencesBytes(container, suite, plistBytes(contents, format));
}

std::filesystem::path writePreferencesBytes(const std::filesystem::path& container,
                                            std::string_view suite, std::string_view bytes) {
  const std::filesystem::path path = preferencesPath(container, suite);
  std::filesystem::create_directories(path.parent_path());
  // Truncation lets a shorter file replace a longer one without leaving its tail.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!file) throw std::runtime_error("cannot write " + path.string());
  return path;
}

}  // namespace testsupport
