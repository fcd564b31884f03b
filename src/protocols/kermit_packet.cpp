#include "protocols/kermit_packet.h"

#include <algorithm>
#include <utility>

#include "support/ticks.h"

namespace tessel {
namespace {

constexpr char ToChar(int x) {
  return static_cast<char>(x + 32);
}
constexpr int UnChar(char c) {
  return static_cast<uint8_t>(c) - 32;
}
constexpr char Ctl(char c) {
  return static_cast<char>(static_cast<uint8_t>(c) ^ 0x40);
}

constexpr char kPrefix = '#';
constexpr int kMaxLen = 96;  // LEN byte up to 0x80
constexpr uint32_t kMaxReadWaitMs = kermit::kReceiveDeadlineMs;
constexpr uint8_t kBareNak = 0x15;
constexpr char kPacketCutters[] = {'\r', KermitMark, '\0'};
constexpr uint8_t kBareRequestD = 'D';

bool NeedsPrefix(uint8_t b) {
  uint8_t low = b & 0x7F;
  return b == kPrefix || low < 0x20 || low == 0x7F;
}

// What a prefixed byte stands for: only the encodings of control characters
// are un-prefixed; anything else (the prefix itself, with or without the high
// bit, which standard Kermits send as "#" 0xA3) stands for itself.
bool IsControlEncoding(uint8_t b) {
  uint8_t low = b & 0x7F;
  return low == 0x3F || (low >= 0x40 && low <= 0x5F);
}

}  // namespace

std::atomic<bool> KermitCheckPacketEnd{true};
std::atomic<bool> KermitCheckDataField{true};

bool IsWellFormedDataField(std::string_view field) {
  for (size_t i = 0; i < field.size(); ++i) {
    const auto b = static_cast<uint8_t>(field[i]);
    if (b == KermitMark)
      return false;
    if (b != kPrefix)
      continue;
    if (++i == field.size())
      return false;
    const auto next = static_cast<uint8_t>(field[i]);
    const uint8_t low = next & 0x7F;
    if (!IsControlEncoding(next) && low != kPrefix && low != '&' && low != '~')
      return false;
  }
  return true;
}

int BlockCheck1(std::string_view bytes) {
  unsigned s = 0;
  for (char c : bytes) s += static_cast<uint8_t>(c);
  return static_cast<int>((s + ((s & 0xC0) >> 6)) & 0x3F);
}

ByteString BuildPacket(char type, int seq, std::string_view data) {
  ByteString body;
  body.reserve(data.size() + 3);
  // LEN is one byte as the layout has it; callers keep data within 91 bytes.
  body += static_cast<char>(static_cast<uint8_t>(data.size() + 3 + 32));
  body += ToChar(seq % 64);
  body += type;
  body += data;
  ByteString packet;
  packet.reserve(body.size() + 4);
  packet += KermitMark;
  packet += body;
  packet += ToChar(BlockCheck1(body));
  packet += "\r\n";
  return packet;
}

ByteString EncodeData(std::string_view file, size_t& pos) {
  ByteString out;
  while (pos <= file.size() && out.size() < static_cast<size_t>(KermitMaxDataField)) {
    char b = file[pos - 1];
    if (NeedsPrefix(static_cast<uint8_t>(b))) {
      if (out.size() >= static_cast<size_t>(KermitMaxDataField - 1))
        break;
      out += kPrefix;
      out += b == kPrefix ? kPrefix : Ctl(b);
    } else {
      out += b;
    }
    ++pos;
  }
  return out;
}

ByteString EncodeField(std::string_view bytes) {
  ByteString out;
  size_t pos = 1;
  for (ByteString field; !(field = EncodeData(bytes, pos)).empty();) out += field;
  return out;
}

ByteString DecodeData(std::string_view field) {
  ByteString out;
  out.reserve(field.size());
  for (size_t i = 0; i < field.size(); ++i) {
    char c = field[i];
    if (c == kPrefix && i + 1 < field.size()) {
      char next = field[++i];
      out += IsControlEncoding(static_cast<uint8_t>(next)) ? Ctl(next) : next;
    } else {
      out += c;  // a lone "#" at the very end stands for itself
    }
  }
  return out;
}

KermitPacketPort::KermitPacketPort(TPortRec& port, std::function<bool()> stopRequested)
    : port_(port), stopRequested_(std::move(stopRequested)) {}

void KermitPacketPort::SendPacket(char type, int seq, std::string_view data) {
  lastPacket_ = BuildPacket(type, seq, data);
  WritePort(port_, lastPacket_);
}

void KermitPacketPort::ResendLastPacket() {
  WritePort(port_, lastPacket_);
}

bool KermitPacketPort::TimedOut(uint32_t deadlineStart) const {
  return GetTickCount() - deadlineStart > deadlineMs_.load() ||
         (stopRequested_ && stopRequested_());
}

int KermitPacketPort::ReadWithin(ByteString& buf, int waitMs) {
  if (!pending_.empty()) {
    const size_t n = std::min(buf.size(), pending_.size());
    buf.replace(0, n, pending_, 0, n);
    pending_.erase(0, n);
    return static_cast<int>(n);
  }
  if (source_)
    return source_->Read(buf, waitMs);
  return ReadPortWithin(port_, buf, waitMs);
}

bool KermitPacketPort::ReadBytes(size_t count, uint32_t deadlineStart, ByteString& out,
                                 bool insidePacket, Cut* cutBy) {
  out.clear();
  if (cutBy)
    *cutBy = Cut::None;
  while (out.size() < count && !TimedOut(deadlineStart)) {
    // What has arrived, else the next byte within what is left of the
    // deadline: a read for the whole count would wait for bytes a damaged
    // packet never brings (on a serial port for its whole device time-out).
    ByteString buf(count - out.size(), '\0');
    int got = ReadWithin(buf, 0);
    // A stop asked for meanwhile: the next read would clear the link's abort.
    if (got == 0 && TimedOut(deadlineStart))
      break;
    if (got == 0) {
      const uint32_t elapsed = GetTickCount() - deadlineStart;
      const uint32_t deadline = deadlineMs_.load();
      const uint32_t left = deadline > elapsed ? deadline - elapsed : 1;
      buf.assign(1, '\0');
      got = ReadWithin(buf, static_cast<int>(std::clamp<uint32_t>(left, 1, kMaxReadWaitMs)));
    }
    buf.resize(static_cast<size_t>(got));
    if (insidePacket && KermitCheckPacketEnd.load()) {
      // Every control character inside a packet is prefixed: a CR (the
      // calculator's end of line) or a MARK before the packet is whole means
      // bytes of it were lost. Seen at once instead of waiting out the
      // deadline for bytes that never come; the next receive starts on the
      // MARK.
      const size_t cut = buf.find_first_of(kPacketCutters);
      if (cut != ByteString::npos) {
        const bool byMark = buf[cut] == KermitMark;
        pending_.insert(0, buf, byMark ? cut : cut + 1);
        if (cutBy)
          *cutBy = byMark ? Cut::ByMark : Cut::ByEndOfLine;
        return false;
      }
    }
    out += buf;
  }
  return out.size() == count;
}

// The calculator ends its packets with CR and then waits for the reply, so
// a byte after the check that is not an end of line or the next packet's MARK
// means the packet was read out of step with its check. The byte is waited
// for briefly: with a doubled byte the real check is still on its way when
// the packet's last USB chunk or serial byte has just been read.
bool KermitPacketPort::DamagedEnd() {
  if (!KermitCheckPacketEnd.load())
    return false;
  ByteString next(1, '\0');
  if (ReadWithin(next, kermit::kFollowingByteWaitMs) != 1)
    return false;
  if (next[0] == KermitMark)
    pending_.insert(0, next);
  return next[0] != '\r' && next[0] != '\n' && next[0] != KermitMark;
}

// A calculator asks for a file the block way with one start byte and then
// waits, so a start byte with anything but another copy of itself right
// behind it is a letter or a damaged byte of something else: a stray "D" or
// NAK in front of a packet must not open the file dialog.
bool KermitPacketPort::StandsAlone(char startByte, ByteString& follower) {
  follower.assign(1, '\0');
  if (ReadWithin(follower, kermit::kFollowingByteWaitMs) != 1) {
    follower.clear();
    return true;
  }
  return follower[0] == startByte;
}

int KermitPacketPort::ReceivePacket(ByteString& data, int& seq) {
  uint32_t start = GetTickCount();
  ByteString bytes;
  ByteString carried;  // a byte read while judging a start byte
  for (;;) {
    if (carried.empty()) {
      if (TimedOut(start))
        return kNoPacket;
      if (!ReadBytes(1, start, bytes))
        continue;
    } else {
      bytes.swap(carried);
      carried.clear();
    }
    uint8_t b = static_cast<uint8_t>(bytes[0]);
    if (b == kBareNak || b == kBareRequestD) {
      if (StandsAlone(static_cast<char>(b), carried)) {
        carried.clear();
        return kFileRequestStart;
      }
      continue;
    }
    if (b == kScreenDumpStart)
      return kScreenDumpStart;
    if (b == KermitMark)
      break;
  }

  // A MARK before the packet is whole starts the packet that is read: the
  // calculator waits for an answer before it sends again, so what came
  // before it (a doubled MARK, say) is no packet of its own. Answering both
  // would give the calculator two answers to one packet, and a Kermit that
  // sends its packet again on a stale answer would then send every packet
  // twice for as long as the line lets it.
  int l = 0;
  char len = 0;
  Cut cut = Cut::None;
  const auto startsAgainAtMark = [&] {
    ByteString mark(1, '\0');
    return cut == Cut::ByMark && !TimedOut(start) && ReadWithin(mark, 0) == 1;
  };
  for (;;) {
    start = GetTickCount();
    if (!ReadBytes(1, start, bytes, true, &cut) || TimedOut(start)) {
      if (startsAgainAtMark())
        continue;
      return kDamagedPacket;
    }
    len = bytes[0];
    l = UnChar(len);
    if (l > kMaxLen || l < 3)
      return kDamagedPacket;  // a LEN below 3 cannot hold SEQ, TYPE, CHECK
    if (ReadBytes(static_cast<size_t>(l), start, bytes, true, &cut) && !TimedOut(start))
      break;
    if (startsAgainAtMark())
      continue;
    return kDamagedPacket;
  }

  // Only a number in range is handed back: the replies carry it, and a
  // damaged one must not put a control character into them.
  const int packetSeq = UnChar(bytes[0]);
  if (packetSeq < 0 || packetSeq > KermitMaxSeq)
    return kDamagedPacket;
  seq = packetSeq;

  ByteString body = len + bytes.substr(0, static_cast<size_t>(l) - 1);
  if (BlockCheck1(body) != UnChar(bytes[static_cast<size_t>(l) - 1]))
    return kDamagedPacket;
  if (DamagedEnd())
    return kDamagedPacket;
  const auto type = static_cast<uint8_t>(bytes[1]);
  // No packet type is a control character or 0x80; such a TYPE must not read
  // as a bare start byte.
  if (type < 0x20 || type >= 0x7F)
    return kDamagedPacket;
  ByteString field = bytes.substr(2, static_cast<size_t>(l) - 3);
  if (type == 'D' && KermitCheckDataField.load() && !IsWellFormedDataField(field))
    return kDamagedPacket;
  data = std::move(field);
  return type;
}

}  // namespace tessel
