#include "foundation/TemporaryFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace foundation {

namespace {

constexpr std::size_t kBufferSize = 64 * 1024;

std::filesystem::path folderOf(const std::filesystem::path& path) {
  const std::filesystem::path folder = path.parent_path();
  return folder.empty() ? std::filesystem::path(".") : folder;
}

}  // namespace

TemporaryFile::TemporaryFile(std::filesystem::path target) : target_(std::move(target)) {
  // mkostemp opens with O_CREAT | O_EXCL: a name that exists in any form, a dangling link
  // included, is never opened but replaced by another random name.
  std::string pattern =
      (folderOf(target_) / ("." + target_.filename().string() + ".tmp-XXXXXX")).string();
  fd_ = mkostemp(pattern.data(), O_CLOEXEC);
  if (fd_ < 0) {
    failWithErrno();
    return;
  }
  path_ = std::move(pattern);
  // A file for anyone to read, as the files a program writes usually are, not mkstemp's
  // private mode.
  fchmod(fd_, 0644);
  buffer_.reserve(kBufferSize);
}

TemporaryFile::TemporaryFile(TemporaryFile&& other) noexcept
    : target_(std::move(other.target_)),
      path_(std::exchange(other.path_, {})),
      fd_(std::exchange(other.fd_, -1)),
      buffer_(std::move(other.buffer_)),
      reason_(std::move(other.reason_)) {}

TemporaryFile::~TemporaryFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!path_.empty()) ::unlink(path_.c_str());
}

std::string TemporaryFile::error() const {
  return "cannot write \"" + target_.string() + "\": " + reason_;
}

void TemporaryFile::failWithErrno() {
  fail(std::strerror(errno));
}

void TemporaryFile::fail(std::string reason) {
  if (reason_.empty()) reason_ = reason.empty() ? "failed" : std::move(reason);
}

bool TemporaryFile::writeOut(const char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd_, bytes, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      failWithErrno();
      return false;
    }
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

bool TemporaryFile::flushBuffer() {
  const bool written = writeOut(buffer_.data(), buffer_.size());
  buffer_.clear();
  return written;
}

bool TemporaryFile::write(const void* bytes, std::size_t size) {
  if (!ok() || fd_ < 0) return false;
  const char* data = static_cast<const char*>(bytes);
  if (buffer_.size() + size > kBufferSize && !flushBuffer()) return false;
  if (size >= kBufferSize) return writeOut(data, size);  // large pieces go straight out
  buffer_.insert(buffer_.end(), data, data + size);
  return true;
}

bool TemporaryFile::finish() {
  if (fd_ < 0) return ok();
  // No fsync: the rename alone makes readers see the old file or the whole new one, and these
  // are pictures and reports anyone can draw again, not data to keep through a power cut; the
  // flush cost a render tens of milliseconds on a busy disk.
  if (ok()) flushBuffer();
  if (::close(fd_) != 0) failWithErrno();
  fd_ = -1;
  return ok();
}

bool TemporaryFile::commit() {
  if (!finish() || path_.empty()) return false;
  if (std::rename(path_.c_str(), target_.c_str()) != 0) {
    failWithErrno();
    return false;
  }
  path_.clear();
  return true;
}

}  // namespace foundation
