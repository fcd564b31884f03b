/*
 * Reads pixels out of a calculator screen dump and draws them into a ScreenPicture. DumpPixel
 * finds one bit in one of two layouts, chosen by the dump's first byte. DrawScreenPicture frames
 * the screen with a border and places each set pixel. ZoomPicture enlarges any picture by
 * repeating pixels.
 */
#include "protocols/screen_dump_decoder.h"

#include <algorithm>

namespace tessel {

namespace {
constexpr size_t kRowBytes = 17;
constexpr size_t kBandBytes = 135;
constexpr size_t kPixelStart = 2;
}  // namespace

bool DumpPixel(std::string_view dump, int c, int r) {
  if (dump.empty() || c < 0 || c >= ScreenWidth || r < 0 || r >= ScreenHeight)
    return false;
  // In the banded layout each byte holds eight rows of one column, in 135-byte bands; otherwise
  // each row is 17 bytes of eight columns each. Both start two bytes in.
  const bool banded = static_cast<uint8_t>(dump[0]) == BandedDumpMarker;
  size_t offset;
  int bit;
  if (banded) {
    // For example, banded column 5, row 10 is offset 2 + 135 × 1 + 5 = 142, bit 2; in the row
    // layout, column 10, row 3 is offset 2 + 17 × 3 + 1 = 54, bit 2.
    offset = kPixelStart + kBandBytes * static_cast<size_t>(r / 8) + static_cast<size_t>(c);
    bit = r % 8;
  } else {
    offset = kPixelStart + kRowBytes * static_cast<size_t>(r) + static_cast<size_t>(c / 8);
    bit = c % 8;
  }
  // A dump too short to hold the pixel reads it as white rather than reading past its end.
  if (offset >= dump.size())
    return false;
  return (static_cast<uint8_t>(dump[offset]) >> bit) & 1;
}

ScreenPicture DrawScreenPicture(std::string_view dump, int border) {
  // The picture grows by 4b each way: b frame lines on each side, then b blank ones, so the screen
  // starts at 2b.
  const int b = std::clamp(border, 0, MaxScreenBorder);
  ScreenPicture picture;
  picture.width = ScreenWidth + 4 * b;
  picture.height = ScreenHeight + 4 * b;
  picture.pixels.assign(static_cast<size_t>(picture.width) * picture.height, 0);
  auto set = [&picture](int x, int y) {
    picture.pixels[static_cast<size_t>(y) * picture.width + x] = 1;
  };
  // Ring i of the frame is drawn i pixels in from each edge.
  for (int i = 0; i < b; ++i) {
    for (int x = i; x < picture.width - i; ++x) {
      set(x, i);
      set(x, picture.height - 1 - i);
    }
    for (int y = i; y < picture.height - i; ++y) {
      set(i, y);
      set(picture.width - 1 - i, y);
    }
  }
  for (int r = 0; r < ScreenHeight; ++r)
    for (int c = 0; c < ScreenWidth; ++c)
      if (DumpPixel(dump, c, r))
        set(2 * b + c, 2 * b + r);
  return picture;
}

ScreenPicture ZoomPicture(const ScreenPicture& picture, int factor) {
  // Each output pixel copies source pixel (x / f, y / f); with f = 3, output columns 0 to 2 all
  // come from source column 0.
  const int f = std::clamp(factor, 1, MaxScreenZoom);
  ScreenPicture zoomed;
  zoomed.width = picture.width * f;
  zoomed.height = picture.height * f;
  zoomed.pixels.resize(static_cast<size_t>(zoomed.width) * zoomed.height);
  for (int y = 0; y < zoomed.height; ++y)
    for (int x = 0; x < zoomed.width; ++x)
      zoomed.pixels[static_cast<size_t>(y) * zoomed.width + x] =
          picture.pixels[static_cast<size_t>(y / f) * picture.width + x / f];
  return zoomed;
}

}  // namespace tessel
