#pragma once
// The ROM image stream: the image's length as four bytes, low byte first,
// then the image unchanged, written in pieces of at most 2048 bytes. No
// handshake, no check: the calculator's loader just listens.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "support/error.h"

namespace tessel {

inline constexpr size_t RomPieceSize = 2048;
inline constexpr uint64_t RomMaxImageSize = 0xFFFFFFFFull;

// The whole stream for an image (at most RomMaxImageSize bytes). Built in
// place: an image with room for four more bytes is not copied.
ByteString BuildRomStream(ByteString image);

// The four length bytes for an image of `size` bytes.
ByteString RomLengthPrefix(uint32_t size);

// Sizes of the consecutive pieces a stream of `streamSize` bytes goes out in.
std::vector<size_t> RomPieceSizes(size_t streamSize);

}  // namespace tessel
