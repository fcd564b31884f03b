#pragma once
// A Kermit server on the kit's end of a pty, with the test as the calculator.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "kermit_line.h"
#include "link/port.h"
#include "protocols/kermit_packet.h"
#include "protocols/kermit_server.h"
#include "support/files.h"
#include "support/ui_bridge.h"
#include "testlib/pty_pair.h"
#include "testlib/recording_status_dialog.h"
#include "testlib/temp_dir.h"

namespace tessel::testing {

class KermitServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OpenPort(port, pty.slaveName(), 9600);
    // Short serial read time-outs let a stopped server end within a tenth of
    // a second instead of three; the protocol is the same.
    SetShortTimeouts(port);
    folder = (dir.path() / "folder").string();
    std::filesystem::create_directory(folder);
  }

  void TearDown() override {
    StopServer();
    ClosePort(port);
  }

  void StartServer() {
    server = std::make_unique<TKermit>(dialog, port, bridge);
    server->SetFolder(folder);
  }

  void StopServer() {
    if (!server)
      return;
    server->Stop();
    server.reset();
  }

  std::string InFolder(const std::string& name) const { return folder + "/" + name; }

  // The calculator sends a whole file; every packet must be acknowledged.
  void UploadFile(const std::string& name, const ByteString& content) {
    line.Send('S', 0, KermitSendInit);
    EXPECT_EQ(line.Expect('Y', 0).data, KermitSendInit);
    line.Send('F', 1, name);
    line.Expect('Y', 1);
    size_t pos = 1;
    int seq = 2;
    for (ByteString field; !(field = EncodeData(content, pos)).empty(); ++seq) {
      line.Send('D', seq % 64, field);
      line.Expect('Y', seq % 64);
    }
    line.Send('Z', seq % 64);
    line.Expect('Y', seq % 64);
    line.Send('B', (seq + 1) % 64);
    line.Expect('Y', (seq + 1) % 64);
  }

  // The calculator asks for a file and acknowledges every packet; returns the
  // decoded contents (and the name from the F packet).
  ByteString DownloadFile(const std::string& request, std::string* nameSent = nullptr) {
    line.Send('R', 0, request);
    Packet init = line.Expect('S', 0);
    EXPECT_EQ(init.data, KermitSendInit);
    line.Send('Y', 0, KermitSendInit);
    Packet header = line.Expect('F', 1);
    if (nameSent)
      *nameSent = header.data;
    line.Send('Y', 1);
    ByteString content;
    for (int seq = 2;; ++seq) {
      auto packet = line.Next();
      if (!packet) {
        ADD_FAILURE() << "the send stopped";
        return content;
      }
      EXPECT_EQ(packet->seq, seq % 64);
      line.Send('Y', packet->seq);
      if (packet->type == 'Z') {
        line.Expect('B', (seq + 1) % 64);
        line.Send('Y', (seq + 1) % 64);
        break;
      }
      EXPECT_EQ(packet->type, 'D');
      content += DecodeData(packet->data);
    }
    return content;
  }

  HeadlessUiBridge bridge;
  PtyPair pty;
  TPortRec port;
  RecordingStatusDialog dialog;
  TempDir dir;
  std::string folder;
  KermitLine line{bridge, pty};
  std::unique_ptr<TKermit> server;
};

inline ByteString AllByteValues() {
  ByteString all;
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  return all;
}

}  // namespace tessel::testing
