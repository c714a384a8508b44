// Building JSON for the JSONEncoder on nlohmann's insertion-ordered document.

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/Encoding.h"
#include "foundation/detail/JsonDocumentWriter.h"

namespace foundation::detail {

// Only the innermost open container grows while it is open, so the pointers to the ones
// around it stay valid.
struct JsonDocumentWriter::Tree {
  nlohmann::ordered_json root;
  std::vector<nlohmann::ordered_json*> open;
  std::string pendingKey;

  // Where the next value goes: the root, the next element, or the member of the last key
  // (the same member again when a key repeats).
  nlohmann::ordered_json& slot() {
    if (open.empty()) return root;
    nlohmann::ordered_json& container = *open.back();
    if (container.is_array()) {
      container.push_back(nullptr);
      return container.back();
    }
    return container[pendingKey];
  }
  void start(nlohmann::ordered_json empty) {
    nlohmann::ordered_json& at = slot();
    at = std::move(empty);
    open.push_back(&at);
  }
};

JsonDocumentWriter::JsonDocumentWriter() : tree_(std::make_unique<Tree>()) {}
JsonDocumentWriter::~JsonDocumentWriter() = default;

void JsonDocumentWriter::startObject() {
  tree_->start(nlohmann::ordered_json::object());
}
void JsonDocumentWriter::key(std::string_view key) {
  tree_->pendingKey.assign(key);
}
void JsonDocumentWriter::endObject() {
  tree_->open.pop_back();
}
void JsonDocumentWriter::startArray() {
  tree_->start(nlohmann::ordered_json::array());
}
void JsonDocumentWriter::endArray() {
  tree_->open.pop_back();
}

void JsonDocumentWriter::string(std::string_view value) {
  tree_->slot() = std::string(value);
}
void JsonDocumentWriter::boolean(bool value) {
  tree_->slot() = value;
}
void JsonDocumentWriter::integer(std::int64_t value) {
  tree_->slot() = value;
}
void JsonDocumentWriter::real(double value) {
  if (!std::isfinite(value)) throw EncodingError("Unable to encode a non-finite number in JSON.");
  tree_->slot() = value;
}
void JsonDocumentWriter::null() {
  tree_->slot() = nullptr;
}

std::string JsonDocumentWriter::text() const {
  try {
    return tree_->root.dump();
  } catch (const nlohmann::json::type_error& error) {
    throw EncodingError(error.what());
  }
}

}  // namespace foundation::detail
