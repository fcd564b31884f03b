#include <gtest/gtest.h>

#include <atomic>

#include "link/port.h"
#include "protocols/kermit_packet.h"
#include "support/ticks.h"
#include "testlib/pty_pair.h"

namespace tessel {
namespace {

using testing::PtyPair;

class KermitReceiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OpenPort(port, pty.slaveName(), 9600);
    SetShortTimeouts(port);
  }
  void TearDown() override { ClosePort(port); }

  // Writes the bytes as the calculator and receives once.
  int Receive(const ByteString& bytes) {
    pty.Write(bytes);
    return packets.ReceivePacket(data, seq);
  }

  // A packet with the given LEN byte, correct block check, CR at the end.
  static ByteString Frame(char len, char seq, char type, const ByteString& data) {
    ByteString body = ByteString(1, len) + seq + type + data;
    return "\x01" + body + static_cast<char>(BlockCheck1(body) + 32) + "\r";
  }

  PtyPair pty;
  TPortRec port;
  std::atomic<bool> stop{false};
  KermitPacketPort packets{port, [this] { return stop.load(); }};
  ByteString data = "untouched";
  int seq = -7;
};

TEST_F(KermitReceiveTest, WellFormedPacketAfterNoise) {
  EXPECT_EQ(Receive(ByteString("\0\r\n \x7f", 5) + BuildPacket('D', 9, "#A x")), 'D');
  EXPECT_EQ(seq, 9);
  EXPECT_EQ(data, "#A x");  // undecoded
}

TEST_F(KermitReceiveTest, LongestAcceptedLengthIs96) {
  ByteString data93(93, 'q');
  EXPECT_EQ(Receive(Frame('\x80', '!', 'D', data93)), 'D');
  EXPECT_EQ(data, data93);

  data = "untouched";
  EXPECT_EQ(Receive(Frame('\x81', '"', 'D', data93 + "q")), kDamagedPacket);
  EXPECT_EQ(data, "untouched");
  EXPECT_EQ(seq, 1);  // not reached: the packet failed at its LEN
  pty.ReadAvailable(10);
}

TEST_F(KermitReceiveTest, SequenceByteLimits) {
  EXPECT_EQ(Receive(Frame('#', '\x5f', 'Y', "")), 'Y');
  EXPECT_EQ(seq, 63);
  // Out of range: refused, and not handed back for the replies to carry.
  for (char seqByte : {'\x60', '\x61', '\x1f', '\x0d'}) {
    SCOPED_TRACE(static_cast<int>(seqByte));
    EXPECT_EQ(Receive(Frame('#', seqByte, 'Y', "")), kDamagedPacket);
    EXPECT_EQ(seq, 63);
  }
}

TEST_F(KermitReceiveTest, LengthBelowThreeIsDamaged) {
  for (char len : {' ', '!', '"'}) {
    SCOPED_TRACE(static_cast<int>(len));
    EXPECT_EQ(Receive(ByteString("\x01") + len + "  Y\r"), kDamagedPacket);
    EXPECT_EQ(data, "untouched");
  }
}

TEST_F(KermitReceiveTest, WrongBlockCheckIsDamaged) {
  ByteString packet = BuildPacket('D', 3, "hello");
  packet[5] ^= 0x01;
  EXPECT_EQ(Receive(packet), kDamagedPacket);
  EXPECT_EQ(seq, 3);
  EXPECT_EQ(data, "untouched");
}

