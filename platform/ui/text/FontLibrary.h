#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace ui {

// The faces text is shaped and drawn with: exactly the given font files, and no other font of
// the system, so a text measures and looks the same on every machine that has the files.
// Measuring and drawing a text must use the same library (or two made from the same files).
//
// Copies share one font set, which is never changed after construction. A library is for one
// thread at a time: the font set caches loaded faces as it is used.
class FontLibrary {
 public:
  // The stand-ins for the platform's faces, from Debian's font packages: Inter for the default
  // design, Quicksand for the rounded one, DejaVu for serif and monospaced text and for
  // scripts the others lack (Arabic, Hebrew), Droid Sans Fallback for Chinese, Japanese and
  // Korean, and Noto Color Emoji.
  static FontLibrary standard();
  static std::vector<std::filesystem::path> standardFiles();

  // Files that cannot be read are left out and listed in missingFiles(). The files are found
  // through a font cache in `cacheFolder` (by default fontCacheFolder(): $XDG_CACHE_HOME/pallowyn
  // or ~/.cache/pallowyn), written by the first process that needs it; without one (none
  // given, or it cannot be read or written) they are scanned anew, with the same result.
  explicit FontLibrary(const std::vector<std::filesystem::path>& files);
  FontLibrary(const std::vector<std::filesystem::path>& files,
              const std::optional<std::filesystem::path>& cacheFolder);

  const std::vector<std::filesystem::path>& missingFiles() const;

  struct Fonts;  // the font set; seen only by the Pango and Cairo code
  const Fonts& fonts() const { return *fonts_; }

 private:
  std::shared_ptr<const Fonts> fonts_;
};

}  // namespace ui
