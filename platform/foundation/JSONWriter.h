#pragma once

#include <cstdint>
#include <string_view>

namespace foundation {

// Receives one JSON value as it is written, piece by piece and in order: inside an object every
// value follows its key, and every start is matched by its end. The encoding templates write
// through it, so one `encode` fills a document (JSONEncoder) or streams to an output.
// Implementations decide what an ill-formed text or a non-finite number becomes.
class JSONWriter {
 public:
  virtual ~JSONWriter() = default;

  virtual void startObject() = 0;
  virtual void key(std::string_view key) = 0;
  virtual void endObject() = 0;
  virtual void startArray() = 0;
  virtual void endArray() = 0;

  virtual void string(std::string_view value) = 0;
  virtual void boolean(bool value) = 0;
  virtual void integer(std::int64_t value) = 0;
  virtual void real(double value) = 0;
  virtual void null() = 0;
};

}  // namespace foundation
