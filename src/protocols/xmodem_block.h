#pragma once
// The XModem block of this link, in both directions: header (SOH for 128
// data bytes, STX for 1024), block number mod 256, its complement, the data,
// then a one-byte Checksum8 or a two-byte Crc16Kermit (high byte first).

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "support/error.h"

namespace tessel {

namespace xmodem {
inline constexpr char SOH = 0x01;
inline constexpr char STX = 0x02;
inline constexpr char EOT = 0x04;
inline constexpr char ACK = 0x06;
inline constexpr char NAK = 0x15;
inline constexpr char CAN = 0x18;
inline constexpr char CrcStart = 'D';  // receiver's start byte asking for the CRC trailer
inline constexpr char Fill = 0x1A;     // pads a short last block

inline constexpr size_t ShortBlock = 128;
inline constexpr size_t LongBlock = 1024;
}  // namespace xmodem

enum class BlockCheck { Checksum, Crc };

// Sum of all bytes mod 256; 0 for the empty string.
uint8_t Checksum8(std::string_view bytes);

// Bytes of the check that follows the data (1 or 2).
size_t TrailerSize(BlockCheck check);

// The trailer for the given data bytes (already padded).
ByteString BlockTrailer(std::string_view data, BlockCheck check);

// One whole block. `data` holds at most `size` bytes (128 or 1024); a shorter
// piece is padded with xmodem::Fill, and the check covers the padded data.
// `number` is the block's running number (1 for the first); it goes out mod 256.
ByteString BuildBlock(std::string_view data, size_t size, uint32_t number, BlockCheck check);

// Data size of the next block of a send when `remaining` bytes are unsent:
// 1024 while at least 1024 bytes remain after the first unsent one, else 128.
size_t NextBlockSize(size_t remaining);

// The whole file as the block sender sends it, one block per element.
// An empty file gives no block.
std::vector<ByteString> BuildBlocks(std::string_view file, BlockCheck check);

// Data bytes (128 or 1024, padding included) of a block BuildBlock made.
size_t BlockDataSize(std::string_view block);

// Checks a received checksum-mode block body (number, complement, N data
// bytes, Checksum8); the data are body[2, 2 + N). `expectedNumber` counts from
// 1 without wrapping. Repeat: an intact copy of the block accepted last, which
// the sender resends when our ACK got lost.
enum class BodyVerdict { Good, Repeat, Bad };
BodyVerdict CheckBlockBody(std::string_view body, uint32_t expectedNumber);

}  // namespace tessel
