#pragma once
// The calculator's end of a pty for scripted Kermit conversations: writes
// packets and reads the PC's packets, serving the UI bridge's hand-overs while
// it waits (the test thread is the UI thread).

#include <optional>
#include <string>
#include <string_view>

#include "support/error.h"
#include "support/ui_bridge.h"
#include "testlib/pty_pair.h"

namespace tessel::testing {

struct Packet {
  char type = 0;
  int seq = -1;
  ByteString data;
};

class KermitLine {
 public:
  KermitLine(HeadlessUiBridge& bridge, PtyPair& pty) : bridge_(bridge), pty_(pty) {}

  void Send(char type, int seq, std::string_view data = {});
  void SendRaw(std::string_view bytes) { pty_.Write(bytes); }

  // The next packet the PC writes; nullopt when none comes in time.
  std::optional<Packet> Next(int timeoutMs = 3000);
  // Expects the next packet to be of that type and number.
  Packet Expect(char type, int seq, int timeoutMs = 3000);
  // Sends a packet the kit must acknowledge with Y of the same number.
  void SendAcked(char type, int seq, std::string_view data = {}) {
    Send(type, seq, data);
    Expect('Y', seq);
  }
  // True when the PC writes nothing for that long.
  bool Quiet(int ms);
  // Serves hand-overs for that long.
  void Serve(int ms);

 private:
  std::optional<Packet> TakePacket();

  HeadlessUiBridge& bridge_;
  PtyPair& pty_;
  ByteString pending_;
};

}  // namespace tessel::testing
