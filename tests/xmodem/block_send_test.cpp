// The block file send: against a calculator scripted on the far end of a pty,
// and run by the Kermit server against the virtual calculator's file request.
#include "protocols/block_send.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>

#include "protocols/kermit_server.h"
#include "protocols/xmodem_block.h"
#include "protocols/xmodem_texts.h"
#include "support/files.h"
#include "support/ticks.h"
#include "testlib/recording_status_dialog.h"
#include "xmodem/sim_link.h"

namespace tessel {
namespace {

using testing::SameBytes;
using testing::SimLink;
using testing::Wire;

const std::string kAck(1, xmodem::ACK);
const std::string kNak(1, xmodem::NAK);
const std::string kCan(1, xmodem::CAN);
const std::string kEot(1, xmodem::EOT);

std::string Payload(size_t size, int seed) {
  std::string data(size, '\0');
  for (size_t i = 0; i < size; ++i) data[i] = static_cast<char>((i * 57 + seed) & 0xFF);
  return data;
}

// What the Kermit server lends the block send, played by the test.
class TestHost : public BlockSendHost {
 public:
  explicit TestHost(TPortRec& port) : port_(port) {}

  std::string Folder() const override { return "/calc/folder"; }
  std::string PickFile(const std::string& title, const std::string& folder) override {
    pickedTitle = title;
    pickedFolder = folder;
    return pick;
  }
  void ShowStatus(const std::string& caption) override {
    std::lock_guard lock(mutex_);
    captions.push_back(caption);
  }
  void ReportStatus(const std::string& text, int kind, int position, int max, int) override {
    std::lock_guard lock(mutex_);
    calls.push_back({text, kind, position, max});
  }
  bool Terminated() const override { return stop.load(); }
  TPortRec& Port() override { return port_; }
  void FileSent(const std::string& path, uint64_t bytes) override {
    std::lock_guard lock(mutex_);
    sent.push_back({path, bytes, calls.size()});
  }

  struct Sent {
    std::string path;
    uint64_t bytes;
    size_t callsBefore;  // status calls made before it
    bool operator==(const Sent&) const = default;
  };

  std::string pick, pickedTitle, pickedFolder;
  std::atomic<bool> stop{false};
  std::vector<std::string> captions;
  std::vector<testing::StatusCall> calls;
  std::vector<Sent> sent;

 private:
  TPortRec& port_;
  std::mutex mutex_;
};

class BlockSendOnPty : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallUiBridge(&bridge);
    link.Open();
    SetShortTimeouts(link.port);  // silent reads of these tests take 0.1 s
  }
  void TearDown() override { InstallUiBridge(nullptr); }

  // Runs the send while `calculator` plays the other end.
  BlockSendEnd Run(const std::string& file, const std::function<void()>& calculator) {
    SaveStringToFile(file, link.dir() / "PROG.BIN");
    host.pick = link.dir() / "PROG.BIN";
    std::thread peer(calculator);
    BlockSendEnd end = BlockSendEnd::NoStartByte;
    try {
      end = SendFileByBlocks(host);
    } catch (...) {
      peer.join();
      throw;
    }
    peer.join();
    return end;
  }

  // The calculator repeats its start byte until the first byte of a block
  // (or EOT) comes, then reads the rest of what the PC writes.
  std::string AwaitFirst(char start, size_t length) {
    for (uint32_t t0 = GetTickCount(); GetTickCount() - t0 < 10000;) {
      Write(std::string(1, start));
      std::string first = Read(1, 300);
      if (!first.empty())
        return first + Read(length - 1, 2000);
    }
    return {};
  }
  std::string Read(size_t n, int timeoutMs) { return link.line().Read(n, timeoutMs); }
  void Write(const std::string& bytes) { link.line().Write(bytes); }

