#pragma once

// Out-of-line access to a parsed JSON document, for the decoding templates. Keeps the parser's
// headers out of every file that decodes. Only JSONDecoder.cpp looks inside a JsonValue.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace foundation::detail {

// The position of one value in a parsed document; valid while the document lives.
struct JsonValue {
  const void* document = nullptr;
  std::size_t index = 0;
};

bool isNull(JsonValue value);
// The first member named `key`; a later duplicate is never seen.
std::optional<JsonValue> member(JsonValue object, std::string_view key);
// The same for a key that must hold a value: DecodingError when it is missing or null.
JsonValue requiredMember(JsonValue object, std::string_view key);

// Each throws DecodingError unless the value is of that kind (and, for numbers, in range).
void requireObject(JsonValue value);
std::string decodeString(JsonValue value);
bool decodeBool(JsonValue value);
std::int64_t decodeInt64(JsonValue value);
double decodeDouble(JsonValue value);

// Walks the elements of an array in order.
class JsonArrayCursor {
 public:
  explicit JsonArrayCursor(JsonValue array);  // throws DecodingError unless an array
  std::size_t count() const { return count_; }
  // The next element, or nullopt after the last.
  std::optional<JsonValue> next();

 private:
  const void* document_;
  std::size_t position_;
  std::size_t end_;
  std::size_t count_;
};

// One parsed document, alive for one decode call.
class JsonDocument {
 public:
  // Throws DecodingError when `bytes` is not one JSON text. Spare capacity of at least 64 bytes
  // behind the text saves a copy.
  explicit JsonDocument(const std::string& bytes);
  ~JsonDocument();
  JsonDocument(const JsonDocument&) = delete;
  JsonDocument& operator=(const JsonDocument&) = delete;

  JsonValue root() const;

 private:
  struct Parsed;
  std::unique_ptr<Parsed> parsed_;
};

}  // namespace foundation::detail
