#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

// A file being written in place of `target`: a new file beside it under a fresh hidden name,
// created exclusively, so it is never an existing file, link, FIFO or device that someone
// planted at a name we would use. commit() renames it over the target, so readers see the old
// file or the whole new one; a file never committed is removed when this is destroyed.
//
// Writes are buffered; the first failure is kept, and later writes and commit() do nothing.
class TemporaryFile {
 public:
  explicit TemporaryFile(std::filesystem::path target);
  ~TemporaryFile();
  TemporaryFile(TemporaryFile&& other) noexcept;
  TemporaryFile& operator=(TemporaryFile&&) = delete;
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  bool ok() const { return reason_.empty(); }
  // Why the file could not be written: the system's error text, or the text given to fail().
  const std::string& reason() const { return reason_; }
  // "cannot write "<target>": <reason>".
  std::string error() const;

  bool write(const void* bytes, std::size_t size);
  bool write(std::string_view bytes) { return write(bytes.data(), bytes.size()); }
  // Records a failure of the producer of the bytes; the file will not be committed.
  void fail(std::string reason);

  // Writes out the buffer and closes the file, leaving it under its temporary name; commit()
  // does this itself when it has not been done.
  bool finish();
  // Renames the finished file over the target.
  bool commit();

 private:
  bool writeOut(const char* bytes, std::size_t size);
  bool flushBuffer();
  void failWithErrno();

  std::filesystem::path target_;
  std::filesystem::path path_;  // empty once committed or when it was never made
  int fd_ = -1;
  std::vector<char> buffer_;
  std::string reason_;
};

}  // namespace foundation
