#include "support/crc16.h"

#include <gtest/gtest.h>

#include <string>

namespace tessel {
namespace {

struct CrcCase {
  std::string bytes;
  uint16_t crc;
};

TEST(Crc16Kermit, MatchesTheCatalogueValues) {
  const CrcCase cases[] = {
      {"", 0x0000},
      {"123456789", 0x2189},
      {"A", 0x538D},
      {"abc", 0x58E9},
  };
  for (const auto& c : cases) EXPECT_EQ(Crc16Kermit(c.bytes), c.crc) << "\"" << c.bytes << "\"";
}

// Bit-serial reference: the nibble table must give the same register for
// every byte value, NUL and high bytes included.
uint16_t BitwiseCrc(const std::string& bytes) {
  unsigned c = 0;
  for (unsigned char b : bytes) {
    c ^= b;
    for (int i = 0; i < 8; ++i) c = (c & 1) ? (c >> 1) ^ 0x8408 : c >> 1;
  }
  return static_cast<uint16_t>(c);
}

TEST(Crc16Kermit, EveryByteValueTakesPart) {
  std::string all;
  for (int b = 0; b < 256; ++b) {
    std::string one(1, static_cast<char>(b));
    ASSERT_EQ(Crc16Kermit(one), BitwiseCrc(one)) << "byte " << b;
    all.push_back(static_cast<char>(b));
  }
  EXPECT_EQ(Crc16Kermit(all), BitwiseCrc(all));
  EXPECT_NE(Crc16Kermit(std::string("A\0", 2)), Crc16Kermit("A"));
}

}  // namespace
}  // namespace tessel
