/*
 * Encodes a drawn screen picture as PNG and reads it back with zlib. It finds the IDAT chunk at
 * its fixed offset, inflates the pixel rows and compares every pixel with the picture. It then
 * recomputes the chunk's CRC and checks it against the one stored after the data.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include "protocols/picture_file.h"

namespace tessel {
namespace {

TEST(PngTest, PixelsSurviveTheRoundTrip) {
  ScreenPicture picture = DrawScreenPicture(std::string(1090, '\x55'), 1);
  const ByteString png = EncodePng(picture);
  // IDAT starts after the signature (8) and IHDR (4 + 4 + 13 + 4).
  const size_t at = 8 + 25;
  ASSERT_EQ(png.compare(at + 4, 4, "IDAT"), 0);
  // PNG chunk lengths are big-endian, so the first byte is the highest.
  const uint32_t length = (static_cast<unsigned char>(png[at]) << 24) |
                          (static_cast<unsigned char>(png[at + 1]) << 16) |
                          (static_cast<unsigned char>(png[at + 2]) << 8) |
                          static_cast<unsigned char>(png[at + 3]);
  // Each inflated row is one filter byte followed by one byte per pixel. This gives height *
  // (width + 1) bytes in all, and that is the buffer size handed to uncompress.
  uLongf size = static_cast<uLongf>(picture.height * (picture.width + 1));
  std::string raw(size, '\0');
  ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(raw.data()), &size,
                       reinterpret_cast<const Bytef*>(png.data() + at + 8), length),
            Z_OK);
  for (int y = 0; y < picture.height; ++y) {
    // Every row must use filter type 0, so its bytes are the pixels as they stand, with '\0'
    // meaning black.
    ASSERT_EQ(raw[static_cast<size_t>(y) * (picture.width + 1)], '\0');
    for (int x = 0; x < picture.width; ++x)
      ASSERT_EQ(raw[static_cast<size_t>(y) * (picture.width + 1) + 1 + x] == '\0',
                picture.Black(x, y))
          << x << "," << y;
  }
  // Chunk CRCs as any viewer checks them.
  const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(png.data() + at + 4), length + 4);
  // The CRC covers the chunk type and data, not the length, and is stored right after the data.
  const size_t crcAt = at + 8 + length;
  const uint32_t stored = (static_cast<unsigned char>(png[crcAt]) << 24) |
                          (static_cast<unsigned char>(png[crcAt + 1]) << 16) |
                          (static_cast<unsigned char>(png[crcAt + 2]) << 8) |
                          static_cast<unsigned char>(png[crcAt + 3]);
  EXPECT_EQ(stored, crc);
}

}  // namespace
}  // namespace tessel
