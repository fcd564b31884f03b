/*
 * Tests how DumpPixel reads the two dump layouts, which layout byte 0 selects, and how
 * DrawScreenPicture frames the decoded screen. The frame is B pixels of black, then B of white
 * margin, with the screen placed at (2B, 2B). The tests also cover how short dumps, out-of-range
 * borders and ZoomPicture factors are handled. Dump and DarkPixels turn each case into the set of
 * dark screen pixels, and ExpectFramedPicture checks every pixel of a drawn picture against the
 * border rule.
 */
#include "protocols/screen_dump_decoder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tessel {
namespace {

using Pixel = std::pair<int, int>;  // column, row of the screen

// An offset of 0 sets nothing more, so byte 0 only ever holds the marker.
std::string Dump(uint8_t marker, size_t offset = 0, uint8_t value = 0) {
  std::string dump(ScreenDumpSize, '\0');
  dump[0] = static_cast<char>(marker);
  if (offset)
    dump[offset] = static_cast<char>(value);
  return dump;
}

// Only pixels inside ScreenWidth x ScreenHeight are asked for, so bits beyond the screen never
// appear in the set.
std::set<Pixel> DarkPixels(const std::string& dump) {
  std::set<Pixel> dark;
  for (int r = 0; r < ScreenHeight; ++r)
    for (int c = 0; c < ScreenWidth; ++c)
      if (DumpPixel(dump, c, r))
        dark.insert({c, r});
  return dark;
}

TEST(DumpPixel, RowAndBandedLayouts) {
  struct Case {
    const char* what;
    uint8_t marker;
    size_t offset;
    uint8_t value;
    std::set<Pixel> dark;
  };
  // In the row layout the data starts at byte 2, with 17 bytes per row and bit 0 leftmost. Byte 18
  // is row 0's last byte, covering columns 128 to 135: bit 2 (0x04) is column 130, and bits 3 to 7
  // are off-screen. In the banded layout each 135-byte band holds eight rows, with one byte per
  // column and bit 0 on top. So byte 137 starts band two, and byte 1078 = 2 + 135 * 8 lies past
  // the last band. A marker of 0x00 reads as the row layout.
  const Case cases[] = {
      {"row: first bit is top left", 0x80, 2, 0x01, {{0, 0}}},
      {"row: top bit is column 7", 0x80, 2, 0x80, {{7, 0}}},
      {"row: second row", 0x80, 19, 0x01, {{0, 1}}},
      {"row: last drawn column", 0x80, 18, 0x04, {{130, 0}}},
      {"row: columns 131..135 hidden", 0x80, 18, 0xF8, {}},
      {"row: bottom right", 0x80, 2 + 17 * 63 + 16, 0x04, {{130, 63}}},
      {"row: any other marker", 0x00, 3, 0x03, {{8, 0}, {9, 0}}},
      {"banded: first bit is top left", 0x1B, 2, 0x01, {{0, 0}}},
      {"banded: top bit is row 7", 0x1B, 2, 0x80, {{0, 7}}},
      {"banded: second band", 0x1B, 137, 0x01, {{0, 8}}},
      {"banded: last drawn column", 0x1B, 2 + 130, 0x01, {{130, 0}}},
      {"banded: band bytes 131..134 hidden", 0x1B, 2 + 131, 0xFF, {}},
      {"banded: last band bottom", 0x1B, 2 + 135 * 7 + 5, 0x80, {{5, 63}}},
      {"banded: bytes after the bands hidden", 0x1B, 1078, 0xFF, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DarkPixels(Dump(c.marker, c.offset, c.value)), c.dark) << c.what;
}

TEST(DumpPixel, FullRowDumpDrawsTheWholeScreenAndNoMore) {
  std::string dump = Dump(0x80);
  // The count comes out exactly width * height, so the five hidden bits at the end of each row
  // stay hidden.
  std::fill(dump.begin() + 2, dump.end(), '\xFF');
  EXPECT_EQ(DarkPixels(dump).size(), static_cast<size_t>(ScreenWidth * ScreenHeight));
}

TEST(DumpPixel, MissingBytesOfAShortDumpAreBlank) {
  std::string dump = Dump(0x80);
  std::fill(dump.begin() + 2, dump.end(), '\xFF');
  // This keeps the marker, byte 1 and the 17 bytes of row 0.
  dump.resize(2 + 17);  // the first row only
  auto dark = DarkPixels(dump);
  EXPECT_EQ(dark.size(), static_cast<size_t>(ScreenWidth));
  EXPECT_TRUE(dark.count({130, 0}));
  EXPECT_FALSE(dark.count({0, 1}));
  EXPECT_TRUE(DarkPixels("").empty());
  EXPECT_TRUE(DarkPixels(std::string(1, '\x80')).empty());
}

// Every pixel of a picture as the border rule has it: frame black, margin
// white, the screen where it belongs.
void ExpectFramedPicture(const ScreenPicture& p, int b, const std::set<Pixel>& dark) {
  ASSERT_EQ(p.width, 131 + 4 * b);
  ASSERT_EQ(p.height, 64 + 4 * b);
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) {
      // This is the distance to the nearest picture edge. With B = 5, distances 0 to 4 are frame,
      // 5 to 9 are margin, and 10 and above are screen pixels shifted by 10.
      int fromEdge = std::min({x, y, p.width - 1 - x, p.height - 1 - y});
      bool expected;
      if (fromEdge < b) {
        expected = true;
      } else if (fromEdge < 2 * b) {
        expected = false;
      } else {
        expected = dark.count({x - 2 * b, y - 2 * b}) > 0;
      }
      ASSERT_EQ(p.Black(x, y), expected) << "pixel (" << x << ", " << y << ") with B = " << b;
    }
  }
}