  // A send that did not end whole says so in the status dialog, opened for it
  // if the send had not begun, naming the file and what to do.
  void ExpectReported(BlockSendEnd end) {
    EXPECT_TRUE(host.sent.empty());
    EXPECT_EQ(host.captions, std::vector<std::string>{"Sending PROG.BIN"});
    ASSERT_FALSE(host.calls.empty());
    EXPECT_EQ(host.calls.back().kind, kMessage);
    EXPECT_EQ(host.calls.back().text, BlockSendEndText(end, "PROG.BIN"));
  }

  HeadlessUiBridge bridge;  // first in, last out: the link\'s threads use it to the end
  SimLink link{Wire::Pty};
  TestHost host{link.port};
};

TEST_F(BlockSendOnPty, PickerCancelledSendsOneCan) {
  host.pick.clear();
  BlockSendEnd end = SendFileByBlocks(host);
  EXPECT_EQ(end, BlockSendEnd::PickerCancelled);
  EXPECT_EQ(Read(2, 500), kCan);
  EXPECT_EQ(host.pickedTitle, "Send file to Q8s, Q7/Q7+ (By Wire)");
  EXPECT_EQ(host.pickedFolder, "/calc/folder");
  EXPECT_TRUE(host.captions.empty());
  EXPECT_TRUE(host.calls.empty());  // the user's own choice: nothing to report
}

TEST(BlockSendEndTextTest, EveryEndButAWholeSendNamesTheFileAndWhatToDo) {
  struct Case {
    BlockSendEnd end;
    const char* says;
  };
  const Case cases[] = {
      {BlockSendEnd::NoStartByte, "was not sent"},
      {BlockSendEnd::GaveUp, "did not arrive whole"},
      {BlockSendEnd::CancelledByPeer, "The calculator cancelled"},
      {BlockSendEnd::Stopped, "was stopped"},
  };
  for (const auto& c : cases) {
    const std::string text = BlockSendEndText(c.end, "PROG.BIN");
    EXPECT_NE(text.find(c.says), std::string::npos) << text;
    EXPECT_NE(text.find("PROG.BIN"), std::string::npos) << text;
    EXPECT_NE(text.find("for the file again on the calculator"), std::string::npos) << text;
  }
  EXPECT_EQ(BlockSendEndText(BlockSendEnd::Sent, "PROG.BIN"), "");
  EXPECT_EQ(BlockSendEndText(BlockSendEnd::PickerCancelled, "PROG.BIN"), "");
}

TEST_F(BlockSendOnPty, SendsBlocksWithTheTrailerTheStartByteAsksFor) {
  struct Case {
    size_t size;
    char start;
    BlockCheck check;
  };
  const Case cases[] = {
      {129, 'D', BlockCheck::Crc},
      {129, xmodem::NAK, BlockCheck::Checksum},
      {1025, xmodem::NAK, BlockCheck::Checksum},
      {3000, 'D', BlockCheck::Crc},
      {0, 'D', BlockCheck::Crc},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.size) + " bytes, start byte " + std::to_string(c.start));
    host.captions.clear();
    host.calls.clear();
    host.sent.clear();
    const std::string file = Payload(c.size, static_cast<int>(c.size));
    const auto blocks = BuildBlocks(file, c.check);
    BlockSendEnd end = Run(file, [&] {
      for (size_t i = 0; i < blocks.size(); ++i) {
        std::string got =
            i == 0 ? AwaitFirst(c.start, blocks[0].size()) : Read(blocks[i].size(), 2000);
        EXPECT_TRUE(SameBytes(got, blocks[i])) << "block " << i + 1;
        Write(kAck);
      }
      EXPECT_EQ(blocks.empty() ? AwaitFirst(c.start, 1) : Read(1, 2000), kEot);
      Write(kAck);
    });
    EXPECT_EQ(end, BlockSendEnd::Sent);
    EXPECT_EQ(host.captions, std::vector<std::string>{"Sending PROG.BIN"});
    ASSERT_EQ(host.calls.size(), blocks.size() + 1);  // progress per block, then the end
    if (!blocks.empty()) {
      EXPECT_EQ(host.calls[0].kind, kProgress);
      EXPECT_EQ(host.calls[0].max, static_cast<int>(c.size));
    }
    EXPECT_EQ(host.calls.back().kind, kEnded);
    // Noted as sent, whole, before the dialog's end.
    EXPECT_EQ(host.sent,
              (std::vector<TestHost::Sent>{{link.dir() / "PROG.BIN", c.size, blocks.size()}}));
  }
}

