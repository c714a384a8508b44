#pragma once

// The JSONEncoder's writer: builds a document from what is written, then prints it compact.
// Keeps the JSON library's headers out of every file that encodes.

#include <memory>
#include <string>

#include "foundation/JSONWriter.h"

namespace foundation::detail {

class JsonDocumentWriter final : public JSONWriter {
 public:
  JsonDocumentWriter();
  ~JsonDocumentWriter() override;
  JsonDocumentWriter(const JsonDocumentWriter&) = delete;
  JsonDocumentWriter& operator=(const JsonDocumentWriter&) = delete;

  void startObject() override;
  void key(std::string_view key) override;
  void endObject() override;
  void startArray() override;
  void endArray() override;
  void string(std::string_view value) override;
  void boolean(bool value) override;
  void integer(std::int64_t value) override;
  void real(double value) override;  // EncodingError when not finite
  void null() override;

  // Compact text; EncodingError when a string is not valid UTF-8.
  std::string text() const;

 private:
  struct Tree;
  std::unique_ptr<Tree> tree_;
};

}  // namespace foundation::detail
