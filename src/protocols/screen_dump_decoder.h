#pragma once
// The calculator's screen dump and the picture drawn from it.
//
// Dump (1090 bytes): a marker byte (0x1B selects the banded layout, anything
// else the row layout), one byte not interpreted, then the pixels of the
// 131 x 64 screen. Row layout: 64 rows of 17 bytes, the least significant bit
// the leftmost pixel. Banded layout: 8 bands of 8 rows, 135 bytes each, one
// byte per column, the least significant bit the band's top row.
//
// Picture for a border B (0..5): (131 + 4B) x (64 + 4B) pixels; from the
// outside in, B pixels of black frame, B of white margin, the screen.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tessel {

inline constexpr size_t ScreenDumpSize = 1090;
inline constexpr uint8_t ScreenDumpMarker = 0x80;  // first byte of a dump sent with ON and 1
inline constexpr uint8_t BandedDumpMarker = 0x1B;
inline constexpr int ScreenWidth = 131;
inline constexpr int ScreenHeight = 64;
inline constexpr int MaxScreenBorder = 5;

// Plain pixels, row by row from the top; 1 = black, 0 = white.
struct ScreenPicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;

  bool Black(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x] != 0; }
};

// Whether the screen pixel (column c, row r) is dark in the dump. Bytes
// beyond the end of a short dump read as blank.
bool DumpPixel(std::string_view dump, int c, int r);

// The picture of a dump with the given border (clamped to 0..5). An empty
// dump draws the frame alone; a short one is blank where bytes are missing.
ScreenPicture DrawScreenPicture(std::string_view dump, int border);

// The picture zoomed by a whole factor (clamped to 1..MaxScreenZoom), each
// pixel a square of factor x factor: crisp, no pixel blends into the next.
inline constexpr int MaxScreenZoom = 8;
ScreenPicture ZoomPicture(const ScreenPicture& picture, int factor);

}  // namespace tessel