TEST_F(BlockSendOnPty, SixNaksEndTheSendWithoutEot) {
  const auto blocks = BuildBlocks(Payload(100, 1), BlockCheck::Checksum);
  BlockSendEnd end = Run(Payload(100, 1), [&] {
    EXPECT_TRUE(SameBytes(AwaitFirst(xmodem::NAK, blocks[0].size()), blocks[0]));
    for (int copy = 2; copy <= 6; ++copy) {
      Write(kNak);
      EXPECT_TRUE(SameBytes(Read(blocks[0].size(), 2000), blocks[0])) << "copy " << copy;
    }
    Write(kNak);
    EXPECT_EQ(Read(1, 1000), "");
  });
  EXPECT_EQ(end, BlockSendEnd::GaveUp);
  ExpectReported(end);  // the dialog stays open with it
  EXPECT_EQ(host.calls[host.calls.size() - 2].text, ConnectionErrorText());
}

TEST_F(BlockSendOnPty, SixTimeOutsEndTheSendAfterPausesOf800Ms) {
  const auto blocks = BuildBlocks(Payload(10, 2), BlockCheck::Crc);
  std::vector<uint32_t> copies;
  BlockSendEnd end = Run(Payload(10, 2), [&] {
    EXPECT_TRUE(SameBytes(AwaitFirst('D', blocks[0].size()), blocks[0]));
    copies.push_back(GetTickCount());
    while (Read(blocks[0].size(), 3000).size() == blocks[0].size())
      copies.push_back(GetTickCount());
  });
  EXPECT_EQ(end, BlockSendEnd::GaveUp);
  ExpectReported(end);
  ASSERT_EQ(copies.size(), 6u);
  EXPECT_GE(copies[5] - copies[4], 800u);
}

TEST_F(BlockSendOnPty, AnswersOtherThanAckOrNakEndTheSendAfterABoundedNumberOfCopies) {
  const auto blocks = BuildBlocks(Payload(10, 3), BlockCheck::Checksum);
  int copies = 0;
  BlockSendEnd end = Run(Payload(10, 3), [&] {
    std::string got = AwaitFirst(xmodem::NAK, blocks[0].size());
    while (got.size() == blocks[0].size()) {
      ++copies;
      Write(copies <= 5 ? kNak : "?");  // five NAKs, then noise
      got = Read(blocks[0].size(), 3000);
    }
  });
  EXPECT_EQ(end, BlockSendEnd::GaveUp);
  ExpectReported(end);
  EXPECT_EQ(copies, 11);  // six rounds of noise count as the sixth try
}

TEST_F(BlockSendOnPty, AnEndOfFileNeverAcknowledgedIsReported) {
  const auto blocks = BuildBlocks(Payload(10, 6), BlockCheck::Checksum);
  BlockSendEnd end = Run(Payload(10, 6), [&] {
    AwaitFirst(xmodem::NAK, blocks[0].size());
    Write(kAck);
    EXPECT_EQ(Read(5, 10000), std::string(5, xmodem::EOT));  // each answered by silence
  });
  EXPECT_EQ(end, BlockSendEnd::GaveUp);
  ExpectReported(end);
}

