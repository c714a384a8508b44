/*
 * Loads a suite's preferences into memory once, when the object is made, and answers typed lookups
 * from that dictionary. The getters go through one lookup that gives a null pointer for an absent
 * key, then either convert the value by the reading rules or hand it out as it is. Later changes
 * to the file are not seen by an existing object.
 */
#include "foundation/UserDefaults.h"

#include "PreferencesFile.h"
#include "StoredValueReadings.h"

namespace foundation {
namespace {

// A suite name becomes a file name inside the group container; refuse any that could point
// elsewhere or that no file name can hold.
bool isAcceptableSuiteName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (const char c : name) {
    // Where char is signed, bytes from 0x80 up would be negative and fall below 0x20, refusing
    // non-ASCII names.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '/' || byte < 0x20 || byte == 0x7F) return false;
  }
  return true;
}

}  // namespace

std::optional<UserDefaults> UserDefaults::withSuiteName(std::string_view suiteName) {
  if (!isAcceptableSuiteName(suiteName)) return std::nullopt;
  const auto file = preferences::fileOf(suiteName);
  // A missing location or unreadable file still gives a usable, empty object; nullopt is kept for
  // a refused name.
  return UserDefaults(file ? preferences::read(*file) : PropertyList::Dictionary{});
}

const PropertyList* UserDefaults::find(std::string_view key) const {
  const auto found = contents_.find(key);
  return found == contents_.end() ? nullptr : &found->second;
}

std::optional<PropertyList> UserDefaults::object(std::string_view key) const {
  if (const auto* value = find(key)) return *value;
  return std::nullopt;
}

std::int64_t UserDefaults::integer(std::string_view key) const {
  const auto* value = find(key);
  return value ? readings::integerOf(*value) : 0;
}

bool UserDefaults::boolean(std::string_view key) const {
  const auto* value = find(key);
  return value && readings::booleanOf(*value);
}

std::optional<std::string> UserDefaults::string(std::string_view key) const {
  if (const auto text = stringView(key)) return std::string(*text);
  return std::nullopt;
}

// The view points into the stored text, so it is valid only while this object keeps that value;
// string() returns a copy.
std::optional<std::string_view> UserDefaults::stringView(std::string_view key) const {
  if (const std::string* text = storedText(key)) return *text;
  return std::nullopt;
}

const std::string* UserDefaults::storedText(std::string_view key) const {
  const auto* value = find(key);
  // Numbers and Booleans are not turned into text: they give null, just as an absent key does.
  return value ? std::get_if<std::string>(&value->value) : nullptr;
}

}  // namespace foundation
