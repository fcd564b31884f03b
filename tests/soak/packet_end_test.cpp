// The byte after a Kermit packet: a packet whose check matches is refused
// when the next byte is already there and is no end of line or MARK, which is
// how a doubled byte that the one-character check misses shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "link/port.h"
#include "protocols/kermit_packet.h"
#include "testlib/pty_pair.h"

namespace tessel {
namespace {

ByteString CalculatorPacket(char type, int seq, const ByteString& data) {
  ByteString packet = BuildPacket(type, seq, data);
  return packet.substr(0, packet.size() - 1);  // the calculator ends with CR alone
}

// A "D" packet with one data byte doubled whose block check still matches
// when read LEN bytes long: the damage the check cannot see.
ByteString ShiftedPacketTheCheckMisses(ByteString* sent) {
  for (int n = 0;; ++n) {
    ByteString data = "file data " + std::to_string(n);
    ByteString packet = CalculatorPacket('D', 7, data);
    ByteString doubled = packet.substr(0, 6) + packet.substr(5);
    const int l = static_cast<uint8_t>(doubled[1]) - 32;
    ByteString body = doubled.substr(1, static_cast<size_t>(l));
    if (BlockCheck1(body) == static_cast<uint8_t>(doubled[1 + l]) - 32) {
      *sent = data;
      return doubled;
    }
  }
}

class PacketEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    OpenPort(port, pty.slaveName(), 9600);
    SetShortTimeouts(port);
  }
  void TearDown() override {
    KermitCheckPacketEnd = true;
    KermitCheckDataField = true;
    ClosePort(port);
  }
  int Receive(const ByteString& bytes) {
    pty.Write(bytes);
    data = "untouched";
    return packets.ReceivePacket(data, seq);
  }

  testing::PtyPair pty;
  TPortRec port;
  KermitPacketPort packets{port, [] { return false; }};
  ByteString data;
  int seq = -1;
};

TEST_F(PacketEnd, WhatACalculatorSendsIsTaken) {
  struct Case {
    const char* name;
    ByteString after;
  };
  const Case cases[] = {
      {"CR", "\r"},
      {"CR LF", "\r\n"},
      {"LF", "\n"},
      {"nothing yet", ""},
      {"the next packet", CalculatorPacket('Z', 8, "")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Receive(BuildPacket('D', 7, "abc").substr(0, 8) + c.after), 'D');
    EXPECT_EQ(data, "abc");
    if (c.after.size() > 2) {  // the MARK it looked at is not lost
      EXPECT_EQ(packets.ReceivePacket(data, seq), 'Z');
      EXPECT_EQ(seq, 8);
    }
    pty.ReadAvailable(10);
    ClearInput(port);
  }
}

TEST_F(PacketEnd, AByteOutOfStepAfterTheCheckRefusesThePacket) {
  EXPECT_EQ(Receive(BuildPacket('D', 7, "abc").substr(0, 8) + "x\r"), kDamagedPacket);
  EXPECT_EQ(data, "untouched");
  ClearInput(port);
  ByteString sent;
  const ByteString doubled = ShiftedPacketTheCheckMisses(&sent);
  EXPECT_EQ(Receive(doubled), kDamagedPacket);
  EXPECT_EQ(data, "untouched");
  // The peer's resend is taken.
  EXPECT_EQ(Receive(CalculatorPacket('D', 7, sent)), 'D');
  EXPECT_EQ(data, sent);
}

TEST_F(PacketEnd, WithoutTheCheckTheShiftedPacketGetsThrough) {
  KermitCheckPacketEnd = false;
  ByteString sent;
  EXPECT_EQ(Receive(ShiftedPacketTheCheckMisses(&sent)), 'D');
  EXPECT_NE(data, sent);
}

TEST_F(PacketEnd, ADataFieldNoSenderProducesRefusesThePacketWhoseCheckMatches) {
  const ByteString bad = CalculatorPacket('D', 7, "ab#1") + "\r";
  EXPECT_EQ(Receive(bad), kDamagedPacket);
  EXPECT_EQ(data, "untouched");
  ClearInput(port);
  EXPECT_EQ(Receive(CalculatorPacket('F', 7, "ab#1") + "\r"), 'F');  // only data fields
  ClearInput(port);
  KermitCheckDataField = false;
  EXPECT_EQ(Receive(bad), 'D');
  EXPECT_EQ(data, "ab#1");
}

// Bytes already there, and bytes that arrive only while the receive waits:
// the packet's last USB chunk or serial byte may still be on its way.
class Arriving : public KermitByteSource {
 public:
  Arriving(ByteString now, ByteString later) : now_(std::move(now)), later_(std::move(later)) {}
  int Read(ByteString& buf, int waitMs) override {
    if (now_.empty() && waitMs > 0)
      std::swap(now_, later_);
    const size_t n = std::min(buf.size(), now_.size());
    buf.replace(0, n, now_, 0, n);
    now_.erase(0, n);
    return static_cast<int>(n);
  }

 private:
  ByteString now_, later_;
};

TEST(PacketEndOnItsWay, TheByteAfterTheCheckIsWaitedFor) {
  ByteString sent;
  const ByteString doubled = ShiftedPacketTheCheckMisses(&sent);
  const ByteString good = CalculatorPacket('D', 7, "abc");
  struct Case {
    const char* name;
    ByteString now, later;
    int type;
  };
  const Case cases[] = {
      {"the real check still coming", doubled.substr(0, doubled.size() - 2),
       doubled.substr(doubled.size() - 2), kDamagedPacket},
      {"the CR still coming", good.substr(0, good.size() - 1), "\r", 'D'},
      {"no end of line at all", good.substr(0, good.size() - 1), "", 'D'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Arriving source(c.now, c.later);
    TPortRec unused;
    KermitPacketPort packets(unused, [] { return false; });
    packets.SetByteSource(&source);
    ByteString data;
    int seq = -1;
    EXPECT_EQ(packets.ReceivePacket(data, seq), c.type);
  }
}

}  // namespace
}  // namespace tessel
