#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/PropertyList.h"

namespace testsupport {

enum class PlistFormat { xml, binary };

// The contents as a property-list file, written by libplist. Integers are stored signed; dates
// as the plist's own date type.
std::string plistBytes(const foundation::PropertyList::Dictionary& contents, PlistFormat format);

// A binary plist written object by object, so that its structure and its values can be anything
// at all, also what libplist cannot write.
struct BinaryPlist {
  std::size_t refSize = 1;
  std::size_t offsetSize = 4;
  std::vector<std::string> objects;
  std::uint64_t topObject = 0;

  std::string ref(std::uint64_t object) const;

  // A marker with its count: in the low nibble, or as an integer object after it.
  static std::string marker(unsigned kind, std::uint64_t count);
  static std::string ascii(const std::string& text);
  static std::string utf16(std::u16string_view units);
  static std::string integer(std::uint8_t value);
  static std::string integer64(std::int64_t value);
  // The 16-byte integer high * 2^64 + low.
  static std::string integer128(std::int64_t high, std::uint64_t low);
  static std::string real(double value);
  std::string array(const std::vector<std::uint64_t>& elements) const;
  std::string dictionary(std::uint64_t key, std::uint64_t value) const;

  std::uint64_t add(std::string object);

  // A top-level dictionary of ASCII keys in the given order (a key may come twice), each with
  // its value object.
  static BinaryPlist dictionaryOf(const std::vector<std::pair<std::string, std::string>>& entries);

  struct Trailer {
    std::optional<std::uint64_t> objectCount, topObject, offsetTable;
    std::optional<std::uint8_t> offsetSize, refSize;
  };

  std::string bytes(const Trailer& trailer = {}) const;
};

// Where the platform keeps a suite's defaults: <container>/Library/Preferences/<suite>.plist.
std::filesystem::path preferencesPath(const std::filesystem::path& container,
                                      std::string_view suite);

// Writes the contents as the suite's preferences file, making the folders it needs.
std::filesystem::path writePreferences(const std::filesystem::path& container,
                                       std::string_view suite,
                                       const foundation::PropertyList::Dictionary& contents,
                                       PlistFormat format);
// Writes the bytes as they stand, for files that no plist writer would make.
std::filesystem::path writePreferencesBytes(const std::filesystem::path& container,
                                            std::string_view suite, std::string_view bytes);

}  // namespace testsupport
