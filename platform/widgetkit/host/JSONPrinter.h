#pragma once

#include <memory>
#include <ostream>

#include "foundation/JSONWriter.h"

namespace widgetkit::host {

// Prints one JSON document on `out` as it is written, through a buffer of its own, in the form
// the host's answers have always had: indented by two spaces, keys followed by ": "; texts in
// UTF-8 with only what JSON requires escaped (the quote, the backslash, \b \f \n \r \t, other
// control characters as \u00xx in lowercase hex; "/" and non-ASCII as they are), each
// ill-formed UTF-8 sequence as U+FFFD; numbers in their shortest form that reads back the
// same, non-finite ones as null. Writing must form one well-formed document.
class JSONPrinter final : public foundation::JSONWriter {
 public:
  explicit JSONPrinter(std::ostream& out);
  ~JSONPrinter() override;
  JSONPrinter(const JSONPrinter&) = delete;
  JSONPrinter& operator=(const JSONPrinter&) = delete;

  void startObject() override;
  void key(std::string_view key) override;
  void endObject() override;
  void startArray() override;
  void endArray() override;
  void string(std::string_view value) override;
  void boolean(bool value) override;
  void integer(std::int64_t value) override;
  void real(double value) override;
  void null() override;

  // Ends the document with a line break and hands everything to `out`.
  void finish();

 private:
  struct Output;
  std::unique_ptr<Output> output_;
};

}  // namespace widgetkit::host