TEST(DrawScreenPicture, BorderFrameMarginAndScreenPosition) {
  std::string dump = Dump(0x80, 2, 0x01);
  dump[2 + 17 * 63 + 16] = 0x04;  // bottom right
  for (int b : {0, 1, 3, 5}) {
    SCOPED_TRACE("B = " + std::to_string(b));
    ExpectFramedPicture(DrawScreenPicture(dump, b), b, {{0, 0}, {130, 63}});
  }
}

TEST(DrawScreenPicture, BorderFiveFramesAndPlacesTheScreenAt10) {
  // With B = 5 the picture is 131 + 20 by 64 + 20. (10, 10) is screen pixel (0, 0), (4, 4) is the
  // frame's innermost ring, and (5, 5) is the margin's first.
  auto p = DrawScreenPicture(Dump(0x1B, 2, 0x01), 5);
  EXPECT_EQ(p.width, 151);
  EXPECT_EQ(p.height, 84);
  EXPECT_TRUE(p.Black(10, 10));
  EXPECT_FALSE(p.Black(11, 10));
  EXPECT_FALSE(p.Black(9, 9));
  EXPECT_TRUE(p.Black(4, 4));
  EXPECT_FALSE(p.Black(5, 5));
}

TEST(DrawScreenPicture, NoDumpDrawsTheFrameAlone) {
  ExpectFramedPicture(DrawScreenPicture("", 2), 2, {});
  ExpectFramedPicture(DrawScreenPicture(Dump(0x80), 2), 2, {});
}

TEST(DrawScreenPicture, BorderOutOfRangeIsClamped) {
  // A border of 9 is drawn as 5 (151 = 131 + 4 * 5), and -3 is drawn as 0.
  EXPECT_EQ(DrawScreenPicture("", 9).width, 151);
  EXPECT_EQ(DrawScreenPicture("", -3).width, 131);
}

TEST(ZoomPicture, EveryPixelBecomesASquareOfItsOwn) {
  const ScreenPicture picture = DrawScreenPicture(Dump(0x80, 90, 0x5A), 1);  // a few pixels set
  // Each pair is a requested factor and the one applied: 0 is taken as 1, and 99 is cut to
  // MaxScreenZoom.
  for (const auto& [factor, expected] :
       std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {3, 3}, {0, 1}, {99, MaxScreenZoom}}) {
    SCOPED_TRACE(factor);
    const ScreenPicture zoomed = ZoomPicture(picture, factor);
    ASSERT_EQ(zoomed.width, picture.width * expected);
    ASSERT_EQ(zoomed.height, picture.height * expected);
    // Integer division maps each zoomed pixel back to its source, so every source pixel fills an
    // expected x expected square.
    for (int y = 0; y < zoomed.height; ++y)
      for (int x = 0; x < zoomed.width; ++x)
        ASSERT_EQ(zoomed.Black(x, y), picture.Black(x / expected, y / expected)) << x << "," << y;
  }
}

}  // namespace
}  // namespace tessel
