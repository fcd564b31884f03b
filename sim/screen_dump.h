#pragma once
// The calculator's screen (131 x 64 pixels, true = dark) and the two layouts
// of its 1090-byte dump.

#include <array>
#include <string>

#include "support/error.h"

namespace tessel::sim {

constexpr int kScreenWidth = 131;
constexpr int kScreenHeight = 64;
constexpr size_t kDumpSize = 1090;

using Screen = std::array<std::array<bool, kScreenWidth>, kScreenHeight>;  // [row][column]

// A frame, a diagonal, a checkerboard and solid blocks: every bit position
// of both layouts is exercised.
Screen TestPattern();

// Marker 0x80, then 64 rows of 17 bytes, least significant bit leftmost.
ByteString RowDump(const Screen& screen);
// Marker ESC, then 8 bands of 135 column bytes, least significant bit on top.
ByteString BandedDump(const Screen& screen);
Screen DecodeDump(const ByteString& dump);  // either layout, by its marker

// A 131 x 64 PBM picture (P1 or P4; larger ones are cropped, smaller ones
// padded with light pixels). Throws tessel::Error with the reason.
Screen LoadPbm(const std::string& file);

}  // namespace tessel::sim
