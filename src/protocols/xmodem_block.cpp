/*
 * Builds outgoing XModem blocks and checks incoming checksum-mode block bodies. BuildBlocks slices
 * a file with NextBlockSize and hands each piece to BuildBlock. BuildBlock pads the piece, frames
 * it with header, number and complement, and appends the trailer from BlockTrailer. CheckBlockBody
 * works on a body whose header byte has already been read.
 */
#include "protocols/xmodem_block.h"

#include "support/crc16.h"

namespace tessel {

uint8_t Checksum8(std::string_view bytes) {
  uint8_t sum = 0;
  for (unsigned char b : bytes) sum = static_cast<uint8_t>(sum + b);
  return sum;
}

size_t TrailerSize(BlockCheck check) {
  return check == BlockCheck::Crc ? 2 : 1;
}

ByteString BlockTrailer(std::string_view data, BlockCheck check) {
  if (check == BlockCheck::Checksum)
    return ByteString(1, static_cast<char>(Checksum8(data)));
  uint16_t crc = Crc16Kermit(data);
  // High byte first: a CRC of 0x1234 goes out as 0x12, then 0x34.
  return {static_cast<char>(crc >> 8), static_cast<char>(crc & 0xFF)};
}

ByteString BuildBlock(std::string_view data, size_t size, uint32_t number, BlockCheck check) {
  ByteString padded(data.substr(0, size));
  // A 100-byte last piece gets 28 Fill bytes, and the check covers them too.
  padded.resize(size, xmodem::Fill);
  auto n = static_cast<uint8_t>(number & 0xFF);
  ByteString block;
  block.reserve(3 + size + 2);
  block += size == xmodem::LongBlock ? xmodem::STX : xmodem::SOH;
  block += static_cast<char>(n);
  block += static_cast<char>(255 - n);
  block += padded;
  block += BlockTrailer(padded, check);
  return block;
}

size_t NextBlockSize(size_t remaining) {
  // Strictly greater: exactly 1024 remaining bytes give a 128-byte block, so the last 1024 bytes
  // go as eight short blocks.
  return remaining > xmodem::LongBlock ? xmodem::LongBlock : xmodem::ShortBlock;
}

std::vector<ByteString> BuildBlocks(std::string_view file, BlockCheck check) {
  std::vector<ByteString> blocks;
  uint32_t number = 0;
  for (size_t pos = 0; pos < file.size();) {
    size_t size = NextBlockSize(file.size() - pos);
    blocks.push_back(BuildBlock(file.substr(pos, size), size, ++number, check));
    pos += size;
  }
  return blocks;
}

size_t BlockDataSize(std::string_view block) {
  return !block.empty() && block[0] == xmodem::STX ? xmodem::LongBlock : xmodem::ShortBlock;
}

BodyVerdict CheckBlockBody(std::string_view body, uint32_t expectedNumber) {
  if (body.size() < 3)
    return BodyVerdict::Bad;
  auto number = static_cast<uint8_t>(body[0]);
  auto complement = static_cast<uint8_t>(body[1]);
  std::string_view data = body.substr(2, body.size() - 3);
  auto checksum = static_cast<uint8_t>(body.back());
  if (complement != 255 - number || checksum != Checksum8(data))
    return BodyVerdict::Bad;
  if (number == (expectedNumber & 0xFF))
    return BodyVerdict::Good;
  // For expectedNumber 257, number 1 is Good and 0 is Repeat; for expectedNumber 1 there is no
  // earlier block, so 0 is Bad.
  if (expectedNumber > 1 && number == ((expectedNumber - 1) & 0xFF))
    return BodyVerdict::Repeat;
  return BodyVerdict::Bad;
}

}  // namespace tessel
