#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>

#include "cli/capture_command.h"
#include "cli/pakett_name.h"
#include "cli/picture_file.h"
#include "testlib/temp_dir.h"

namespace tessel::cli {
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

TEST(PngTest, PixelsSurviveTheRoundTrip) {
  ScreenPicture picture = DrawScreenPicture(std::string(1090, '\x55'), 1);
  const ByteString png = EncodePng(picture);
  // IDAT starts after the signature (8) and IHDR (4 + 4 + 13 + 4).
  const size_t at = 8 + 25;
  ASSERT_EQ(png.compare(at + 4, 4, "IDAT"), 0);
  const uint32_t length = (static_cast<unsigned char>(png[at]) << 24) |
                          (static_cast<unsigned char>(png[at + 1]) << 16) |
                          (static_cast<unsigned char>(png[at + 2]) << 8) |
                          static_cast<unsigned char>(png[at + 3]);
  uLongf size = static_cast<uLongf>(picture.height * (picture.width + 1));
  std::string raw(size, '\0');
  ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(raw.data()), &size,
                       reinterpret_cast<const Bytef*>(png.data() + at + 8), length),
            Z_OK);
  for (int y = 0; y < picture.height; ++y) {
    ASSERT_EQ(raw[static_cast<size_t>(y) * (picture.width + 1)], '\0');
    for (int x = 0; x < picture.width; ++x)
      ASSERT_EQ(raw[static_cast<size_t>(y) * (picture.width + 1) + 1 + x] == '\0',
                picture.Black(x, y))
          << x << "," << y;
  }
  // Chunk CRCs as any viewer checks them.
  const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(png.data() + at + 4), length + 4);
  const size_t crcAt = at + 8 + length;
  const uint32_t stored = (static_cast<unsigned char>(png[crcAt]) << 24) |
                          (static_cast<unsigned char>(png[crcAt + 1]) << 16) |
                          (static_cast<unsigned char>(png[crcAt + 2]) << 8) |
                          static_cast<unsigned char>(png[crcAt + 3]);
  EXPECT_EQ(stored, crc);
}

TEST(NumberedFileNameTest, NumbersFromTheSecond) {
  EXPECT_EQ(NumberedFileName("dir/s.png", 1), "dir/s.png");
  EXPECT_EQ(NumberedFileName("dir/s.png", 3), "dir/s-3.png");
}

}  // namespace
}  // namespace tessel::cli
