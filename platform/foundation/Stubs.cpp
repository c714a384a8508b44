// Temporary stand-ins so the headers link while the real sources are written.
#include <chrono>

#include "Bundle.h"
#include "Calendar.h"
#include "Coding.h"
#include "Date.h"
#include "PropertyList.h"
#include "String.h"
#include "UserDefaults.h"

namespace foundation {

Date Date::now() {
  using namespace std::chrono;
  // Converting through duration<double> keeps the fraction of a second that a cast to whole
  // seconds would drop: 1500 ms after the epoch gives 1.5. The system clock can be set back, so a
  // later call may return an earlier Date.
  return Date{duration<double>(system_clock::now().time_since_epoch()).count()};
}
std::string iso8601(Date) {
  return "1970-01-01T00:00:00.000Z";
}
std::optional<Date> parseInstant(std::string_view) {
  return std::nullopt;
}
std::optional<std::string> clockOverrideError() {
  return std::nullopt;
}

Calendar Calendar::current() {
  return Calendar("UTC");
}
Calendar::Calendar(std::string id) : identifier_(std::move(id)) {}
Date Calendar::startOfDay(Date d) const {
  return d;
}
std::optional<Date> Calendar::nextDate(Date, const DateComponents&, MatchingPolicy,
                                       RepeatedTimePolicy, SearchDirection) const {
  return std::nullopt;
}

std::optional<std::int64_t> asInt64(const PropertyList&) {
  return std::nullopt;
}

std::optional<UserDefaults> UserDefaults::withSuiteName(std::string_view) {
  return std::nullopt;
}
// The dictionary's std::less<> lets the lookup compare a string_view directly, without building a
// std::string for the key. The pointer aims into contents_, so it must not outlive these defaults;
// nullptr means the key is missing.
const PropertyList* UserDefaults::find(std::string_view key) const {
  auto it = contents_.find(key);
  return it == contents_.end() ? nullptr : &it->second;
}
// Copies the stored value out, nested arrays and dictionaries included, so the result stays usable
// after these defaults are gone, unlike the pointer from find().
std::optional<PropertyList> UserDefaults::object(std::string_view key) const {
  if (auto* p = find(key)) return *p;
  return std::nullopt;
}
// Answers 0 for every key without consulting contents_, so object() may find a value under a key
// that reads as 0 here.
std::int64_t UserDefaults::integer(std::string_view) const {
  return 0;
}
bool UserDefaults::boolean(std::string_view) const {
  return false;
}
std::optional<std::string> UserDefaults::string(std::string_view) const {
  return std::nullopt;
}

// Data is a std::string, so this copies the bytes unchanged, embedded NULs included, and the
// result does not depend on the lifetime of `text`.
std::optional<Data> data(std::string_view text, StringEncoding, bool) {
  return Data(text);
}
std::string trimmingCharacters(std::string_view text, CharacterSet) {
  return std::string(text);
}
std::string replacingOccurrences(std::string_view text, std::string_view, std::string_view) {
  return std::string(text);
}
// Base ten with a leading minus and no digit grouping: -1200 gives "-1200".
std::string decimalText(std::int64_t v) {
  return std::to_string(v);
}

Bundle Bundle::main() {
  return Bundle(".");
}
Bundle::Bundle(std::filesystem::path p) : resourcePath_(std::move(p)) {}
std::string Bundle::localizedString(std::string_view key) const {
  return std::string(key);
}
std::string localizedFormat(std::string_view f, std::int64_t) {
  return std::string(f);
}

namespace detail {
bool isNull(JsonValue) {
  return false;
}
std::optional<JsonValue> member(JsonValue, std::string_view) {
  return std::nullopt;
}
void requireObject(JsonValue) {
  throw DecodingError("stub");
}
std::string decodeString(JsonValue) {
  throw DecodingError("stub");
}
bool decodeBool(JsonValue) {
  throw DecodingError("stub");
}
std::int64_t decodeInt64(JsonValue) {
  throw DecodingError("stub");
}
double decodeDouble(JsonValue) {
  throw DecodingError("stub");
}
JsonArrayCursor::JsonArrayCursor(JsonValue) : document_(nullptr), position_(0), end_(0), count_(0) {
  throw DecodingError("stub");
}
std::optional<JsonValue> JsonArrayCursor::next() {
  return std::nullopt;
}
void throwKeyNotFound(std::string_view) {
  throw DecodingError("stub");
}
void throwValueNotFound(std::string_view) {
  throw DecodingError("stub");
}
// Must be defined ahead of the constructor and destructor below, because destroying the unique_ptr
// member needs a complete type.
struct JsonDocument::Parsed {};
JsonDocument::JsonDocument(std::string_view) {
  throw DecodingError("stub");
}
JsonDocument::~JsonDocument() = default;
JsonValue JsonDocument::root() const {
  return {};
}

JsonNode memberSlot(JsonNode o, std::string_view) {
  return o;
}
void makeObject(JsonNode) {}
void makeArray(JsonNode) {}
JsonNode appendSlot(JsonNode a) {
  return a;
}
void assignString(JsonNode, std::string_view) {}
void assignBool(JsonNode, bool) {}
void assignInt64(JsonNode, std::int64_t) {}
void assignDouble(JsonNode, double) {}
// Complete before the constructor and destructor are defaulted, as unique_ptr requires; the
// defaulted constructor allocates nothing, so tree_ stays null and its destruction does nothing.
struct JsonOutput::Tree {};
JsonOutput::JsonOutput() = default;
JsonOutput::~JsonOutput() = default;
// The node's slot is null, by JsonNode's default initializer. memberSlot and appendSlot hand back
// the node they are given, so every node derived from this root has a null slot too.
JsonNode JsonOutput::root() {
  return {};
}
std::string JsonOutput::text() const {
  return "{}";
}
}  // namespace detail
}  // namespace foundation
