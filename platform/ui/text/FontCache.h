#pragma once

// Font discovery once per machine instead of once per process: the pinned font files are
// found through a fontconfig cache in a folder the program owns.

#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <optional>
#include <vector>

namespace ui {

// Where the font cache lives: $XDG_CACHE_HOME/pallowyn, else ~/.cache/pallowyn; none when
// neither is an absolute path.
std::optional<std::filesystem::path> fontCacheFolder();

// Adds exactly `files` (readable font files) to `config`, which has none yet, through a
// fontconfig cache under `cacheFolder`: a folder there holds a link to each file and is named
// by a fingerprint of the files (path, device, inode, size, modification time), so a changed
// or replaced font file makes a new folder and a new scan, never a stale answer. Fontconfig
// reads the folder's cache when it has one and writes it when it has not. False when that did
// not give exactly these files; then `config` must be thrown away and the files added one by
// one, which scans them again, only slower.
bool addFontsThroughCache(FcConfig* config, const std::vector<std::filesystem::path>& files,
                          const std::filesystem::path& cacheFolder);

}  // namespace ui
