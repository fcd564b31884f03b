/*
 * Writes a ScreenPicture as an uncompressed 24-bit BMP. A 14-byte file header and a 40-byte info
 * header come first, all little-endian through Put16 and Put32. The pixel rows follow bottom-up,
 * black as 0 and white as 255 in every channel.
 */
#include "protocols/screen_bitmap.h"

#include <cstdint>

#include "support/files.h"

namespace tessel {

namespace {

void Put16(ByteString& out, uint16_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8);
}

void Put32(ByteString& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

}  // namespace

ByteString EncodeBmp(const ScreenPicture& picture) {
  // Each row is three bytes per pixel, rounded up to a multiple of four; a 5-pixel row takes 15
  // bytes, padded to 16.
  const uint32_t rowBytes = (static_cast<uint32_t>(picture.width) * 3 + 3) & ~3u;
  const uint32_t imageBytes = rowBytes * static_cast<uint32_t>(picture.height);
  const uint32_t headerBytes = 14 + 40;
  ByteString out;
  out.reserve(headerBytes + imageBytes);
  out += "BM";
  Put32(out, headerBytes + imageBytes);
  // A reserved zero, then the pixel data's offset, which comes right after both headers.
  Put32(out, 0);
  Put32(out, headerBytes);
  Put32(out, 40);
  Put32(out, static_cast<uint32_t>(picture.width));
  Put32(out, static_cast<uint32_t>(picture.height));
  Put16(out, 1);
  Put16(out, 24);
  Put32(out, 0);  // no compression
  Put32(out, imageBytes);
  Put32(out, 3780);  // 96 dots per inch
  Put32(out, 3780);
  Put32(out, 0);
  Put32(out, 0);
  // Rows go out from the picture's last row to its first, since a positive height means a
  // bottom-up bitmap.
  for (int y = picture.height - 1; y >= 0; --y) {
    size_t rowStart = out.size();
    for (int x = 0; x < picture.width; ++x)
      out.append(3, picture.Black(x, y) ? '\0' : static_cast<char>(0xFF));
    // Pads the row with zeros up to its four-byte boundary.
    out.resize(rowStart + rowBytes, '\0');
  }
  return out;
}

void SaveBmp(const ScreenPicture& picture, const std::string& fileName) {
  SaveStringToFile(EncodeBmp(picture), fileName);
}

}  // namespace tessel
