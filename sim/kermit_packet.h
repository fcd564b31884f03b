#pragma once
// Kermit as the calculator speaks it: short packets, block check type 1,
// control prefixing, no repeat counts, no windows, no long packets.

#include <optional>
#include <string>
#include <string_view>

#include "sim/line.h"

namespace tessel::sim::kermit {

inline char ToChar(int x) {
  return static_cast<char>(x + 32);
}
inline int UnChar(char c) {
  return static_cast<unsigned char>(c) - 32;
}
inline char Ctl(char c) {
  return static_cast<char>(static_cast<unsigned char>(c) ^ 0x40);
}

int BlockCheck1(std::string_view bytes);

// What one side asks of the other in its Send-Init data.
struct Params {
  int maxl = 80;     // longest packet (LEN value) the side accepts
  int timeSec = 10;  // how long it wants us to wait before resending
  int npad = 0;
  char padc = 0;
  char eol = '\r';
  char qctl = '#';
};
Params ParseSendInit(std::string_view data);
// The calculator's own: packets up to 94, 10 s, no padding, CR, "#", no
// eighth-bit prefixing, block check 1.
extern const std::string kCalculatorSendInit;

// Data field of the next "D" packet from pos on, at most `room` bytes,
// never splitting a prefixed pair; advances pos.
ByteString EncodeData(std::string_view file, size_t& pos, size_t room, char qctl = '#');
ByteString DecodeData(std::string_view field, char qctl = '#');

ByteString BuildPacket(char type, int seq, std::string_view data, const Params& peer);

struct Packet {
  char type = 0;  // 0: something arrived, but no valid packet (length, check)
  int seq = 0;
  ByteString data;
};
// Waits up to timeoutMs for the next packet. nullopt: nothing at all arrived.
std::optional<Packet> ReadPacket(Line& line, int timeoutMs);

// A packet's type and text for failure messages: `E "File does not exist"`.
std::string Describe(const Packet& p);

}  // namespace tessel::sim::kermit
