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
      {"..", "_."},
      {"../x", "_._x"},
      {"/etc/passwd", "_etc_passwd"},
      {"a\\b:c", "a_b_c"},
      {".hidden", "_hidden"},
      {std::string("a\nb\0c", 5), "a_b_c"},
      {"", "untitled"},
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

}  // namespace
}  // namespace tessel
