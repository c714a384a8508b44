// Building JSON for the encoding templates on nlohmann's insertion-ordered document.

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

#include "foundation/Encoding.h"

namespace foundation::detail {
namespace {

// The slot must point at a live ordered_json; the cast cannot check it.
nlohmann::ordered_json& at(JsonNode node) {
  return *static_cast<nlohmann::ordered_json*>(node.slot);
}

}  // namespace

struct JsonOutput::Tree {
  nlohmann::ordered_json root;
};

JsonOutput::JsonOutput() : tree_(std::make_unique<Tree>()) {}
JsonOutput::~JsonOutput() = default;

JsonNode JsonOutput::root() {
  return JsonNode{&tree_->root};
}

// dump throws a type_error for a string that is not valid UTF-8; callers see it as an
// EncodingError.
std::string JsonOutput::text() const {
  try {
    return tree_->root.dump();
  } catch (const nlohmann::json::type_error& error) {
    throw EncodingError(error.what());
  }
}

// An object already in the slot keeps its members, whereas makeArray always starts empty.
void makeObject(JsonNode slot) {
  if (!at(slot).is_object()) at(slot) = nlohmann::ordered_json::object();
}

void makeArray(JsonNode slot) {
  at(slot) = nlohmann::ordered_json::array();
}

// A repeated key yields the same slot again. ordered_json keeps members in a vector, so adding a
// new key can move the others and invalidate slots taken earlier.
JsonNode memberSlot(JsonNode object, std::string_view key) {
  makeObject(object);
  return JsonNode{&at(object)[std::string(key)]};
}

// Elements live in a vector that grows: a slot is only used before the next append.
JsonNode appendSlot(JsonNode array) {
  auto& elements = at(array);
  elements.push_back(nullptr);
  return JsonNode{&elements.back()};
}

void assignString(JsonNode slot, std::string_view value) {
  at(slot) = std::string(value);
}
void assignBool(JsonNode slot, bool value) {
  at(slot) = value;
}
void assignInt64(JsonNode slot, std::int64_t value) {
  at(slot) = value;
}

void assignDouble(JsonNode slot, double value) {
  // dump would silently write NaN or infinity as null.
  if (!std::isfinite(value)) throw EncodingError("Unable to encode a non-finite number in JSON.");
  at(slot) = value;
}

}  // namespace foundation::detail
