// The name a received Pakett is saved under: taken from its data, it can
// never choose the folder or replace a file.
#include <gtest/gtest.h>

#include <fstream>

#include "controller/pakett_name.h"
#include "testlib/temp_dir.h"

namespace tessel {
namespace {

TEST(PakettNameTest, NinthByteGivesTheNameLength) {
  struct Case {
    std::string data;
    std::string name;
  } cases[] = {
      {std::string(9, 'x'), "untitled"},                      // 9 bytes or less
      {std::string(8, 'x') + '\0' + "ABC", "untitled"},       // ninth byte 0
      {std::string(8, 'x') + '\x24' + "ABC", "untitled"},     // 36
      {std::string(8, 'x') + '\x05' + "HELLOmore", "HELLO"},  // exactly five letters
      {std::string(8, 'x') + '\x09' + "SHORT", "SHORT"},      // data ends earlier
      {std::string(8, 'x') + '\xC8' + "ABC", "untitled"},     // 200: not below 36
  };
  for (const Case& c : cases) EXPECT_EQ(PakettName(c.data), c.name);
}

TEST(SafeFileNameTest, DataNeverChoosesTheFolder) {
  struct Case {
    std::string name;
    std::string safe;
  } cases[] = {
      {"PROG", "PROG"},
      {"..", "_"},
      {"../x", "_._x"},
      {"/etc/passwd", "_etc_passwd"},
      {"a\\b:c", "a_b_c"},
      {".hidden", "_hidden"},
      {std::string("a\nb\0c", 5), "a_b_c"},
      {"", "untitled"},
      {"AUX.PAK", "AUX_.PAK"},
      {"...", "_"},
      {"A?", "A_"},
  };
  for (const Case& c : cases) EXPECT_EQ(SafeFileName(c.name), c.safe) << c.name;
}

TEST(UnusedPathTest, NeverReplacesAFile) {
  testing::TempDir dir;
  const std::string folder = dir.path().string();
  EXPECT_EQ(UnusedPath(folder, "P"), folder + "/P");
  std::ofstream(folder + "/P") << "x";
  EXPECT_EQ(UnusedPath(folder, "P"), folder + "/P-2");
}

// The number goes before the extension, so the file keeps its type (a
// picture writer goes by it, and so does the user).
TEST(UnusedPathTest, NumbersGoBeforeTheExtension) {
  struct Case {
    std::string name;
    std::string second, third;
  } cases[] = {
      {"PROG.PAK", "PROG-2.PAK", "PROG-3.PAK"},
      {"screen-20240102-030405.png", "screen-20240102-030405-2.png",
       "screen-20240102-030405-3.png"},
      {"archive.tar.gz", "archive.tar-2.gz", "archive.tar-3.gz"},
      {"untitled", "untitled-2", "untitled-3"},
      {".profile", ".profile-2", ".profile-3"},  // a leading dot starts no extension
      {".notes.txt", ".notes-2.txt", ".notes-3.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempDir dir;
    const std::string folder = dir.path().string();
    std::ofstream(folder + "/" + c.name) << "first";
    EXPECT_EQ(UnusedPath(folder, c.name), folder + "/" + c.second);
    std::ofstream(folder + "/" + c.second) << "second";
    EXPECT_EQ(UnusedPath(folder, c.name), folder + "/" + c.third);
  }
}

}  // namespace
}  // namespace tessel
