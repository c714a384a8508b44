/*
 * Checks on the real file system that writeAllOrNone puts a group of files in place together or
 * leaves the folders as they were. Each PendingFile pairs a target path with a function that fills
 * a temporary file and returns false when it fails. An empty result means success; otherwise it
 * holds the failure message. Listing the folders afterwards reveals temporary files left behind.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/FileText.h"
#include "support/TemporaryDirectory.h"
#include "widgetkit/host/OutputFiles.h"

namespace {

namespace fs = std::filesystem;
using testsupport::fileText;
using widgetkit::host::PendingFile;
using widgetkit::host::writeAllOrNone;

// Lists one level only, names that start with a dot included. The names are sorted because
// directory_iterator gives them in no specified order.
std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The lambda holds its own copy of the text because it runs later, inside writeAllOrNone, when the
// parameter is gone.
PendingFile textFile(const fs::path& path, std::string text) {
  return {path, [text](foundation::TemporaryFile& file) {
            return widgetkit::host::writeTextFile(file, text);
          }};
}

// Fails midway: bytes are already written when fail is given the reason, which then follows the
// path in the message.
PendingFile failingFile(const fs::path& path) {
  return {path, [](foundation::TemporaryFile& file) {
            file.write("half a picture");
            file.fail("drawing failed");
            return false;
          }};
}

// The names a render's files were once written under before they were renamed into place:
// a hidden name that anyone could tell from the process id and the file's place in the request.
std::vector<fs::path> predictableTemporaryNames(const fs::path& folder,
                                                const std::vector<std::string>& files) {
  std::vector<fs::path> names;
  for (const std::string& file : files)
    for (int index = 0; index < 4; ++index)
      names.push_back(folder / ("." + file + ".partial-" + std::to_string(::getpid()) + "-" +
                                std::to_string(index)));
  return names;
}

TEST(OutputFiles, WritesEveryFileWholeAndLeavesNothingElse) {
  testsupport::TemporaryDirectory folder;
  const fs::path tree = folder.path() / "trees" / "tree.json";
  ASSERT_EQ(writeAllOrNone({textFile(folder.path() / "a.json", "{}"), textFile(tree, "[1]")}),
            std::nullopt);
  EXPECT_EQ(fileText(folder.path() / "a.json"), "{}");
  EXPECT_EQ(fileText(tree), "[1]");
  EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"a.json", "trees"}));
  EXPECT_EQ(namesIn(tree.parent_path()), std::vector<std::string>{"tree.json"});
}

TEST(OutputFiles, AFailedFileLeavesNoFileAndNoFolderMadeForIt) {
  testsupport::TemporaryDirectory folder;
  const fs::path old = folder.path() / "a.json";
  std::ofstream(old) << "the old file";
  // The good file comes first in the list, so replacing files one at a time would already have
  // changed a.json.
  const std::optional<std::string> failure =
      writeAllOrNone({textFile(old, "new"), failingFile(folder.path() / "made" / "for" / "b.png")});
  ASSERT_TRUE(failure);
  EXPECT_NE(failure->find("b.png\": drawing failed"), std::string::npos) << *failure;
  EXPECT_EQ(fileText(old), "the old file");
  EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"a.json"});
}

TEST(OutputFiles, AFileThatCannotBeWrittenSaysTheSystemsReason) {
  testsupport::TemporaryDirectory folder;
  const fs::path locked = folder.path() / "locked";
  fs::create_directory(locked);
  // Without write permission on the folder no entry can be created in it, which gives EACCES to
  // users other than root.
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
  const bool root = ::geteuid() == 0;  // root writes in any folder, whatever its permissions
  struct Case {
    fs::path path;
    int error;
  };
  // Neither user can create a file in /proc, but root passes the permission check and gets ENOENT
  // instead.
  std::vector<Case> cases{{"/proc/x.png", root ? ENOENT : EACCES}};
  if (!root) cases.push_back({locked / "x.json", EACCES});
  for (const Case& c : cases) {
    const std::optional<std::string> failure = writeAllOrNone({textFile(c.path, "{}")});
    ASSERT_TRUE(failure) << c.path;
    const std::string prefix = "cannot write \"" + c.path.string() + "\": ";
    const std::string reason = std::strerror(c.error);
    EXPECT_EQ(failure->rfind(prefix, 0), 0u) << *failure;
    // The minimum keeps the start index from wrapping round when the message is shorter than the
    // reason, which would make substr throw.
    EXPECT_EQ(failure->substr(failure->size() - std::min(failure->size(), reason.size())), reason)
        << *failure;
  }
  fs::permissions(locked, fs::perms::owner_all);
}

// Another user of a shared folder plants links and FIFOs at the names the files could be
// written under first: the files are written, and what the links point to is untouched.
TEST(OutputFiles, FilesAreNeverWrittenThroughALinkOrAFIFOPlantedBesideThem) {
  testsupport::TemporaryDirectory folder, elsewhere;
  const fs::path victim = elsewhere.path() / "precious";
  std::ofstream(victim) << "precious";
  const std::vector<std::string> files{"w.png", "tree.json"};
  // Two files with four indexes each give 8 names, such as .w.png.partial-123-0 in process 123.
  const std::vector<fs::path> planted = predictableTemporaryNames(folder.path(), files);

  for (const char* kind : {"link", "fifo"}) {
    SCOPED_TRACE(kind);
    for (const fs::path& name : planted) {
      // In the second round this clears the links of the first, because mkfifo fails on a name
      // that exists. Removing a link leaves its target alone.
      fs::remove(name);
      if (std::string(kind) == "link")
        fs::create_symlink(victim, name);
      else
        ASSERT_EQ(::mkfifo(name.c_str(), 0666), 0) << std::strerror(errno);
    }
    // A link at the target itself is replaced, not written through.
    fs::remove(folder.path() / "tree.json");
    fs::create_symlink(victim, folder.path() / "tree.json");

    ASSERT_EQ(writeAllOrNone({textFile(folder.path() / "w.png", "picture"),
                              textFile(folder.path() / "tree.json", "{\"root\":1}")}),
              std::nullopt);
    EXPECT_EQ(fileText(victim), "precious");
    // symlink_status looks at the entry itself. Following the link would find the regular file
    // behind it and pass even if the link were still there.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.path() / "tree.json")));
    EXPECT_EQ(fileText(folder.path() / "tree.json"), "{\"root\":1}");
    EXPECT_EQ(fileText(folder.path() / "w.png"), "picture");
    for (const fs::path& name : planted)
      EXPECT_EQ(fs::symlink_status(name).type(),
                std::string(kind) == "link" ? fs::file_type::symlink : fs::file_type::fifo)
          << name;
    // The 8 planted names and the 2 files make 10 entries, so an eleventh would be a leftover.
    EXPECT_EQ(namesIn(folder.path()).size(), planted.size() + files.size());
  }
}

}  // namespace
