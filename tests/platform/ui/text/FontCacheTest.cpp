/*
 * Checks that a FontLibrary given a cache folder finds the same faces as one built without a
 * cache, whether that folder is new, already filled, damaged or not a folder at all. Faces are
 * compared through text widths: widths() measures a fixed set of texts, and withoutCache()
 * supplies the result that the cached libraries must equal. The later tests swap a font file under
 * an unchanged path and derive the cache folder from the environment.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/ScopedEnvironment.h"
#include "support/TemporaryDirectory.h"
#include "text/FontCache.h"
#include "text/FontLibrary.h"
#include "text/PangoTextMeasurer.h"

namespace ui {
namespace {

namespace fs = std::filesystem;

// Widths of texts in every design and in the scripts each fallback face covers: a face found
// differently, or not at all, changes at least one.
std::vector<double> widths(const FontLibrary& fonts) {
  const PangoTextMeasurer measurer(fonts);
  std::vector<double> found;
  for (Font::Design design : {Font::Design::default_, Font::Design::rounded, Font::Design::serif,
                              Font::Design::monospaced})
    for (Font::Weight weight : {Font::Weight::light, Font::Weight::regular, Font::Weight::bold})
      for (const char* text : {"Laundry", "مرحبا", "שלום", "掃除", "🧹✨"})
        found.push_back(measurer.measure({text, {design, weight, 17, 22}}).size.width);
  return found;
}

// Measured on the first call and kept for the rest of the run, as the static is initialised once.
// Passing nullopt for the folder keeps this baseline independent of the caches under test.
const std::vector<double>& withoutCache() {
  static const std::vector<double> measured =
      widths(FontLibrary(FontLibrary::standardFiles(), std::nullopt));
  return measured;
}

// A folder that cannot be opened gives an empty list instead of an exception, because the iterator
// gets an error code. Callers that take front() therefore rely on the entry being there.
std::vector<fs::path> entriesNamed(const fs::path& folder, const std::string& prefix) {
  std::vector<fs::path> found;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error))
    if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
  return found;
}

TEST(font_cache, the_first_library_writes_it_and_the_next_finds_the_same_fonts_in_it) {
  testsupport::TemporaryDirectory cache;
  EXPECT_EQ(widths(FontLibrary(FontLibrary::standardFiles(), cache.path())), withoutCache());
  // An ASSERT, because front() on an empty vector in the next step would be undefined.
  ASSERT_EQ(entriesNamed(cache.path(), "fonts-").size(), 1u);
  const fs::path links = entriesNamed(cache.path(), "fonts-").front();
  EXPECT_EQ(entriesNamed(links, "").size(), FontLibrary::standardFiles().size());
  EXPECT_EQ(entriesNamed(cache.path() / "fontconfig", "").size() > 0, true);
  // Opens the folder that the temporary library above has filled, so this one starts from an
  // existing cache.
  const FontLibrary cached(FontLibrary::standardFiles(), cache.path());
  EXPECT_TRUE(cached.missingFiles().empty());
  EXPECT_EQ(widths(cached), withoutCache());
}

TEST(font_cache, a_damaged_or_unusable_cache_gives_the_same_fonts) {
  struct Case {
    const char* name;
    // Lambdas without captures convert to this plain function pointer, so each row can carry its
    // own way to damage the cache.
    void (*damage)(const fs::path& cache);
  };
  const Case cases[] = {
      {"a link points at another font",
       [](const fs::path& cache) {
         // The old link has to go first: create_symlink fails when its path already exists.
         const fs::path link = entriesNamed(entriesNamed(cache, "fonts-").front(), "003-").front();
         fs::remove(link);
         fs::create_symlink("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf", link);
       }},
      {"a file was added beside the links",
       [](const fs::path& cache) {
         // The extra file is a real font, so a library that took in whatever lies in the folder
         // would gain a face.
         fs::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf",
                       entriesNamed(cache, "fonts-").front() / "999-Extra.ttf");
       }},
      {"fontconfig's cache is garbage",
       [](const fs::path& cache) {
         for (const fs::path& file : entriesNamed(cache / "fontconfig", ""))
           std::ofstream(file, std::ios::trunc) << "not a cache";
       }},
      {"the cache folder is a file",
       [](const fs::path& cache) {
         fs::remove_all(cache);
         std::ofstream(cache) << "not a folder";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TemporaryDirectory folder;
    // A subfolder, so that a case can put a plain file in its place while the temporary parent
    // stays.
    const fs::path cache = folder.path() / "cache";
    { const FontLibrary first(FontLibrary::standardFiles(), cache); }
    // The first library is already destroyed here, so the widths below come from one that opens
    // the damaged cache.
    c.damage(cache);
    EXPECT_EQ(widths(FontLibrary(FontLibrary::standardFiles(), cache)), withoutCache());
  }
}

TEST(font_cache, a_changed_font_file_is_scanned_anew) {
  testsupport::TemporaryDirectory folder;
  const fs::path font = folder.path() / "Face.ttf", cache = folder.path() / "cache";
  fs::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", font);
  // With one font in the library, the width of "Laundry" depends on that file alone.
  const PangoTextMeasurer sans{FontLibrary({font}, cache)};
  const double sansWidth = sans.measure({"Laundry", {}}).size.width;
  // The same name now holds another face: a cache that still answered with the old one would
  // measure the old width.
  fs::remove(font);
  // Without an overwrite option copy_file fails on an existing target, hence the remove before it.
  fs::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", font);
  const PangoTextMeasurer mono{FontLibrary({font}, cache)};
  EXPECT_NE(mono.measure({"Laundry", {}}).size.width, sansWidth);
  // A different width alone could come from any wrong face, so it must also equal that of a
  // library without a cache.
  EXPECT_EQ(
      mono.measure({"Laundry", {}}).size.width,
      PangoTextMeasurer(FontLibrary({font}, std::nullopt)).measure({"Laundry", {}}).size.width);
  // The changed file led to a second "fonts-" entry beside the first, which is still there.
  EXPECT_EQ(entriesNamed(cache, "fonts-").size(), 2u);
}

TEST(font_cache, lives_in_the_users_cache_folder_when_that_is_an_absolute_path) {
  struct Case {
    std::optional<std::string> xdgCacheHome, home;
    std::optional<fs::path> folder;
  };
  // An absolute XDG_CACHE_HOME wins over HOME. A relative one is passed over, so "relative/cache"
  // with "/home/me" ends under /home/me/.cache; with no absolute path in either variable there is
  // no folder.
  const Case cases[] = {
      {"/var/cache/me", "/home/me", "/var/cache/me/pallowyn"},
      {std::nullopt, "/home/me", "/home/me/.cache/pallowyn"},
      {"relative/cache", "/home/me", "/home/me/.cache/pallowyn"},
      {"", "relative/home", std::nullopt},
      {std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xdgCacheHome.value_or("(unset)") + ", " + c.home.value_or("(unset)"));
    const testsupport::ScopedEnvironment xdg("XDG_CACHE_HOME", c.xdgCacheHome);
    const testsupport::ScopedEnvironment home("HOME", c.home);
    EXPECT_EQ(fontCacheFolder(), c.folder);
  }
}

}  // namespace
}  // namespace ui
