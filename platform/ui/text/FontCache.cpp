#include "text/FontCache.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <system_error>

namespace ui {
namespace {

namespace fs = std::filesystem;

class Fingerprint {
 public:
  void add(const void* bytes, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
      hash_ ^= static_cast<const unsigned char*>(bytes)[i];
      hash_ *= 0x100000001b3u;  // FNV-1a
    }
  }
  template <typename T>
  void add(T value) {
    add(&value, sizeof value);
  }
  std::string hex() const {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash_));
    return text;
  }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325u;
};

// Empty when a file cannot be described.
std::string fingerprintOf(const std::vector<fs::path>& files) {
  Fingerprint fingerprint;
  for (const fs::path& file : files) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) return {};
    fingerprint.add(file.native().data(), file.native().size() + 1);
    fingerprint.add(status.st_dev);
    fingerprint.add(status.st_ino);
    fingerprint.add(status.st_size);
    fingerprint.add(status.st_mtim.tv_sec);
    fingerprint.add(status.st_mtim.tv_nsec);
  }
  return fingerprint.hex();
}

// The link names, numbered so that fontconfig, which scans a folder in name order, sees the
// files in the order given, and two files of one name in different folders stay apart.
fs::path linkName(std::size_t index, const fs::path& file) {
  char number[8];
  std::snprintf(number, sizeof number, "%03zu-", index);
  return number + file.filename().string();
}

// The folder holds exactly one link to each file, under its name, and nothing else, and it is
// our own folder, not a link to one.
bool holdsExactly(const fs::path& folder, const std::vector<fs::path>& files) {
  struct stat status {};
  if (::lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) ||
      status.st_uid != ::geteuid())
    return false;
  std::error_code error;
  std::size_t entries = 0;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    ++entries;
  if (error || entries != files.size()) return false;
  for (std::size_t index = 0; index < files.size(); ++index) {
    const fs::path link = folder / linkName(index, files[index]);
    if (fs::read_symlink(link, error) != files[index] || error) return false;
  }
  return true;
}

// Makes the folder of links whole under a temporary name and renames it into place, so no
// process ever sees it half made; when another process made it first, its folder is used.
bool makeLinkFolder(const fs::path& folder, const std::vector<fs::path>& files) {
  std::error_code error;
  fs::create_directories(folder.parent_path(), error);
  std::string pattern = (folder.parent_path() / ("." + folder.filename().string() + "-XXXXXX"));
  if (!::mkdtemp(pattern.data())) return false;
  const fs::path made = pattern;
  bool linked = true;
  for (std::size_t index = 0; index < files.size() && linked; ++index)
    linked = ::symlink(files[index].c_str(), (made / linkName(index, files[index])).c_str()) == 0;
  if (!linked || ::rename(made.c_str(), folder.c_str()) != 0) fs::remove_all(made, error);
  return holdsExactly(folder, files);
}

std::string xmlEscaped(const std::string& text) {
  std::string escaped;
  for (char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

// The application fonts of `config` come from exactly the links of `folder`.
bool fontsAreTheLinks(FcConfig* config, const fs::path& folder,
                      const std::vector<fs::path>& files) {
  std::set<std::string> expected, found;
  for (std::size_t index = 0; index < files.size(); ++index)
    expected.insert((folder / linkName(index, files[index])).string());
  const FcFontSet* fonts = FcConfigGetFonts(config, FcSetApplication);
  if (!fonts) return files.empty();
  for (int i = 0; i < fonts->nfont; ++i) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch) return false;
    found.insert(reinterpret_cast<const char*>(file));
  }
  return found == expected;
}

}  // namespace

std::optional<fs::path> fontCacheFolder() {
  auto absolute = [](const char* variable) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : nullptr;
  };
  if (const char* cache = absolute("XDG_CACHE_HOME")) return fs::path(cache) / "pallowyn";
  if (const char* home = absolute("HOME")) return fs::path(home) / ".cache" / "pallowyn";
  return std::nullopt;
}

bool addFontsThroughCache(FcConfig* config, const std::vector<fs::path>& files,
                          const fs::path& cacheFolder) {
  if (files.empty()) return false;
  const std::string fingerprint = fingerprintOf(files);
  if (fingerprint.empty()) return false;
  const fs::path links = cacheFolder / ("fonts-" + fingerprint);
  if (!holdsExactly(links, files) && !makeLinkFolder(links, files)) return false;

  const std::string settings = "<?xml version=\"1.0\"?><fontconfig><cachedir>" +
                               xmlEscaped((cacheFolder / "fontconfig").string()) +
                               "</cachedir></fontconfig>";
  if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(settings.c_str()),
                                      FcFalse) ||
      !FcConfigAppFontAddDir(config, reinterpret_cast<const FcChar8*>(links.c_str())))
    return false;
  return fontsAreTheLinks(config, links, files);
}

}  // namespace ui
