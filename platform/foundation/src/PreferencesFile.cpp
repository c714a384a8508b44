/*
 * Locates the property list file of a suite and reads it into a dictionary. The path is built from
 * the environment or the user's home directory; reading loads the whole file into memory, runs the
 * guard for its format and only then hands the bytes to the binary reader or libplist. A missing,
 * oversized, rejected or unparsable file gives an empty dictionary, so callers cannot tell it from
 * an empty one.
 */
#include "PreferencesFile.h"

#include <fcntl.h>
#include <plist/plist.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "BinaryPlistReader.h"
#include "PlistConversion.h"
#include "PlistGuards.h"

namespace foundation::preferences {
namespace {

constexpr std::size_t kMaxFileSize = 64 * 1024 * 1024;

// A variable set to the empty string counts as unset.
std::optional<std::string> environment(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return std::nullopt;
  return std::string(value);
}

std::optional<std::filesystem::path> homeDirectory() {
  if (auto home = environment("HOME")) return std::filesystem::path(*home);
  const passwd* user = getpwuid(getuid());
  if (user && user->pw_dir && *user->pw_dir) return std::filesystem::path(user->pw_dir);
  return std::nullopt;
}

// A file's bytes, read into memory that is not cleared first (the read fills it).
struct FileContents {
  std::unique_ptr<char[]> bytes;
  std::size_t size = 0;

  std::string_view view() const { return {bytes.get(), size}; }
};

// The checks run on the open descriptor rather than the path, so they describe the very file that
// is then read.
std::optional<FileContents> readRegularFile(const std::filesystem::path& file) {
  // Non-blocking, so that a FIFO in the file's place cannot stall the open.
  const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (descriptor < 0) return std::nullopt;
  const std::unique_ptr<int, void (*)(int*)> closer(new int(descriptor), [](int* fd) {
    ::close(*fd);
    delete fd;
  });
  struct stat status {};
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) ||
      std::size_t(status.st_size) > kMaxFileSize) {
    return std::nullopt;
  }
  // For 100 bytes the buffer holds 101: a full buffer means the file grew after fstat, and its
  // contents are dropped.
  const std::size_t capacity = static_cast<std::size_t>(status.st_size) + 1;  // +1: growth
  FileContents contents{std::make_unique_for_overwrite<char[]>(capacity)};
  // A read may return fewer bytes than asked for, so the loop runs until the end of the file or a
  // full buffer.
  while (contents.size < capacity) {
    const ssize_t got =
        ::read(descriptor, contents.bytes.get() + contents.size, capacity - contents.size);
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    contents.size += std::size_t(got);
  }
  if (contents.size == capacity) return std::nullopt;  // grew while being read
  return contents;
}

}  // namespace

std::optional<std::filesystem::path> groupContainer(std::string_view suiteName) {
  // This override is taken as the container itself; the suite name is not appended.
  if (auto container = environment("PALLOWYN_GROUP_CONTAINER")) {
    return std::filesystem::path(*container);
  }
  std::filesystem::path dataHome;
  // A relative XDG_DATA_HOME is ignored, and the home directory is used instead.
  if (auto xdg = environment("XDG_DATA_HOME"); xdg && xdg->front() == '/') {
    dataHome = *xdg;
  } else if (auto home = homeDirectory()) {
    dataHome = *home / ".local" / "share";
  } else {
    return std::nullopt;
  }
  return dataHome / "pallowyn" / "group-containers" / std::string(suiteName);
}

std::optional<std::filesystem::path> fileOf(std::string_view suiteName) {
  auto container = groupContainer(suiteName);
  if (!container) return std::nullopt;
  // Joined as one text: each path append would split the path again.
  return container->native() + "/Library/Preferences/" + std::string(suiteName) + ".plist";
}

PropertyList::Dictionary parse(std::string_view contents) {
  // Also keeps the size within the 32 bits that plist_from_xml takes below.
  if (contents.size() > kMaxFileSize) return {};
  if (contents.starts_with("bplist")) {
    if (!plistguard::binaryIsSafe(contents)) return {};
    return binaryplist::readDictionary(contents);
  }
  // Must come before libplist, which recurses once per nesting level and could overflow the stack
  // on a deep file.
  if (!plistguard::xmlIsSafe(contents)) return {};
  plist_t root = nullptr;
  plist_from_xml(contents.data(), uint32_t(contents.size()), &root);
  if (!root) return {};
  const std::unique_ptr<void, decltype(&plist_free)> owned(root, &plist_free);
  if (plist_get_node_type(root) != PLIST_DICT) return {};
  // libplist misreads a few XML integers: the file's own text gives those, and libplist the rest.
  const std::optional<plistraw::XmlRawValues> raw = plistraw::xmlRawValues(contents);
  // The root was checked to be a dictionary, so std::get finds that alternative. The raw values
  // view the contents, which must stay alive through this call.
  return std::get<PropertyList::Dictionary>(
      propertyListOf(root, raw ? &*raw : nullptr, raw ? raw->root() : plistraw::kNone).value);
}

PropertyList::Dictionary read(const std::filesystem::path& file) {
  const auto contents = readRegularFile(file);
  if (!contents) return {};
  return parse(contents->view());
}

}  // namespace foundation::preferences
