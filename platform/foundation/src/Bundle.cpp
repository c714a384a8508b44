/*
 * Finds localized texts by key in one strings table and puts an integer into such a text. The
 * table is read once, when a Bundle is constructed, and later lookups only search it. A table file
 * that is absent, too large or unreadable leaves the table empty, so each lookup then returns its
 * own key.
 */
#include "foundation/Bundle.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include "StringsFile.h"
#include "foundation/String.h"

namespace foundation {
namespace {

constexpr std::size_t kMaxTableSize = 16 * 1024 * 1024;

std::filesystem::path mainResourcePath() {
  // A non-empty setting wins outright: whether the directory exists is not checked here.
  if (const char* resources = std::getenv("PALLOWYN_BUNDLE_RESOURCES"); resources && *resources) {
    return resources;
  }
  std::error_code error;
  const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    auto besideExecutable = executable.parent_path() / "Resources";
    if (std::filesystem::is_directory(besideExecutable, error)) return besideExecutable;
  }
  return PALLOWYN_SOURCE_RESOURCES;
}

strings::Table readTable(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return {};
  const auto size = std::filesystem::file_size(file, error);
  // The error is tested first, as the size means nothing after a failure.
  if (error || size > kMaxTableSize) return {};
  std::ifstream stream(file, std::ios::binary);
  const std::string contents{std::istreambuf_iterator<char>(stream), {}};
  if (!stream && !stream.eof()) return {};
  return strings::parse(contents).value_or(strings::Table{});
}

}  // namespace

Bundle Bundle::main() {
  return Bundle(mainResourcePath());
}

Bundle::Bundle(std::filesystem::path resourcePath)
    : resourcePath_(std::move(resourcePath)),
      table_(readTable(resourcePath_ / "en.lproj" / "Localizable.strings")) {}

std::string Bundle::localizedString(std::string_view key) const {
  const auto found = table_.find(key);
  return found == table_.end() ? std::string(key) : found->second;
}

// Reads left to right, taking "%%" as a pair: with 5, "%lld%%" gives "5%" but "%%lld" gives
// "%lld". Other text is copied unchanged.
std::string localizedFormat(std::string_view format, std::int64_t argument) {
  std::string out;
  for (std::size_t at = 0; at < format.size();) {
    const std::string_view rest = format.substr(at);
    if (rest.starts_with("%%")) {
      out.push_back('%');
      at += 2;
    } else if (rest.starts_with("%lld")) {
      out += decimalText(argument);
      at += 4;
    } else {
      out.push_back(format[at++]);
    }
  }
  return out;
}

}  // namespace foundation
