/*
 * Builds the ROM stream (a four-byte low-byte-first length, then the image) and the sizes of the
 * pieces it is written in.
 */
#include "protocols/rom_stream.h"

#include <algorithm>

namespace tessel {

ByteString RomLengthPrefix(uint32_t size) {
  ByteString prefix(4, '\0');
  // Low byte first: a size of 0x01020304 gives the bytes 04 03 02 01.
  for (int i = 0; i < 4; ++i) prefix[i] = static_cast<char>((size >> (8 * i)) & 0xFF);
  return prefix;
}

ByteString BuildRomStream(ByteString image) {
  image.insert(0, RomLengthPrefix(static_cast<uint32_t>(image.size())));
  return image;
}

std::vector<size_t> RomPieceSizes(size_t streamSize) {
  std::vector<size_t> pieces;
  for (size_t written = 0; written < streamSize;) {
    // A 5000-byte stream gives pieces of 2048, 2048 and 904; an empty stream gives none.
    size_t n = std::min(streamSize - written, RomPieceSize);
    pieces.push_back(n);
    written += n;
  }
  return pieces;
}

}  // namespace tessel
