/*
 * Checks that output is gathered in a separate file and takes the target's name at commit(). Until
 * then the target keeps its old content, and a file that fails or is dropped without a commit
 * leaves nothing behind. The tests count the folder's entries, so a leftover file shows.
 */
#include "foundation/TemporaryFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/FileText.h"
#include "support/TemporaryDirectory.h"

namespace {

namespace fs = std::filesystem;
using testsupport::fileText;

// Counts links and files alike, without entering subfolders.
std::size_t entries(const fs::path& folder) {
  return static_cast<std::size_t>(
      std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(TemporaryFile, CommitReplacesTheTargetWithEveryByteWritten) {
  testsupport::TemporaryDirectory folder;
  const fs::path target = folder.path() / "out.json";
  std::ofstream(target) << "old";
  // Pieces smaller and larger than the buffer, in order.
  std::string expected;
  foundation::TemporaryFile file(target);
  ASSERT_TRUE(file.ok()) << file.error();
  for (std::size_t size : {3u, 70000u, 1u, 65536u, 200000u, 5u}) {
    // The letter follows from the size, 3 giving d and 65536 giving q, so most swaps of pieces
    // would show.
    const std::string piece(size, static_cast<char>('a' + size % 26));
    EXPECT_TRUE(file.write(piece));
    expected += piece;
  }
  EXPECT_EQ(fileText(target), "old");  // nothing seen before the commit
  // The old target and the file not yet committed.
  EXPECT_EQ(entries(folder.path()), 2u);
  ASSERT_TRUE(file.commit()) << file.error();
  EXPECT_EQ(fileText(target), expected);
  EXPECT_EQ(entries(folder.path()), 1u);
  // Temporary files are often private to their owner; the result must be readable by others.
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::others_read, fs::perms::others_read);
}

TEST(TemporaryFile, AFileNeverCommittedOrFailedIsRemoved) {
  testsupport::TemporaryDirectory folder;
  const fs::path target = folder.path() / "out.png";
  {
    // The inner scope ends the object's life, and its destructor must remove the file.
    foundation::TemporaryFile file(target);
    file.write("half");
  }
  EXPECT_EQ(entries(folder.path()), 0u);
  foundation::TemporaryFile failed(target);
  failed.write("half");
  failed.fail("drawing failed");
  // A failure lasts: later writes and the commit are refused, and the first reason stays.
  EXPECT_FALSE(failed.write("more"));
  EXPECT_FALSE(failed.commit());
  EXPECT_EQ(failed.error(), "cannot write \"" + target.string() + "\": drawing failed");
  EXPECT_FALSE(fs::exists(target));
}

TEST(TemporaryFile, AFolderThatCannotHoldItGivesTheSystemsReason) {
  testsupport::TemporaryDirectory folder;
  const fs::path target = folder.path() / "missing" / "out.png";
  foundation::TemporaryFile file(target);
  EXPECT_FALSE(file.ok());
  EXPECT_EQ(file.reason(), std::strerror(ENOENT));
  EXPECT_FALSE(file.write("x"));
  EXPECT_FALSE(file.commit());
}

TEST(TemporaryFile, ALinkAtTheTargetIsReplacedNotWrittenThrough) {
  testsupport::TemporaryDirectory folder, elsewhere;
  const fs::path victim = elsewhere.path() / "precious";
  std::ofstream(victim) << "precious";
  const fs::path target = folder.path() / "out.json";
  fs::create_symlink(victim, target);
  foundation::TemporaryFile file(target);
  EXPECT_TRUE(file.write("{}"));
  ASSERT_TRUE(file.commit()) << file.error();
  // symlink_status looks at the name itself; status would follow a link and hide it.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
  EXPECT_EQ(fileText(target), "{}");
  EXPECT_EQ(fileText(victim), "precious");
}

}  // namespace
