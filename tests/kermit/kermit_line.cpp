/*
 * Frames Kermit packets on the test's pty. Send writes a built packet. Next collects bytes into
 * pending_ and cuts whole packets out with TakePacket, processing the UI bridge between reads so
 * the server under test keeps running on this same thread. Expect and Quiet turn Next's result
 * into test failures.
 */
#include "kermit_line.h"

#include <gtest/gtest.h>

#include "protocols/kermit_packet.h"
#include "support/ticks.h"

namespace tessel::testing {

void KermitLine::Send(char type, int seq, std::string_view data) {
  pty_.Write(BuildPacket(type, seq, data));
}

std::optional<Packet> KermitLine::TakePacket() {
  for (;;) {
    // Bytes before the MARK (0x01) are noise and are dropped; when there is no MARK at all, the
    // whole buffer is discarded.
    size_t mark = pending_.find('\x01');
    if (mark == ByteString::npos) {
      pending_.clear();
      return std::nullopt;
    }
    pending_.erase(0, mark);
    if (pending_.size() < 2)
      return std::nullopt;
    // LEN is sent plus 32 and counts SEQ through the check byte. A LEN byte of '#' (35) gives 3,
    // for SEQ, TYPE and check, so the packet spans len + 2 bytes once MARK and LEN are added.
    size_t len = static_cast<uint8_t>(pending_[1]) - 32;
    if (pending_.size() < len + 2)
      return std::nullopt;
    ByteString body = pending_.substr(1, len);
    char check = pending_[len + 1];
    pending_.erase(0, len + 2);
    EXPECT_EQ(BlockCheck1(body) + 32, static_cast<uint8_t>(check)) << "bad block check from the PC";
    return Packet{body[2], static_cast<uint8_t>(body[1]) - 32, body.substr(3)};
  }
}

std::optional<Packet> KermitLine::Next(int timeoutMs) {
  uint32_t start = GetTickCount();
  for (;;) {
    if (auto packet = TakePacket())
      return packet;
    bridge_.ProcessMessages();
    // Tick differences are taken unsigned, so the timeout stays right across a wrap of the tick
    // counter; packets already buffered are taken before the deadline is checked.
    if (GetTickCount() - start > static_cast<uint32_t>(timeoutMs))
      return std::nullopt;
    pending_ += pty_.Read(512, 5);
  }
}

Packet KermitLine::Expect(char type, int seq, int timeoutMs) {
  auto packet = Next(timeoutMs);
  if (!packet) {
    ADD_FAILURE() << "no packet; expected " << type << seq;
    return {};
  }
  EXPECT_EQ(packet->type, type) << "data: " << packet->data;
  EXPECT_EQ(packet->seq, seq) << "type " << packet->type;
  return *packet;
}

bool KermitLine::Quiet(int ms) {
  auto packet = Next(ms);
  if (packet)
    ADD_FAILURE() << "unexpected packet " << packet->type << packet->seq << " " << packet->data;
  return !packet;
}

void KermitLine::Serve(int ms) {
  uint32_t start = GetTickCount();
  while (GetTickCount() - start < static_cast<uint32_t>(ms)) {
    bridge_.ProcessMessages();
    bridge_.WaitForMessages(std::chrono::milliseconds(5));
  }
}

}  // namespace tessel::testing
