/*
 * Builds and reads Kermit short packets on a Line. ToChar and UnChar move small numbers into the
 * printable range and back, BlockCheck1 checks a packet body, and EncodeData and DecodeData apply
 * control prefixing to data fields. ReadPacket skips noise up to SOH, reads LEN and the bytes it
 * counts, restarts on a fresh SOH, and reports any failed packet as type 0 so callers can tell
 * damage from silence.
 */
#include "sim/kermit_packet.h"

#include <algorithm>

namespace tessel::sim::kermit {

// Data of the calculator's S packet and of its Y answer to the PC's S.
const std::string kCalculatorSendInit = "~* @-#N1";

// Sum of all bytes, with bits 6 and 7 of the sum folded into its low six; a sum of 197 (0xC5)
// gives (197 + 3) & 0x3F = 8, sent as ToChar(8).
int BlockCheck1(std::string_view bytes) {
  int s = 0;
  for (unsigned char c : bytes) s += c;
  return (s + ((s & 0xC0) >> 6)) & 0x3F;
}

// Each field is optional and positional; a missing or unusable one keeps its Params default. A
// MAXL byte 'S' (UnChar 51) gives maxl 51; values of 10 or less are ignored and larger ones capped
// at 94.
Params ParseSendInit(std::string_view d) {
  Params p;
  if (d.size() > 0 && UnChar(d[0]) > 10)
    p.maxl = std::min(UnChar(d[0]), 94);
  if (d.size() > 1 && UnChar(d[1]) > 0)
    p.timeSec = UnChar(d[1]);
  if (d.size() > 2)
    p.npad = std::clamp(UnChar(d[2]), 0, 94);
  // PADC travels Ctl-encoded, not shifted by 32: '@' (0x40) stands for NUL.
  if (d.size() > 3)
    p.padc = Ctl(d[3]);
  if (d.size() > 4 && UnChar(d[4]) > 0)
    p.eol = static_cast<char>(UnChar(d[4]));
  // A space in the QCTL position means the default '#'.
  if (d.size() > 5 && d[5] != ' ')
    p.qctl = d[5];
  return p;
}

// The prefix itself, C0 and C1 controls, DEL and 0xFF need two bytes.
static bool NeedsPrefix(unsigned char b, char qctl) {
  return b == static_cast<unsigned char>(qctl) || (b & 0x7F) < 0x20 || (b & 0x7F) == 0x7F;
}

// Never writes past room: a pair that would overflow stops the field before it. With room 3,
// "ab\n" yields "ab" and leaves pos at the newline for the next field.
ByteString EncodeData(std::string_view file, size_t& pos, size_t room, char qctl) {
  ByteString out;
  while (pos < file.size() && out.size() < room) {
    unsigned char b = static_cast<unsigned char>(file[pos]);
    if (NeedsPrefix(b, qctl)) {
      if (out.size() + 2 > room)
        break;
      out += qctl;
      // The prefix is doubled; a control byte is flipped by 0x40, so '\n' (0x0A) becomes "#J" and
      // DEL becomes "#?".
      out += b == static_cast<unsigned char>(qctl) ? qctl : Ctl(static_cast<char>(b));
    } else {
      out += static_cast<char>(b);
    }
    ++pos;
  }
  return out;
}

// A prefix as the field's last byte is kept as a literal byte.
ByteString DecodeData(std::string_view field, char qctl) {
  ByteString out;
  for (size_t i = 0; i < field.size(); ++i) {
    char c = field[i];
    if (c == qctl && i + 1 < field.size()) {
      // Only a control character's printable form is turned back; anything
      // else after the prefix (the prefix itself, with or without the eighth
      // bit) stands for itself.
      char next = field[++i];
      int low = static_cast<unsigned char>(next) & 0x7F;
      out += (low >= 0x40 && low <= 0x5F) || low == 0x3F ? Ctl(next) : next;
    } else {
      out += c;
    }
  }
  return out;
}

// LEN counts seq, type, data and check, hence data size + 3; five data bytes give LEN ToChar(8).
// The check covers LEN to data, not SOH or padding.
ByteString BuildPacket(char type, int seq, std::string_view data, const Params& peer) {
  ByteString body;
  body += ToChar(static_cast<int>(data.size()) + 3);
  body += ToChar(seq % 64);
  body += type;
  body += data;
  ByteString packet(static_cast<size_t>(peer.npad), peer.padc);
  packet += '\x01';
  packet += body;
  packet += ToChar(BlockCheck1(body));
  packet += peer.eol;
  return packet;
}

// nullopt only when the deadline passes before any SOH; anything that began as a packet but failed
// returns type 0.
std::optional<Packet> ReadPacket(Line& line, int timeoutMs) {
  Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  auto left = [&] {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::max<long long>(ms.count(), 0));
  };
  bool sawAnything = false;
  int c = line.ReadByte(left());
  for (;;) {
    while (c >= 0 && c != 0x01) c = line.ReadByte(left());  // CR, LF, padding, noise
    if (c < 0)
      return sawAnything ? std::optional<Packet>(Packet{}) : std::nullopt;
    sawAnything = true;
    // Once a packet has begun, give its bytes time to arrive whatever the deadline.
    int byteWait = std::max(left(), 2000);
    int len = line.ReadByte(byteWait);
    if (len < 0)
      return Packet{};
    if (len == 0x01) {
      c = len;
      continue;
    }
    int l = UnChar(static_cast<char>(len));
    // l counts seq, type, data and check, so rest must end up holding l bytes.
    if (l < 3 || l > 94)
      return Packet{};
    ByteString rest;
    bool resync = false;
    while (static_cast<int>(rest.size()) < l) {
      int b = line.ReadByte(byteWait);
      if (b < 0)
        return Packet{};
      if (b == 0x01) {
        resync = true;
        break;
      }  // a new packet began: this one was cut short
      rest += static_cast<char>(b);
    }
    if (resync) {
      c = 0x01;
      continue;
    }
    ByteString body = static_cast<char>(len) + rest.substr(0, rest.size() - 1);
    if (UnChar(rest.back()) != BlockCheck1(body))
      return Packet{};
    // UnChar is negative for bytes below space, so both ends of the range are tested.
    int seq = UnChar(rest[0]);
    if (seq < 0 || seq > 63)
      return Packet{};
    // Data is rest without seq, type and the trailing check: l - 3 bytes.
    return Packet{rest[1], seq, rest.substr(2, rest.size() - 3)};
  }
}

// Decodes with the default '#' prefix, whatever the peer negotiated.
std::string Describe(const Packet& p) {
  if (p.type == 0)
    return "a damaged packet";
  std::string s(1, p.type);
  if (!p.data.empty())
    s += " \"" + DecodeData(p.data) + "\"";
  return s;
}

}  // namespace tessel::sim::kermit
