// The screen dump the calculator sends, and its ROM loader.

#include <gtest/gtest.h>

#include "sim/screen_dump.h"
#include "sim/virtual_calculator.h"
#include "sim_test_util.h"
#include "testlib/temp_dir.h"

namespace tessel::testing {
namespace {

// A blank screen with one dark pixel; Screen is indexed by row first.
sim::Screen OnePixel(int column, int row) {
  sim::Screen s{};
  s[row][column] = true;
  return s;
}

struct PixelCase {
  int column, row;
  size_t rowOffset;
  unsigned char rowByte;
  size_t bandOffset;
  unsigned char bandByte;
};

// Row layout: 17 bytes per 131-pixel row from offset 2, leftmost pixel in the lowest bit, so
// (130,63) is 2+63×17+16=1089, bit 2, 0x04. Banded layout: offset 2+135×(row/8)+column with bit
// row%8, so (130,63) is 2+7×135+130=1077, bit 7. Every other byte from offset 2 on must be zero.
TEST(ScreenDump, EachPixelLandsWhereTheKitLooksForIt) {
  const PixelCase cases[] = {{0, 0, 2, 0x01, 2, 0x01},            // top left
                             {7, 0, 2, 0x80, 9, 0x01},            // eighth pixel of the top row
                             {0, 1, 19, 0x01, 2, 0x02},           // second row
                             {0, 7, 121, 0x01, 2, 0x80},          // last row of the first band
                             {0, 8, 138, 0x01, 137, 0x01},        // first row of the second band
                             {130, 63, 1089, 0x04, 1077, 0x80}};  // bottom right
  for (const PixelCase& c : cases) {
    ByteString rows = sim::RowDump(OnePixel(c.column, c.row));
    ByteString bands = sim::BandedDump(OnePixel(c.column, c.row));
    ASSERT_EQ(rows.size(), 1090u);
    ASSERT_EQ(bands.size(), 1090u);
    EXPECT_EQ(static_cast<unsigned char>(rows[0]), 0x80);
    EXPECT_EQ(bands[0], 0x1B);
    for (size_t i = 2; i < 1090; ++i) {
      EXPECT_EQ(static_cast<unsigned char>(rows[i]), i == c.rowOffset ? c.rowByte : 0)
          << "row layout, pixel " << c.column << "," << c.row << " offset " << i;
      EXPECT_EQ(static_cast<unsigned char>(bands[i]), i == c.bandOffset ? c.bandByte : 0)
          << "banded layout, pixel " << c.column << "," << c.row << " offset " << i;
    }
  }
}

// Either layout must decode back to the pattern. The dark-pixel bounds keep a nearly blank or
// nearly full pattern from passing.
TEST(ScreenDump, BothLayoutsOfThePatternShowTheSamePicture) {
  sim::Screen pattern = sim::TestPattern();
  EXPECT_EQ(sim::DecodeDump(sim::RowDump(pattern)), pattern);
  EXPECT_EQ(sim::DecodeDump(sim::BandedDump(pattern)), pattern);
  int dark = 0;
  for (auto& row : pattern)
    for (bool p : row) dark += p;
  EXPECT_GT(dark, 500);
  EXPECT_LT(dark, 131 * 64 - 500);
}

TEST(ScreenDump, PbmPicturesInBothEncodings) {
  TempDir dir;
  sim::Screen want{};
  want[0][0] = want[5][130] = want[63][64] = true;
  // P1 is text with a comment line. P4 packs each row into 17 bytes with the leftmost pixel in the
  // top bit, the reverse of the row dump's bit order.
  ByteString p1 = "P1\n# a comment\n131 64\n";
  ByteString p4 = "P4 131 64\n";
  for (int r = 0; r < 64; ++r) {
    ByteString packed(17, '\0');
    for (int c = 0; c < 131; ++c) {
      p1 += want[r][c] ? "1 " : "0 ";
      if (want[r][c])
        packed[c / 8] |= static_cast<char>(0x80 >> (c % 8));
    }
    p1 += "\n";
    p4 += packed;
  }
  WriteFile(dir / "a.pbm", p1);
  WriteFile(dir / "b.pbm", p4);
  EXPECT_EQ(sim::LoadPbm(dir / "a.pbm"), want);
  EXPECT_EQ(sim::LoadPbm(dir / "b.pbm"), want);
  WriteFile(dir / "c.txt", "hello");
  EXPECT_THROW(sim::LoadPbm(dir / "c.txt"), Error);
}

TEST(ScreenRole, SendsTheDumpOverTheLine) {
  TempDir dir;
  ByteString raw = sim::BandedDump(OnePixel(3, 3));
  WriteFile(dir / "raw.dump", raw);
  sim::VirtualCalculator calc(sim::LinkOptions::SerialPair(0), FastTiming());
  KitEnd kit(calc.PortName());
  // "pattern" sends the test pattern in row layout, "banded" sends it in banded layout, and a path
  // sends that file's bytes unchanged.
  calc.Start({sim::Action::Screen("pattern"), sim::Action::Screen("banded"),
              sim::Action::Screen(dir / "raw.dump")});
  EXPECT_EQ(kit.Read(1090, 3000), sim::RowDump(sim::TestPattern()));
  EXPECT_EQ(kit.Read(1090, 3000), sim::BandedDump(sim::TestPattern()));
  EXPECT_EQ(kit.Read(1090, 3000), raw);
  ASSERT_TRUE(calc.WaitFor(3000));
  EXPECT_TRUE(calc.result().success) << calc.result().summary;
}

// The loader's input: the image length as four bytes, least significant first, then the image. For
// 70000 (0x11170) the stream begins 70 11 01 00.
ByteString RomStream(const ByteString& image) {
  ByteString s;
  uint32_t n = static_cast<uint32_t>(image.size());
  for (int i = 0; i < 4; ++i) s += static_cast<char>((n >> (8 * i)) & 0xFF);
  return s + image;
}

sim::Timing RomTiming() {
  sim::Timing t = FastTiming();
  t.startWaitMs = 3000;
  t.romQuietMs = 500;
  return t;
}

TEST(RomLoader, TakesWholeImagesWrittenInPieces) {
  // Sizes from empty to 70000, each written in 2048-byte pieces, must come back whole in the
  // result and in the file.
  for (size_t size : {size_t{0}, size_t{10}, size_t{4093}, size_t{70000}}) {
    TempDir dir;
    ByteString image = Noise(size, static_cast<unsigned>(size));
    sim::VirtualCalculator calc(sim::LinkOptions::SerialPair(0), RomTiming());
    KitEnd kit(calc.PortName());
    calc.Start({sim::Action::RomLoader(dir / "rom.bin")});
    ByteString stream = RomStream(image);
    for (size_t at = 0; at < stream.size(); at += 2048) kit.Write(stream.substr(at, 2048));
    ASSERT_TRUE(calc.WaitFor(5000));
    sim::Result r = calc.result();
    EXPECT_TRUE(r.success) << size << ": " << r.summary;
    EXPECT_TRUE(SameBytes(r.data, image)) << size;
    EXPECT_TRUE(SameBytes(ReadFile(dir / "rom.bin"), image)) << size;
  }
}

TEST(RomLoader, SaysWhatWasWrongWithABadStream) {
  // The first stream has 60 bytes: the 4 length bytes and 56 of the 100 announced. The others add
  // three bytes too many, end inside the length after 2 bytes, announce 0x7FFFFFFF, or send
  // nothing at all.
  struct Case {
    ByteString stream;
    const char* reason;
  } cases[] = {{RomStream(ByteString(100, 'r')).substr(0, 60), "stopped after 56 of 100 bytes"},
               {RomStream(ByteString(100, 'r')) + "xyz", "3 bytes more than the 100 announced"},
               {ByteString("\x01\x02", 2), "inside its 4-byte length"},
               {ByteString("\xFF\xFF\xFF\x7F", 4), "more than a ROM image can be"},
               {"", "no ROM image arrived"}};
  for (const Case& c : cases) {
    sim::VirtualCalculator calc(sim::LinkOptions::SerialPair(0), RomTiming());
    KitEnd kit(calc.PortName());
    calc.Start({sim::Action::RomLoader()});
    if (!c.stream.empty())
      kit.Write(c.stream);
    // The 6 s wait covers RomTiming's 3 s startWaitMs in the case where nothing arrives.
    ASSERT_TRUE(calc.WaitFor(6000));
    sim::Result r = calc.result();
    EXPECT_FALSE(r.success);
    EXPECT_NE(r.summary.find(c.reason), std::string::npos) << r.summary;
  }
}

}  // namespace
}  // namespace tessel::testing
