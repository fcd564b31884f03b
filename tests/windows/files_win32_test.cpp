// Files on Windows: names in UTF-8 through the wide calls, a save that
// replaces a file whole and leaves nothing behind.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>

#include "support/files.h"
#include "support/trash.h"

namespace tessel {
namespace {

class FilesWin32 : public ::testing::Test {
 protected:
  // A folder named after the process id keeps parallel runs apart; TearDown removes it whatever
  // the test leaves.
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() /
             ("tessel-files-" + std::to_string(::GetCurrentProcessId()));
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  // The folder is turned into UTF-8 first, so names go through the kit's own path joining.
  std::string In(const char* utf8Name) { return JoinPath(Utf8(folder), utf8Name); }

  std::filesystem::path folder;
};

TEST_F(FilesWin32, NamesBeyondTheCodePageAreKept) {
  // The first literal is split because a hex escape would otherwise go on to swallow the hex digit
  // 'b'.
  const char* names[] = {
      "\xc3\x9c"
      "bung.txt",
      "\xe2\x82\xac-\xe6\x97\xa5.PAK", "plain.txt"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    SaveStringToFile("contents", In(name));
    EXPECT_EQ(LoadFileToString(In(name)), "contents");
    // The file is also checked through std::filesystem, so it really exists on disk under the
    // converted name, not only as seen by the kit's own calls.
    EXPECT_TRUE(std::filesystem::exists(PathFromUtf8(In(name))));
  }
}

TEST_F(FilesWin32, ASaveReplacesTheFileWholeAndLeavesNoTemporary) {
  // Saving a longer text over a shorter one shows the old contents are fully replaced, not
  // overwritten in part.
  const std::string file = In("NOTES.TXT");
  SaveStringToFile("old", file);
  SaveStringToFile("new and longer", file);
  EXPECT_EQ(LoadFileToString(file), "new and longer");
  int entries = 0;
  // Exactly one entry means no temporary file from the save is left in the folder.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    (void)entry;
    ++entries;
  }
  EXPECT_EQ(entries, 1);
  EXPECT_NE(file.find('\\'), std::string::npos);  // the system's separator
}

TEST_F(FilesWin32, FailuresSayWhatAndWhere) {
  try {
    // The folder's own path is given as the target, so the save has to fail.
    SaveStringToFile("x", Utf8(folder));
    FAIL() << "a folder was written as a file";
  } catch (const Error& e) {
    EXPECT_NE(std::string(e.what()).find("Cannot write"), std::string::npos) << e.what();
  }
  try {
    LoadFileToString(In("missing.txt"));
    FAIL() << "a missing file was read";
  } catch (const Error& e) {
    EXPECT_NE(std::string(e.what()).find("Cannot open"), std::string::npos) << e.what();
    // The message must fit on one line.
    EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos) << e.what();
  }
}

TEST_F(FilesWin32, AFileMovedToTheTrashLeavesItsFolder) {
  const std::string file = In("OLD.TXT");
  SaveStringToFile("old copy", file);
  const TrashResult trashed = MoveIntoTrash(file);
  EXPECT_TRUE(trashed.moved) << trashed.reason;
  EXPECT_FALSE(std::filesystem::exists(PathFromUtf8(file)));
  // A second move finds nothing there and reports that nothing was moved.
  EXPECT_FALSE(MoveIntoTrash(file).moved);  // nothing left to move
}

}  // namespace
}  // namespace tessel
