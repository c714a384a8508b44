#include "widgetkit/host/OutputFiles.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace widgetkit::host {

namespace fs = std::filesystem;

namespace {

fs::path folderOf(const fs::path& path) {
  const fs::path folder = path.parent_path();
  return folder.empty() ? fs::path(".") : folder;
}

// The folder itself when it exists, else its nearest existing ancestor.
fs::path nearestExisting(fs::path folder) {
  std::error_code error;
  while (!fs::exists(folder, error)) {
    fs::path parent = folder.parent_path();
    if (parent.empty()) return ".";
    if (parent == folder) return folder;
    folder = std::move(parent);
  }
  return folder;
}

// The folders between `folder` and its nearest existing ancestor, outermost first.
std::vector<fs::path> missingFolders(const fs::path& folder) {
  std::vector<fs::path> missing;
  std::error_code error;
  for (fs::path f = folder; !fs::exists(f, error) && f != f.parent_path() && !f.empty();
       f = f.parent_path())
    missing.push_back(f);
  std::reverse(missing.begin(), missing.end());
  return missing;
}

std::string quoted(const fs::path& path) {
  return "\"" + path.string() + "\"";
}

}  // namespace

std::optional<std::string> unwritableReason(const fs::path& path) {
  std::error_code error;
  if (fs::is_directory(path, error)) return quoted(path) + " is a folder, not a file";
  const fs::path ancestor = nearestExisting(folderOf(path));
  if (!fs::is_directory(ancestor, error)) return quoted(ancestor) + " is not a folder";
  if (::access(ancestor.c_str(), W_OK | X_OK) != 0)
    return "cannot write in the folder " + quoted(ancestor) + ": " + std::strerror(errno);
  return std::nullopt;
}

std::optional<std::string> writeAllOrNone(const std::vector<PendingFile>& files) {
  std::vector<fs::path> madeFolders;
  // Destroying a temporary file that was never committed removes it.
  std::vector<foundation::TemporaryFile> temporaries;
  temporaries.reserve(files.size());
  auto undo = [&](std::string message) {
    temporaries.clear();
    std::error_code ignored;
    for (auto folder = madeFolders.rbegin(); folder != madeFolders.rend(); ++folder)
      fs::remove(*folder, ignored);  // only removes a folder that is still empty
    return std::optional<std::string>(std::move(message));
  };

  for (const PendingFile& file : files) {
    if (std::optional<std::string> reason = unwritableReason(file.path))
      return undo("cannot write " + quoted(file.path) + ": " + *reason);
    for (const fs::path& folder : missingFolders(folderOf(file.path))) {
      std::error_code error;
      if (!fs::create_directory(folder, error))
        return undo("cannot make the folder " + quoted(folder) + ": " + error.message());
      madeFolders.push_back(folder);
    }
    foundation::TemporaryFile& temporary = temporaries.emplace_back(file.path);
    if (!temporary.ok() || !file.write(temporary) || !temporary.finish()) {
      temporary.fail("failed");  // a writer that gave no reason
      return undo(temporary.error());
    }
  }

  for (std::size_t index = 0; index < temporaries.size(); ++index) {
    if (!temporaries[index].commit()) {
      // The files before this one are in place already; the rest are removed unwritten.
      std::string message = temporaries[index].error();
      temporaries.clear();
      return message;
    }
  }
  return std::nullopt;
}

bool writeTextFile(foundation::TemporaryFile& file, const std::string& text) {
  return file.write(text);
}

}  // namespace widgetkit::host
