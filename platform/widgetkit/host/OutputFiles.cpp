#include "widgetkit/host/OutputFiles.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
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
    return "cannot write in the folder " + quoted(ancestor);
  return std::nullopt;
}

std::optional<std::string> writeAllOrNone(const std::vector<PendingFile>& files) {
  std::vector<fs::path> madeFolders;
  std::vector<fs::path> temporaries;
  std::error_code ignored;
  auto undo = [&](std::string message) {
    for (const fs::path& temporary : temporaries) fs::remove(temporary, ignored);
    for (auto folder = madeFolders.rbegin(); folder != madeFolders.rend(); ++folder)
      fs::remove(*folder, ignored);  // only removes a folder that is still empty
    return std::optional<std::string>(std::move(message));
  };

  for (std::size_t index = 0; index < files.size(); ++index) {
    const PendingFile& file = files[index];
    if (std::optional<std::string> reason = unwritableReason(file.path))
      return undo("cannot write " + quoted(file.path) + ": " + *reason);
    for (const fs::path& folder : missingFolders(folderOf(file.path))) {
      std::error_code error;
      if (!fs::create_directory(folder, error))
        return undo("cannot make the folder " + quoted(folder) + ": " + error.message());
      madeFolders.push_back(folder);
    }
    const fs::path temporary =
        folderOf(file.path) / ("." + file.path.filename().string() + ".partial-" +
                               std::to_string(::getpid()) + "-" + std::to_string(index));
    temporaries.push_back(temporary);
    if (!file.write(temporary) || !fs::is_regular_file(temporary, ignored))
      return undo("cannot write " + quoted(file.path));
  }

  for (std::size_t index = 0; index < files.size(); ++index) {
    std::error_code error;
    fs::rename(temporaries[index], files[index].path, error);
    if (error) {
      // The files before this one are in place already; the rest are not written.
      for (std::size_t rest = index; rest < temporaries.size(); ++rest)
        fs::remove(temporaries[rest], ignored);
      return "cannot write " + quoted(files[index].path) + ": " + error.message();
    }
  }
  return std::nullopt;
}

bool writeTextFile(const fs::path& path, const std::string& text) {
  std::ofstream stream(path, std::ios::binary | std::ios::trunc);
  stream << text;
  stream.close();
  return static_cast<bool>(stream);
}

}  // namespace widgetkit::host
