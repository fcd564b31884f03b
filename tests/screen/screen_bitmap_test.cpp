#include "protocols/screen_bitmap.h"

#include <gtest/gtest.h>

#include "support/files.h"
#include "testlib/temp_dir.h"

namespace tessel {
namespace {

uint32_t U32(const std::string& s, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(s[at + i]);
  return v;
}

TEST(EncodeBmp, TwentyFourBitBottomUpRowsPaddedToFourBytes) {
  std::string dump(ScreenDumpSize, '\0');
  dump[0] = '\x80';
  dump[2] = 0x01;  // top-left screen pixel
  ScreenPicture picture = DrawScreenPicture(dump, 0);
  ByteString bmp = EncodeBmp(picture);

  const uint32_t rowBytes = (131 * 3 + 3) & ~3u;  // 396
  ASSERT_EQ(bmp.substr(0, 2), "BM");
  EXPECT_EQ(U32(bmp, 2), bmp.size());
  EXPECT_EQ(U32(bmp, 10), 54u);
  EXPECT_EQ(U32(bmp, 18), 131u);
  EXPECT_EQ(U32(bmp, 22), 64u);
  EXPECT_EQ(static_cast<uint8_t>(bmp[28]), 24);
  ASSERT_EQ(bmp.size(), 54 + rowBytes * 64);

  // The top row is stored last; its first pixel is black, the next white.
  size_t topRow = 54 + rowBytes * 63;
  EXPECT_EQ(bmp.substr(topRow, 3), std::string(3, '\0'));
  EXPECT_EQ(bmp.substr(topRow + 3, 3), std::string(3, '\xFF'));
  // The bottom row (stored first) is white; padding bytes are zero.
  EXPECT_EQ(bmp.substr(54, 3), std::string(3, '\xFF'));
  EXPECT_EQ(bmp.substr(54 + 393, 3), std::string(3, '\0'));
}

TEST(SaveBmp, WritesTheEncodedFile) {
  testing::TempDir dir;
  ScreenPicture picture = DrawScreenPicture("", 1);
  SaveBmp(picture, dir / "screen.bmp");
  EXPECT_EQ(LoadFileToString(dir / "screen.bmp"), EncodeBmp(picture));
  EXPECT_THROW(SaveBmp(picture, dir / "missing/screen.bmp"), Error);
}

}  // namespace
}  // namespace tessel
