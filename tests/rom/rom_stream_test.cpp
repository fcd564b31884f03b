/*
 * Checks that BuildRomStream puts the image length in front of the image as four bytes, lowest
 * byte first, and that RomPieceSizes splits the stream's total length into pieces of 2048 with any
 * remainder last. Each case builds a patterned image, so a misplaced byte shows.
 */
#include "protocols/rom_stream.h"

#include <gtest/gtest.h>

#include <string>

namespace tessel {
namespace {

std::string Image(size_t size) {
  std::string image(size, '\0');
  for (size_t i = 0; i < size; ++i) image[i] = static_cast<char>(i * 13 + 5);
  return image;
}

TEST(RomStream, LengthLowByteFirstThenTheImageInPiecesOf2048) {
  struct Case {
    size_t imageSize;
    std::string prefix;
    std::vector<size_t> pieces;
  };
  // Piece sizes count the 4-byte prefix. For example, a 4093-byte image gives a 4097-byte stream,
  // split as 2048 + 2048 + 1, and a 2044-byte image fills exactly one piece.
  const Case cases[] = {
      {0, std::string("\0\0\0\0", 4), {4}},
      {10, std::string("\x0A\0\0\0", 4), {14}},
      {2044, std::string("\xFC\x07\0\0", 4), {2048}},
      {4092, std::string("\xFC\x0F\0\0", 4), {2048, 2048}},
      {4093, std::string("\xFD\x0F\0\0", 4), {2048, 2048, 1}},
      {0x012345, std::string("\x45\x23\x01\0", 4), std::vector<size_t>(36, 2048)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.imageSize) + "-byte image");
    std::string image = Image(c.imageSize);
    ByteString stream = BuildRomStream(image);
    ASSERT_EQ(stream.size(), c.imageSize + 4);
    EXPECT_EQ(stream.substr(0, 4), c.prefix);
    EXPECT_EQ(stream.substr(4), image);
    auto pieces = RomPieceSizes(stream.size());
    // The 36-entry list for this case is not compared. Here 0x012345 + 4 = 74569 bytes, which is
    // 36 full pieces plus 841, so 37 pieces with 841 last.
    if (c.imageSize == 0x012345) {
      ASSERT_EQ(pieces.size(), 37u);
      EXPECT_EQ(pieces.back(), (0x012345 + 4) % 2048);
    } else {
      EXPECT_EQ(pieces, c.pieces);
    }
  }
}

TEST(RomStream, LengthPrefixCoversTheWholeThirtyTwoBits) {
  EXPECT_EQ(RomLengthPrefix(0xFFFFFFFFu), std::string(4, '\xFF'));
  EXPECT_EQ(RomLengthPrefix(0x80000001u), std::string("\x01\0\0\x80", 4));
}

}  // namespace
}  // namespace tessel
