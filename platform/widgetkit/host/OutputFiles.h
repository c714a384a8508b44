#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/TemporaryFile.h"

namespace widgetkit::host {

// A file the host is about to write: where it goes, and how to write its bytes into the
// temporary file that stands in for it. `write` returns false when it could not write the file
// whole, after recording why in the file (foundation::TemporaryFile::fail) unless the file
// failed itself.
struct PendingFile {
  std::filesystem::path path;
  std::function<bool(foundation::TemporaryFile& file)> write;
};

// Why `path` could not be written as a file, or nullopt when it looks writable: its folder is
// an existing writable folder, or one that can be made inside one, and the path itself is no
// folder. Touches no file.
std::optional<std::string> unwritableReason(const std::filesystem::path& path);

// Writes every file or none. Each is first written to a new temporary file beside its place
// (foundation::TemporaryFile: created exclusively, so never through a link or a special file
// someone put there), and only when all are written are they renamed over their places, so a
// file is never seen half-written; when any write fails, the temporary files and the folders
// made for them are removed and the message says which file failed and why. Returns nullopt
// on success.
std::optional<std::string> writeAllOrNone(const std::vector<PendingFile>& files);

// Writes `text` into `file` as the bytes given; false when that failed.
bool writeTextFile(foundation::TemporaryFile& file, const std::string& text);

}  // namespace widgetkit::host