TEST_F(BlockSendOnPty, CanAfterABlockEndsTheSend) {
  const auto blocks = BuildBlocks(Payload(300, 4), BlockCheck::Checksum);
  BlockSendEnd end = Run(Payload(300, 4), [&] {
    AwaitFirst(xmodem::NAK, blocks[0].size());
    Write(kAck);
    Read(blocks[1].size(), 2000);
    Write(kCan);
    EXPECT_EQ(Read(1, 1000), "");
  });
  EXPECT_EQ(end, BlockSendEnd::CancelledByPeer);
  ExpectReported(end);
}

TEST_F(BlockSendOnPty, AStopRequestEndsTheSendAfterTheCurrentRead) {
  const auto blocks = BuildBlocks(Payload(300, 5), BlockCheck::Checksum);
  BlockSendEnd end = Run(Payload(300, 5), [&] {
    AwaitFirst(xmodem::NAK, blocks[0].size());
    host.stop = true;
    Write(kAck);
    EXPECT_EQ(Read(1, 1000), "");
  });
  EXPECT_EQ(end, BlockSendEnd::Stopped);
  ExpectReported(end);
}

TEST_F(BlockSendOnPty, HandshakeWithoutAStartByteSendsNothing) {
  SetLongTimeouts(link.port);  // each handshake read waits 3 s
  // Either ends the wait at the first read instead of after six silent ones.
  constexpr uint32_t kWithinTwoReadsMs = 2 * 3000 + 1000;
  struct Case {
    const char* what;
    std::string reply;  // after the PC's drain; empty: a stop request instead
    BlockSendEnd end;
  };
  const Case cases[] = {
      {"unexpected byte", "A", BlockSendEnd::NoStartByte},
      {"stop request", "", BlockSendEnd::Stopped},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    host.captions.clear();
    host.calls.clear();
    // The stop is looked at after each read, so it may come at any time.
    host.stop = c.reply.empty();
    const uint32_t start = GetTickCount();
    BlockSendEnd end = Run("abc", [&] {
      if (!c.reply.empty()) {
        // Nothing the PC does marks the end of its drain, which would swallow
        // the byte; the drain takes about 0.2 s.
        Delay(1000);
        Write(c.reply);
      }
      EXPECT_EQ(Read(1, 2000), "");
    });
    EXPECT_LT(GetTickCount() - start, kWithinTwoReadsMs);
    host.stop = false;
    EXPECT_EQ(end, c.end);
    ExpectReported(end);
  }
}

TEST_F(BlockSendOnPty, SixSilentReadsSendNothing) {
  uint32_t start = GetTickCount();
  BlockSendEnd end = Run("abc", [&] { EXPECT_EQ(Read(1, 2000), ""); });
  EXPECT_EQ(end, BlockSendEnd::NoStartByte);
  EXPECT_GE(GetTickCount() - start, 6 * 100u);
  ExpectReported(end);
}

// Failures the server's error path ends (a Kermit N, the dialog closed):
// they reach it with a message that names the file, the dialog opened so
// that the message is shown.
TEST_F(BlockSendOnPty, CanDuringTheHandshakeIsAFailureThatNamesTheFile) {
  SetLongTimeouts(link.port);
  try {
    Run("abc", [&] {
      Delay(1000);  // after the PC's drain, as above
      Write(kCan);
    });
    ADD_FAILURE() << "no failure raised";
  } catch (const Error& e) {
    EXPECT_EQ(e.what(), BlockSendEndText(BlockSendEnd::CancelledByPeer, "PROG.BIN"));
  }
  EXPECT_EQ(host.captions, std::vector<std::string>{"Sending PROG.BIN"});
}

TEST_F(BlockSendOnPty, AFileThatCannotBeReadIsAFailureThatNamesIt) {
  host.pick = link.dir() / "GONE.BIN";
  try {
    SendFileByBlocks(host);
    ADD_FAILURE() << "no failure raised";
  } catch (const Error& e) {
    const std::string text = e.what();
    EXPECT_EQ(text.rfind("GONE.BIN could not be read", 0), 0u) << text;
    EXPECT_NE(text.find("No such file"), std::string::npos) << text;
    EXPECT_NE(text.find("Choose a file you can read"), std::string::npos) << text;
  }
  EXPECT_EQ(host.captions, std::vector<std::string>{"Sending GONE.BIN"});
  EXPECT_EQ(Read(1, 300), "");  // nothing went out
}

