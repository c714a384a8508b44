#include "support/PreferencesFile.h"

#include <plist/plist.h>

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

plist_t makeNode(const foundation::PropertyList& object);

plist_t makeDictionary(const foundation::PropertyList::Dictionary& dictionary) {
  plist_t node = plist_new_dict();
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
        } else if constexpr (std::is_same_v<T, foundation::PropertyList::UnsignedInteger>) {
          throw std::invalid_argument("libplist 2.2 cannot write integers above INT64_MAX");
        } else if constexpr (std::is_same_v<T, double>) {
          return plist_new_real(value);
        } else if constexpr (std::is_same_v<T, std::string>) {
          return plist_new_string(value.c_str());
        } else if constexpr (std::is_same_v<T, foundation::Date>) {
          const double since2001 = value.timeIntervalSince1970 - plistEpoch;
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
          return makeDictionary(value);
        }
      },
      object.value);
}

}  // namespace

std::string plistBytes(const foundation::PropertyList::Dictionary& contents, PlistFormat format) {
  Node root(makeDictionary(contents), &plist_free);
  char* buffer = nullptr;
  std::uint32_t length = 0;
  if (format == PlistFormat::xml) {
    plist_to_xml(root.get(), &buffer, &length);
  } else {
    plist_to_bin(root.get(), &buffer, &length);
  }
  if (buffer == nullptr) throw std::runtime_error("libplist wrote nothing");
  std::string bytes(buffer, length);
  if (format == PlistFormat::xml) {
    plist_to_xml_free(buffer);
  } else {
    plist_to_bin_free(buffer);
  }
  return bytes;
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
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!file) throw std::runtime_error("cannot write " + path.string());
  return path;
}

}  // namespace testsupport
