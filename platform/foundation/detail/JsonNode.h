#pragma once

// Out-of-line building of a JSON document, for the encoding templates. Keeps the JSON library's
// headers out of every file that encodes. Only JSONEncoder.cpp looks inside a JsonNode.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace foundation::detail {

// One slot of a document under construction; valid while the document lives.
struct JsonNode {
  void* slot = nullptr;
};

// Makes the slot an object (when it is not one yet) and returns the slot for `key`, appended
// after the keys already written; writing a key again replaces its value in place.
JsonNode memberSlot(JsonNode object, std::string_view key);
void makeObject(JsonNode slot);
void makeArray(JsonNode slot);
JsonNode appendSlot(JsonNode array);

void assignString(JsonNode slot, std::string_view value);
void assignBool(JsonNode slot, bool value);
void assignInt64(JsonNode slot, std::int64_t value);
void assignDouble(JsonNode slot, double value);  // EncodingError when not finite

class JsonOutput {
 public:
  JsonOutput();
  ~JsonOutput();
  JsonOutput(const JsonOutput&) = delete;
  JsonOutput& operator=(const JsonOutput&) = delete;

  JsonNode root();
  // Compact text; EncodingError when a string is not valid UTF-8.
  std::string text() const;

 private:
  struct Tree;
  std::unique_ptr<Tree> tree_;
};

}  // namespace foundation::detail
