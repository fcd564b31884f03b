// The desktop trash: what goes there can be found again, with the record a
// file manager needs to put it back; what cannot go there stays in place.

#include "support/trash.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "support/files.h"
#include "testlib/temp_dir.h"

namespace tessel::testing {
namespace {

namespace fs = std::filesystem;

class TrashTest : public ::testing::Test {
 protected:
  TrashTest() {
    // The outer value is read before it is overwritten, so the destructor can restore it. An
    // absent variable is unset again rather than left empty.
    const char* old = std::getenv("XDG_DATA_HOME");
    saved = old ? std::optional<std::string>(old) : std::nullopt;
    ::setenv("XDG_DATA_HOME", (dir.path() / "data").c_str(), 1);
  }
  ~TrashTest() override {
    if (saved)
      ::setenv("XDG_DATA_HOME", saved->c_str(), 1);
    else
      ::unsetenv("XDG_DATA_HOME");
  }

  TempDir dir;
  std::optional<std::string> saved;
};

TEST_F(TrashTest, AFileAndAFolderGoToTheHomeTrashWithTheirRecords) {
  const fs::path file = dir.path() / "100% done #1.txt";
  SaveStringToFile("old", file.string());
  const TrashResult moved = MoveIntoTrash(file.string());
  ASSERT_TRUE(moved.moved) << moved.reason;
  const fs::path trash = dir.path() / "data" / "Trash";
  EXPECT_EQ(moved.where, (trash / "files" / "100% done #1.txt").string());
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(LoadFileToString(moved.where), "old");
  const std::string info =
      LoadFileToString((trash / "info" / "100% done #1.txt.trashinfo").string());
  // In Path=, '%' becomes %25, a space %20 and '#' %23, so the name "100% done #1.txt" becomes
  // "100%25%20done%20%231.txt". The folder part is compared as it stands.
  const std::string encoded = (dir.path() / "100%25%20done%20%231.txt").string();
  // rfind at position 0 checks only the prefix, because the DeletionDate value changes from run to
  // run.
  EXPECT_EQ(info.rfind("[Trash Info]\nPath=" + encoded + "\nDeletionDate=", 0), 0u) << info;

  const fs::path folder = dir.path() / "folder";
  fs::create_directories(folder / "inner");
  SaveStringToFile("kept", (folder / "inner" / "a").string());
  ASSERT_TRUE(MoveIntoTrash(folder.string()).moved);
  EXPECT_EQ(LoadFileToString((trash / "files" / "folder" / "inner" / "a").string()), "kept");
}

TEST_F(TrashTest, WhatCannotGoToTheTrashStaysWhereItWas) {
  // "blocker" is an empty file, so blocker/data cannot be created as a folder and no trash can
  // exist under XDG_DATA_HOME. The fixture's destructor still restores the variable.
  SaveStringToFile("", (dir.path() / "blocker").string());
  ::setenv("XDG_DATA_HOME", (dir.path() / "blocker" / "data").c_str(), 1);
  const fs::path file = dir.path() / "keep.txt";
  SaveStringToFile("keep", file.string());
  const TrashResult result = MoveIntoTrash(file.string());
  EXPECT_FALSE(result.moved);
  EXPECT_NE(result.reason.find("no trash folder can be made"), std::string::npos) << result.reason;
  EXPECT_EQ(LoadFileToString(file.string()), "keep");

  // A path that does not exist is refused with this exact reason.
  const TrashResult missing = MoveIntoTrash((dir.path() / "missing").string());
  EXPECT_FALSE(missing.moved);
  EXPECT_EQ(missing.reason, "it does not exist");
}

}  // namespace
}  // namespace tessel::testing
