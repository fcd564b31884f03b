#pragma once
#include <cstdint>
#include <string_view>

namespace tessel {

// CRC-16/KERMIT: reflected polynomial 0x8408, initial value 0, no final XOR.
// Table-driven by nibbles, low nibble of each byte first. Thread-safe.
uint16_t Crc16Kermit(std::string_view bytes);

}  // namespace tessel
