#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace widgetkit::host {

// A file the host is about to write: where it goes, and how to write its bytes to a path.
// `write` returns false when it could not write the file whole.
struct PendingFile {
  std::filesystem::path path;
  std::function<bool(const std::filesystem::path& path)> write;
};

// Why `path` could not be written as a file, or nullopt when it looks writable: its folder is
// an existing writable folder, or one that can be made inside one, and the path itself is no
// folder. Touches no file.
std::optional<std::string> unwritableReason(const std::filesystem::path& path);

// Writes every file or none. Each is first written to a hidden temporary file beside its place
// and only then renamed over it, so a file is never seen half-written; when any write fails,
// the temporary files and the folders made for them are removed and the message says which
// file failed. Returns nullopt on success.
std::optional<std::string> writeAllOrNone(const std::vector<PendingFile>& files);

// Writes `text` to `path` as the bytes given; false when that failed.
bool writeTextFile(const std::filesystem::path& path, const std::string& text);

}  // namespace widgetkit::host
