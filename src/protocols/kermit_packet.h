#pragma once
// Kermit packets in the simple form the calculator speaks: one packet at a
// time, a one-character block check, "#" control prefixing, no repeat counts,
// no long packets, no windows.
//
// The pure routines (BlockCheck1, EncodeData, DecodeData, BuildPacket) may run
// anywhere. KermitPacketPort belongs to the one thread that serves the link.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "link/port.h"
#include "protocols/kermit_timing.h"
#include "support/error.h"

namespace tessel {

// The PC's fixed Send-Init parameters: MAXL 94, TIME 10 s, no padding,
// EOL CR, QCTL "#", QBIN "Y" (agreed to, not asked for), block check 1.
inline constexpr std::string_view KermitSendInit = "~* @-#Y1";

inline constexpr char KermitMark = 0x01;
inline constexpr int KermitMaxSeq = 63;        // numbers go mod 64
inline constexpr int KermitMaxDataField = 77;  // longest data field EncodeData produces

// Results of ReceivePacket besides a packet's TYPE byte.
inline constexpr int kNoPacket = 0;            // nothing arrived in time
inline constexpr int kDamagedPacket = 2;       // a MARK came, but no well-formed packet
inline constexpr int kFileRequestStart = 1;    // a NAK or "D" standing alone between packets
inline constexpr int kScreenDumpStart = 0x80;  // a bare 0x80 between packets

// Kermit block check type 1 over the bytes: a value 0..63.
int BlockCheck1(std::string_view bytes);

// The complete packet, MARK through CR LF, with the data field as given.
ByteString BuildPacket(char type, int seq, std::string_view data);

// The next "D" data field of `file` from the 1-based position `pos` (at most
// 77 bytes, a prefixed pair never split); advances `pos`. Empty once the whole
// file is consumed.
ByteString EncodeData(std::string_view file, size_t& pos);

// The whole string control-prefixed as EncodeData does, with no length bound:
// a file name for an "F" packet.
ByteString EncodeField(std::string_view bytes);

// Undoes the control prefixing of a received data field.
ByteString DecodeData(std::string_view field);

// Refuse a packet whose check matches when the byte after it has already
// arrived and is neither CR, LF nor MARK: a dropped or doubled byte shifted
// the packet against its one-character check. On unless a soak compares.
extern std::atomic<bool> KermitCheckPacketEnd;

// Whether a "D" data field is one a Kermit sender can produce: no bare MARK
// (other control characters may travel bare: C-Kermit leaves the harmless
// ones unprefixed), and the prefix only before what it can stand for (a
// control encoding, itself, "&" or "~"; a pair never split). Much of the
// double damage that slips past the one-character check breaks this, so such
// a packet is refused like a damaged one.
bool IsWellFormedDataField(std::string_view field);
extern std::atomic<bool> KermitCheckDataField;  // on unless a soak compares

// Where ReceivePacket's bytes come from: ReadPort on the link unless a test
// or the fuzzer feeds bytes of its own.
class KermitByteSource {
 public:
  virtual ~KermitByteSource() = default;
  // Fills buf from the start, at most buf.size() bytes; returns the count.
  // waitMs 0: only bytes that have already arrived.
  virtual int Read(ByteString& buf, int waitMs) = 0;
};

// Packet I/O on a link: writes packets, keeps the last one for a resend, and
// reads packets and bare start bytes with a one-second deadline.
class KermitPacketPort {
 public:
  // stopRequested is asked before every read; true ends a wait at once.
  KermitPacketPort(TPortRec& port, std::function<bool()> stopRequested);

  void SendPacket(char type, int seq, std::string_view data);
  void ResendLastPacket();

  // Waits about the deadline (a second) for one packet or start byte.
  // Returns kNoPacket, kDamagedPacket, kFileRequestStart, kScreenDumpStart or the TYPE byte
  // of a well-formed packet. `seq` is written once a packet got as far as a
  // SEQ byte in range (0-63), `data` (undecoded) only for a well-formed
  // packet.
  int ReceivePacket(ByteString& data, int& seq);

  const ByteString& LastPacket() const { return lastPacket_; }
  TPortRec& Port() { return port_; }

  // nullptr: the link again.
  void SetByteSource(KermitByteSource* source) { source_ = source; }

  // How long ReceivePacket waits; a test shortens it to count time-outs
  // quickly. May be changed from any thread; the next check uses it.
  void SetDeadline(std::chrono::milliseconds deadline) {
    deadlineMs_.store(static_cast<uint32_t>(deadline.count()));
  }

 private:
  bool TimedOut(uint32_t deadlineStart) const;
  // Up to buf.size() bytes within waitMs (0: those that have arrived), on a
  // serial link too.
  int ReadWithin(ByteString& buf, int waitMs);
  // How a read inside a packet ended.
  enum class Cut { None, ByEndOfLine, ByMark };
  // insidePacket: a CR or MARK among the bytes ends the read as failed
  // (`cut` says which).
  bool ReadBytes(size_t count, uint32_t deadlineStart, ByteString& out, bool insidePacket = false,
                 Cut* cut = nullptr);
  bool DamagedEnd();
  // False when another byte follows at once (left in `follower`).
  bool StandsAlone(char startByte, ByteString& follower);

  TPortRec& port_;
  std::function<bool()> stopRequested_;
  ByteString lastPacket_;
  KermitByteSource* source_ = nullptr;
  ByteString pending_;  // bytes read past a packet, from a MARK on, for the next receive
  std::atomic<uint32_t> deadlineMs_{kermit::kReceiveDeadlineMs};
};

}  // namespace tessel