TEST_F(KermitReceiveTest, BareStartBytes) {
  EXPECT_EQ(Receive("\r\n\x15"), kFileRequestStart);
  EXPECT_EQ(Receive("D"), kFileRequestStart);
  EXPECT_EQ(Receive("DD"), kFileRequestStart);  // a waiting calculator's repeat
  EXPECT_EQ(Receive(ByteString("\0\x80", 2)), kScreenDumpStart);
  // Inside a packet the same bytes are its TYPE and data.
  EXPECT_EQ(Receive(BuildPacket('D', 1, "D\x80\x15")), 'D');
  EXPECT_EQ(data, "D\x80\x15");
  // With bytes right behind it, a request byte is noise: a damaged packet's
  // byte, a letter of a lost one.
  EXPECT_EQ(Receive("D" + BuildPacket('S', 2, "")), 'S');
  EXPECT_EQ(Receive("\x15" + BuildPacket('Y', 3, "")), 'Y');
  EXPECT_EQ(Receive("DATA\r" + BuildPacket('B', 4, "")), 'B');
  // No packet TYPE is a control character or 0x80: such a packet is not a
  // start byte.
  for (char type : {'\x80', '\x01', '\x15', '\0'}) {
    SCOPED_TRACE(static_cast<int>(type));
    EXPECT_EQ(Receive(BuildPacket(type, 1, "")), kDamagedPacket);
  }
}

TEST_F(KermitReceiveTest, NothingArrivingTimesOutAfterAboutASecond) {
  uint32_t start = GetTickCount();
  EXPECT_EQ(packets.ReceivePacket(data, seq), kNoPacket);
  uint32_t took = GetTickCount() - start;
  EXPECT_GE(took, 1000u);
  EXPECT_LT(took, 1800u);
  EXPECT_EQ(seq, -7);
}

TEST_F(KermitReceiveTest, PartialPacketAtTheDeadlineIsDropped) {
  EXPECT_EQ(Receive("\x01+ Y~* @"), kDamagedPacket);
  EXPECT_EQ(data, "untouched");
  // The next packet is read cleanly.
  EXPECT_EQ(Receive(BuildPacket('B', 4, "")), 'B');
}

// A packet that lost bytes is seen at once, by the CR that ends it or the
// MARK of the packet after it, instead of after the deadline. One cut by its
// CR is damaged (the calculator is asked again); one cut by a MARK is no
// packet of its own, and the packet is read from that MARK: the calculator
// gets one answer for what it sent, never two.
TEST_F(KermitReceiveTest, PacketCutShortIsSeenAtOnce) {
  const ByteString good = BuildPacket('D', 6, "next");
  ByteString lost = BuildPacket('D', 5, "hello world");
  lost.erase(7, 1);
  lost.resize(lost.size() - 1);  // the kit's own packets end CR LF; the calculator's CR
  ByteString lostLen = BuildPacket('D', 5, "x");
  lostLen.erase(1, 1);
  struct Case {
    const char* name;
    ByteString bytes;
    bool damagedFirst;
  };
  const Case cases[] = {
      {"cut by its CR", lost + good, true},
      {"cut by the next MARK", lost.substr(0, 8) + good, false},
      {"a doubled MARK", ByteString("\x01") + good, false},
      {"a MARK where LEN should be, then the rest", ByteString("\x01\x01") + good.substr(1), false},
      {"LEN lost", lostLen + good, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const uint32_t start = GetTickCount();
    pty.Write(c.bytes);
    data = "untouched";
    int type = packets.ReceivePacket(data, seq);
    if (c.damagedFirst) {
      EXPECT_EQ(type, kDamagedPacket);
      EXPECT_LT(GetTickCount() - start, 500u);
      type = packets.ReceivePacket(data, seq);
    }
    EXPECT_EQ(type, 'D');
    EXPECT_EQ(data, "next");
    EXPECT_EQ(seq, 6);
    EXPECT_LT(GetTickCount() - start, 500u);
    ClearInput(port);
  }
}

TEST_F(KermitReceiveTest, StopRequestEndsTheWait) {
  stop = true;
  uint32_t start = GetTickCount();
  EXPECT_EQ(Receive(BuildPacket('Y', 1, "")), kNoPacket);
  EXPECT_LT(GetTickCount() - start, 300u);
}

TEST_F(KermitReceiveTest, SendAndResendWriteTheSameBytes) {
  EXPECT_TRUE(packets.LastPacket().empty());
  packets.SendPacket('Y', 5, "");
  packets.ResendLastPacket();
  ByteString once("\x01#%YC\r\n");
  EXPECT_EQ(pty.Read(14, 2000), once + once);
  EXPECT_EQ(packets.LastPacket(), once);
}

}  // namespace
}  // namespace tessel
