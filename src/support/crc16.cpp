#include "support/crc16.h"

#include <array>

namespace tessel {
namespace {

using NibbleTable = std::array<std::array<uint16_t, 16>, 16>;

constexpr NibbleTable MakeNibbleTable() {
  NibbleTable table{};
  for (unsigned i = 0; i < 16; ++i) {
    for (unsigned j = 0; j < 16; ++j) {
      table[i][j] = static_cast<uint16_t>((i ^ j) * 0x1081u);
    }
  }
  return table;
}

// Built at compile time, so no thread can see it half filled.
constexpr NibbleTable kNibbleTable = MakeNibbleTable();

}  // namespace

uint16_t Crc16Kermit(std::string_view bytes) {
  unsigned c = 0;
  for (unsigned char b : bytes) {
    c = (c >> 4) ^ kNibbleTable[c & 15][b & 15];
    c = (c >> 4) ^ kNibbleTable[c & 15][b >> 4];
  }
  return static_cast<uint16_t>(c);
}

}  // namespace tessel