// The Kermit server runs the send when the calculator asks for a file with a
// bare start byte, over either link and in either check mode.
class ServerBlockSend : public ::testing::TestWithParam<Wire> {
 protected:
  void SetUp() override {
    InstallUiBridge(&bridge);
    link.Open();
  }
  void TearDown() override { InstallUiBridge(nullptr); }

  // Serves hand-overs until the calculator has finished.
  sim::Result Serve(TKermit& server) {
    bridge.RunUntil([&] { return link.calc().WaitFor(0); }, std::chrono::seconds(30));
    EXPECT_TRUE(link.calc().WaitFor(0)) << "the calculator did not finish";
    server.Stop();
    return link.calc().result();
  }

  HeadlessUiBridge bridge;  // first in, last out: the link\'s threads use it to the end
  SimLink link{GetParam()};
  testing::RecordingStatusDialog dialog;
};

TEST_P(ServerBlockSend, CalculatorReceivesThePickedFile) {
  for (bool crc : {false, true}) {
    SCOPED_TRACE(crc ? "CRC" : "checksum");
    SimLink calculator(GetParam());
    calculator.Open();
    const std::string file = Payload(2500, crc ? 1 : 2);
    SaveStringToFile(file, calculator.dir() / "NOTES.TXT");
    std::vector<std::string> asked;
    TKermit server(dialog, calculator.port, bridge);
    std::vector<TransferNote> notes;
    server.OnNote = [&notes](const TransferNote& note) { notes.push_back(note); };
    server.SetFolder(calculator.dir().path().string());
    server.PickFile = [&](const std::string& title, const std::string& folder) {
      asked = {title, folder};
      return calculator.dir() / "NOTES.TXT";
    };
    calculator.calc().Start({sim::Action::RequestFile(crc)});
    bridge.RunUntil([&] { return calculator.calc().WaitFor(0); }, std::chrono::seconds(30));
    server.Stop();
    ASSERT_TRUE(calculator.calc().WaitFor(0));
    sim::Result r = calculator.calc().result();
    ASSERT_TRUE(r.success) << r.summary;
    EXPECT_TRUE(SameBytes(r.data.substr(0, file.size()), file));
    EXPECT_EQ(r.data.size(), 2 * 1024 + 4 * 128u);
    EXPECT_EQ(asked, (std::vector<std::string>{Tr(text::kSendByWireTitle),
                                               calculator.dir().path().string()}));
    EXPECT_EQ(dialog.Captions().back(), "Sending NOTES.TXT");
    // On record as a file sent, as the Kermit way has it.
    EXPECT_EQ(notes, (std::vector<TransferNote>{{.kind = TransferNote::Kind::Sent,
                                                 .path = calculator.dir() / "NOTES.TXT",
                                                 .bytes = file.size()}}));
  }
}

TEST_P(ServerBlockSend, CancelInTheFileDialogTellsTheCalculator) {
  TKermit server(dialog, link.port, bridge);
  bool noted = false;
  server.OnNote = [&noted](const TransferNote&) { noted = true; };
  server.PickFile = [](const std::string&, const std::string&) { return std::string(); };
  link.calc().Start({sim::Action::RequestFile(false)});
  sim::Result r = Serve(server);
  EXPECT_FALSE(r.success);
  EXPECT_NE(r.summary.find("declined"), std::string::npos) << r.summary;
  EXPECT_FALSE(noted);
}

INSTANTIATE_TEST_SUITE_P(Links, ServerBlockSend, ::testing::Values(Wire::Pty, Wire::Usb),
                         testing::WireName);

}  // namespace
}  // namespace tessel
