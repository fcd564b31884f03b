/*
 * These tests play the calculator against the Kermit server through the KermitServerTest fixture.
 * line sends packets and waits for the answers, dialog records what the progress window showed,
 * and bridge runs the hand-overs to the UI thread. They cover receiving a file (F, D, Z, B) and
 * sending one on R (S, F, D, Z, B). They also cover NAK and resend handling, cancels from either
 * side, stopping the server, hostile names, and giving up after consecutive time-outs. Many tests
 * end with Quiet or Next, which checks that once idle the server sends nothing more.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "protocols/kermit_texts.h"
#include "protocols/kermit_timing.h"
#include "server_fixture.h"
#include "support/ticks.h"

namespace tessel::testing {
namespace {

namespace fs = std::filesystem;

TEST_F(KermitServerTest, ReceivesAFile) {
  StartServer();
  line.Send('S', 0, "~* @-#Y3");
  // The server's reply differs from the calculator's offer only in its final byte; the test pins
  // the exact reply.
  EXPECT_EQ(line.Expect('Y', 0).data, "~* @-#Y1");
  line.SendAcked('F', 1, "HELLO.TXT");
  line.SendAcked('D', 2, "ab#J");
  line.SendAcked('D', 3, "##c");
  line.SendAcked('Z', 4);
  // Kermit's control prefix: "#J" stands for J with bit 0x40 cleared, which is newline, and "##"
  // stands for a literal #. So "ab#J" decodes to 3 bytes and "##c" to 2.
  EXPECT_EQ(LoadFileToString(InFolder("HELLO.TXT")), "ab\n#c");
  line.SendAcked('B', 5);

  EXPECT_EQ(dialog.Captions(), std::vector<std::string>{"Receiving HELLO.TXT"});
  EXPECT_FALSE(dialog.Visible());  // closed at Z
  auto calls = dialog.Calls();
  ASSERT_GE(calls.size(), 4u);
  // The size of a file being received is not known: no total, no percentage.
  EXPECT_EQ(calls[0].text, "0 bytes\r\n0 bytes/s");
  EXPECT_EQ(calls[0].max, kUnknownTotal);
  // Position 5 is the decoded bytes of both D packets: 3 + 2.
  EXPECT_EQ(calls[2].position, 5);
  EXPECT_EQ(calls[2].max, kUnknownTotal);
  EXPECT_EQ(calls[2].text.rfind("5 bytes\r\n", 0), 0u) << calls[2].text;
  EXPECT_EQ(calls.back().kind, 3);
}

TEST_F(KermitServerTest, ReceivedFilesArriveByteExact) {
  StartServer();
  ByteString big;
  for (int i = 0; i < 40; ++i) big += AllByteValues();  // ~150 packets: numbers wrap twice
  UploadFile("all bytes.bin", AllByteValues());
  UploadFile("empty", "");
  UploadFile("big.bin", big);
  EXPECT_EQ(LoadFileToString(InFolder("all bytes.bin")), AllByteValues());
  EXPECT_EQ(LoadFileToString(InFolder("empty")), "");
  EXPECT_EQ(LoadFileToString(InFolder("big.bin")), big);
}

TEST_F(KermitServerTest, RepeatedAndOutOfOrderDataPackets) {
  StartServer();
  line.SendAcked('F', 1, "A");
  line.SendAcked('D', 2, "one");
  line.Send('D', 2, "one");  // our Y got lost: acknowledged again, not stored twice
  line.Expect('Y', 2);
  line.Send('D', 4, "four");  // two ahead
  line.Expect('N', 4);
  // After the NAK for 4, the packet the server still expects, 3, is stored. "four" was never
  // stored, so the file holds only "onetwo".
  line.SendAcked('D', 3, "two");
  line.SendAcked('Z', 4);
  EXPECT_EQ(LoadFileToString(InFolder("A")), "onetwo");
}

TEST_F(KermitServerTest, SecondFileHeaderStartsOver) {
  StartServer();
  line.SendAcked('F', 1, "FIRST");
  line.SendAcked('D', 2, "dropped");
  // A new F before any Z drops the first file's data; FIRST is never written.
  line.SendAcked('F', 3, "SECOND");
  line.SendAcked('D', 4, "kept");
  line.SendAcked('Z', 5);
  EXPECT_FALSE(fs::exists(InFolder("FIRST")));
  EXPECT_EQ(LoadFileToString(InFolder("SECOND")), "kept");
  EXPECT_EQ(dialog.Captions(), (std::vector<std::string>{"Receiving FIRST", "Receiving SECOND"}));
}

TEST_F(KermitServerTest, SendsRequestedFilesByteExact) {
  ByteString big;
  for (int i = 0; i < 40; ++i) big += AllByteValues();
  SaveStringToFile(AllByteValues(), InFolder("all bytes.bin"));
  SaveStringToFile(big, InFolder("big.bin"));
  StartServer();
  std::string name;
  EXPECT_EQ(DownloadFile("all bytes.bin", &name), AllByteValues());
  EXPECT_EQ(name, "all bytes.bin");
  EXPECT_EQ(DownloadFile("big.bin"), big);
  EXPECT_EQ(dialog.Captions(),
            (std::vector<std::string>{"Sending all bytes.bin", "Sending big.bin"}));
  EXPECT_FALSE(dialog.Visible());
  // No packet within 1.5 s after the last B is acknowledged shows the server resends nothing.
  EXPECT_FALSE(line.Next(1500));  // idle: nothing is resent
}

TEST_F(KermitServerTest, EmptyFileGoesOutWithoutDataPackets) {
  SaveStringToFile("", InFolder("EMPTY"));
  StartServer();
  line.Send('R', 0, "EMPTY");
  line.Expect('S', 0);
  line.Send('Y', 0);
  line.Expect('F', 1);
  line.Send('Y', 1);
  // An empty file skips data packets entirely: the Y for F leads straight to Z.
  line.Expect('Z', 2);
  line.Send('Y', 2);
  line.Expect('B', 3);
  line.Send('Y', 3);
  EXPECT_TRUE(line.Quiet(1300));
}

TEST_F(KermitServerTest, PausesBeforeTheFileHeader) {
  SaveStringToFile("x", InFolder("X"));
  StartServer();
  line.Send('R', 0, "X");
  line.Expect('S', 0);
  uint32_t acked = GetTickCount();
  line.Send('Y', 0);
  line.Expect('F', 1);
  // At least 200 ms pass between the calculator's Y for S and the server's F.
  EXPECT_GE(GetTickCount() - acked, 200u);
}

TEST_F(KermitServerTest, MissingFileIsReportedWithoutDialog) {
  StartServer();
  line.Send('R', 0, "NOPE");
  EXPECT_EQ(line.Expect('E', 0).data, "File does not exist");
  EXPECT_TRUE(dialog.Captions().empty());
  EXPECT_TRUE(line.Quiet(1300));  // and it is not resent
}

TEST_F(KermitServerTest, NakResendsAndNakForNextAcknowledges) {
  SaveStringToFile("abc", InFolder("X"));
  StartServer();
  line.Send('R', 0, "X");
  line.Expect('S', 0);
  line.Send('N', 0);
  EXPECT_EQ(line.Expect('S', 0).data, KermitSendInit);
  // In Kermit, a NAK for the next sequence number counts as a Y for the current one.
  line.Send('N', 1);  // "send packet 1": S has arrived
  line.Expect('F', 1);
  line.Send('Y', 1);
  EXPECT_EQ(line.Expect('D', 2).data, "abc");
  line.Send('N', 7);  // a NAK for something else: the current packet again
  EXPECT_EQ(line.Expect('D', 2).data, "abc");
}

TEST_F(KermitServerTest, LateAcknowledgementDoesNotAdvanceTheSend) {
  SaveStringToFile(ByteString(200, 'z'), InFolder("X"));
  StartServer();
  line.Send('R', 0, "X");
  line.Expect('S', 0);
  line.Send('Y', 0);
  line.Expect('F', 1);
  line.Send('Y', 1);
  line.Expect('D', 2);
  line.Send('Y', 1);  // late: for the F, already answered
  // Only a Y that names the current packet moves the send on. A Y for an earlier packet gets no
  // answer at all.
  EXPECT_TRUE(line.Quiet(300));
  line.Send('Y', 2);
  EXPECT_EQ(line.Expect('D', 3).data, ByteString(77, 'z'));
}

TEST_F(KermitServerTest, SixNaksEndTheSend) {
  SaveStringToFile("abc", InFolder("X"));
  StartServer();
  line.Send('R', 0, "X");
  line.Expect('S', 0);
  // Each of the first five NAKs in a row is answered by resending S.
  for (int i = 0; i < 5; ++i) {
    line.Send('N', 0);
    line.Expect('S', 0);
  }
  // The sixth NAK is not answered with S. The server ends the send, and the dialog shows "Too many
  // errors" and closes.
  line.Send('N', 0);
  line.Expect('N', 0);
  EXPECT_TRUE(bridge.RunUntil([&] { return !dialog.Visible(); }, std::chrono::seconds(2)));
  EXPECT_TRUE(dialog.Saw("Too many errors"));
  EXPECT_TRUE(line.Quiet(1300));  // idle again
}

TEST_F(KermitServerTest, CalculatorEndsTheExchange) {
  StartServer();
  line.SendAcked('F', 1, "A");
  // An E from the calculator ends the exchange, and its text is shown in the dialog.
  line.SendAcked('E', 2, "Out of memory");
  EXPECT_TRUE(bridge.RunUntil([&] { return !dialog.Visible(); }, std::chrono::seconds(2)));
  EXPECT_TRUE(dialog.Saw("Out of memory"));
  EXPECT_FALSE(dialog.Visible());
  EXPECT_TRUE(line.Quiet(1300));  // idle: nothing is resent

  line.SendAcked('M', 3, "hello");
  // After the exchange has ended, M is still acknowledged, while A, G, C and X get no answer.
  for (char type : {'A', 'G', 'C', 'X'}) line.Send(type, 4, "Q");
  EXPECT_TRUE(line.Quiet(300));
}

TEST_F(KermitServerTest, ScreenDumpStartRequestsTheCaptureAndEnds) {
  bool requested = false;
  StartServer();
  server->RequestCapture = [&] { requested = true; };
  // A lone 0x80 is the screen-dump start byte. The server answers E "User cancel", asks for a
  // capture and finishes.
  line.SendRaw("\x80");
  EXPECT_EQ(line.Expect('E', 0).data, "User cancel");
  EXPECT_TRUE(requested);
  EXPECT_TRUE(bridge.RunUntil([&] { return server->Finished(); }, std::chrono::seconds(3)));
}

TEST_F(KermitServerTest, StopOnASerialLinkSaysUserCancel) {
  StartServer();
  // Sequence 5 lets the test check that the E sent on stop carries the last sequence number.
  line.SendAcked('S', 5, KermitSendInit);
  uint32_t start = GetTickCount();
  StopServer();
  EXPECT_LT(GetTickCount() - start, 1500u);
  EXPECT_EQ(line.Expect('E', 5).data, "User cancel");
}

TEST_F(KermitServerTest, StopWithTheDefaultSerialTimeoutsStillSaysUserCancel) {
  SetLongTimeouts(port);
  StartServer();
  line.Serve(200);
  uint32_t start = GetTickCount();
  StopServer();
  EXPECT_LT(GetTickCount() - start, 4500u);  // one 3 s serial read at most
  EXPECT_EQ(line.Expect('E', 0).data, "User cancel");
}

// Counts the hand-overs that are waiting for the UI thread.
class CountingBridge : public HeadlessUiBridge {
 public:
  // waiting counts callers blocked in a hand-over: it goes up before the base Synchronize and down
  // once that returns.
  void Synchronize(const std::function<void()>& fn) override {
    ++waiting;
    HeadlessUiBridge::Synchronize(fn);
    --waiting;
  }
  std::atomic<int> waiting{0};
};

TEST(KermitServerStop, StopWhileAHandOverIsPendingDoesNotDeadlock) {
  CountingBridge bridge;
  PtyPair pty;
  TPortRec port;
  OpenPort(port, pty.slaveName(), 9600);
  SetShortTimeouts(port);
  RecordingStatusDialog dialog;
  auto server = std::make_unique<TKermit>(dialog, port, bridge);
  pty.Write(BuildPacket('F', 1, "A"));  // makes the server hand over SetBusy
  uint32_t start = GetTickCount();
  while (bridge.waiting.load() == 0 && GetTickCount() - start < 3000) Delay(5);
  ASSERT_EQ(bridge.waiting.load(), 1);
  // Stop is called while the server thread waits on the UI thread. The reset that follows must
  // serve that hand-over, or the two would wait on each other.
  server->Stop();
  server.reset();  // waits for the thread, serving the hand-over
  EXPECT_LT(GetTickCount() - start, 3000u);
  ClosePort(port);
}

TEST_F(KermitServerTest, HostileNamesStayInTheFolder) {
  SaveStringToFile("secret", (dir.path() / "outside").string());
  StartServer();
  const std::vector<std::pair<std::string, std::string>> stored = {
      {"../../evil", "evil"}, {"/tmp/abs", "abs"}, {"C:\\x", "x"},
      {"a\\..\\b", "b"},      {"D:y", "y"},        {"a:C:deep", "deep"},
      {"C:..\\w:s", "s"},     {"x/C:v", "v"},      {"name:stream", "stream"},
  };
  for (const auto& [sent, kept] : stored) {
    SCOPED_TRACE(sent);
    line.SendAcked('F', 1, sent);
    line.SendAcked('D', 2, "data");
    line.SendAcked('Z', 3);
    EXPECT_EQ(LoadFileToString(InFolder(kept)), "data");
  }
  // The name is refused on both F and R in these cases: nothing is left after stripping, it ends
  // in a separator, or "#A" decodes to a control character.
  for (const std::string& sent :
       {std::string(""), std::string("."), std::string(".."), std::string("dir/"),
        std::string("a#A"), std::string("C:"), std::string("a:C:"), std::string("C:..")}) {
    SCOPED_TRACE(sent);
    line.Send('F', 1, sent);
    EXPECT_EQ(line.Expect('E', 1).data, "Invalid file name");
    line.Send('R', 0, sent);
    EXPECT_EQ(line.Expect('E', 0).data, "Invalid file name");
  }
  // A path pointing outside the folder is reduced to "outside", which does not exist inside the
  // folder.
  line.Send('R', 0, "../outside");
  EXPECT_EQ(line.Expect('E', 0).data, "File does not exist");
  line.Send('R', 0, "a:C:outside");
  EXPECT_EQ(line.Expect('E', 0).data, "File does not exist");
  std::string nameSent;
  // A file requested by a composite name is sent under its reduced name.
  EXPECT_EQ(DownloadFile("a:C:deep", &nameSent), "data");
  EXPECT_EQ(nameSent, "deep");

  std::vector<std::string> inFolder;
  for (const auto& entry : fs::directory_iterator(folder))
    inFolder.push_back(entry.path().filename());
  std::sort(inFolder.begin(), inFolder.end());
  EXPECT_EQ(inFolder,
            (std::vector<std::string>{"abs", "b", "deep", "evil", "s", "stream", "v", "x", "y"}));
  std::vector<std::string> inDir;
  for (const auto& entry : fs::directory_iterator(dir.path()))
    inDir.push_back(entry.path().filename());
  std::sort(inDir.begin(), inDir.end());
  // The folder and the untouched outside file are the only entries: nothing escaped into dir.
  EXPECT_EQ(inDir, (std::vector<std::string>{"folder", "outside"}));
  EXPECT_EQ(LoadFileToString((dir.path() / "outside").string()), "secret");
}

TEST_F(KermitServerTest, OverlongNameIsRefused) {
  // A 92-character name is refused; 91 characters is accepted and sent unchanged.
  std::string name(92, 'n');
  SaveStringToFile("x", InFolder(name));
  StartServer();
  line.Send('R', 0, name);
  EXPECT_EQ(line.Expect('E', 0).data, "File name too long");
  name.pop_back();
  SaveStringToFile("x", InFolder(name));
  std::string sent;
  EXPECT_EQ(DownloadFile(name, &sent), "x");
  EXPECT_EQ(sent, name);
}

TEST_F(KermitServerTest, FileThatCannotBeSavedIsReportedAsFailed) {
  StartServer();
  // The folder does not exist, so the save fails at Z.
  server->SetFolder(folder + "/gone");
  line.SendAcked('F', 1, "A");
  line.SendAcked('D', 2, "data");
  line.Send('Z', 3);
  EXPECT_EQ(line.Expect('E', 3).data, "Cannot save file");
  line.Send('Z', 3);  // the calculator tries again
  // A repeated Z gets the same refusal; the failed file is not acknowledged late.
  EXPECT_EQ(line.Expect('E', 3).data, "Cannot save file");
  EXPECT_TRUE(dialog.Saw("gone/A"));
  EXPECT_TRUE(dialog.Saw("not saved"));
  // A failed save does not create the folder.
  EXPECT_FALSE(fs::exists(folder + "/gone"));
  EXPECT_TRUE(line.Quiet(1300));  // idle: nothing resent
}

TEST_F(KermitServerTest, DiscardedFileIsNotWritten) {
  StartServer();
  line.SendAcked('F', 1, "A");
  line.SendAcked('D', 2, "part");
  // A Z carrying "D" tells the server to discard the file, so nothing is written.
  line.SendAcked('Z', 3, "D");
  EXPECT_FALSE(fs::exists(InFolder("A")));
  EXPECT_FALSE(dialog.Visible());
}

TEST_F(KermitServerTest, CancelWhileReceiving) {
  StartServer();
  dialog.CancelWhenShown("bytes");
  line.SendAcked('F', 1, "A");
  line.SendAcked('D', 2, "data");
  // The cancel is answered with E carrying the sequence of the last D.
  EXPECT_EQ(line.Expect('E', 2).data, "Canceled by PC");
  EXPECT_TRUE(line.Quiet(1300));  // idle at once: nothing resent
  EXPECT_FALSE(fs::exists(InFolder("A")));
}

TEST_F(KermitServerTest, CancelWhileSending) {
  SaveStringToFile(ByteString(300, 's'), InFolder("X"));
  StartServer();
  line.Send('R', 0, "X");
  line.Expect('S', 0);
  line.Send('Y', 0);
  line.Expect('F', 1);
  line.Send('Y', 1);
  line.Expect('D', 2);
  // With the dialog cancelled, the calculator's next Y is answered with E instead of D 3.
  dialog.Cancel();
  line.Send('Y', 2);
  EXPECT_EQ(line.Expect('E', 3).data, "Canceled by PC");
  EXPECT_TRUE(line.Quiet(1300));
}

TEST_F(KermitServerTest, CorruptedPacketIsRecoveredByResend) {
  StartServer();
  line.SendAcked('F', 1, "A");
  ByteString bad = BuildPacket('D', 2, "data");
  // Flipping bit 0x20 of a data byte makes the block check fail.
  bad[6] ^= 0x20;
  const uint32_t sent = GetTickCount();
  line.SendRaw(bad);
  line.Expect('N', 2, 2500);  // at once: the packet it expects, again
  // The damaged packet is NAKed right away, not after the receive deadline.
  EXPECT_LT(GetTickCount() - sent, 500u);
  line.SendAcked('D', 2, "data");
  // A Z lost on the way: the server repeats its last answer.
  line.Expect('Y', 2, 2500);
  line.SendAcked('Z', 3);
  EXPECT_EQ(LoadFileToString(InFolder("A")), "data");
}

TEST_F(KermitServerTest, LostAcknowledgementIsRecoveredByResend) {
  SaveStringToFile("abc", InFolder("X"));
  StartServer();
  line.Send('R', 0, "X");
  line.Expect('S', 0);
  line.Send('Y', 0);
  line.Expect('F', 1);
  // Our Y for the F never arrives: the server sends the F again.
  line.Expect('F', 1, 2500);
  line.Send('Y', 1);
  EXPECT_EQ(line.Expect('D', 2).data, "abc");
}

// A calculator that stops answering is given up after its time-outs in a row:
// the kit's last packet goes out again after each but the last. Counted on
// a short deadline; the one-second deadline itself is timed in the receive
// tests.
class SilentCalculatorTest : public KermitServerTest {
 protected:
  // 40 ms instead of one second, so several time-outs in a row fit quickly into a test.
  static constexpr std::chrono::milliseconds kDeadline{40};

  void StartServerWithShortDeadline() {
    SetPortTimeouts(port, 10, 1);  // a read must not outlast the deadline much
    StartServer();
    server->SetReceiveDeadline(kDeadline);
  }

  // The copies of the kit's last packet that arrive until it reports the
  // time-out.
  int ResendsUntilGivenUp(char type, int seq) {
    int resends = 0;
    // take returns false when nothing arrives within waitMs. Every copy that does arrive must be
    // the expected type and sequence.
    auto take = [&](int waitMs) {
      auto packet = line.Next(waitMs);
      if (!packet)
        return false;
      EXPECT_EQ(packet->type, type);
      EXPECT_EQ(packet->seq, seq);
      ++resends;
      return true;
    };
    // Waits for the count of time-out reports to grow by one, for 15 s at most, taking copies
    // meanwhile.
    const size_t reportsBefore = TimedOutReports();
    const uint32_t start = GetTickCount();
    while (TimedOutReports() == reportsBefore && GetTickCount() - start < 15000) take(20);
    EXPECT_EQ(TimedOutReports(), reportsBefore + 1);
    // The kit writes each resend before it gives up: whatever is still on the
    // way is already in the line, and nothing follows.
    while (take(10 * static_cast<int>(kDeadline.count()))) {
    }
    return resends;
  }

  size_t TimedOutReports() const {
    const auto texts = dialog.Texts();
    return static_cast<size_t>(std::count_if(texts.begin(), texts.end(), [](const std::string& t) {
      // Counts dialog texts that start with the time-out message.
      return t.rfind("Transfer timed out\r\n", 0) == 0;
    }));
  }

  void ExpectIdleAgain() {
    EXPECT_FALSE(dialog.Visible());
    EXPECT_TRUE(bridge.RunUntil([&] { return !server->Busy(); }, std::chrono::seconds(2)));
  }
};

TEST_F(SilentCalculatorTest, ReceiveIsGivenUp) {
  StartServerWithShortDeadline();
  line.SendAcked('F', 1, "A");
  line.SendAcked('D', 2, "partial");
  // kGiveUpTimeouts time-outs in a row, with a resend after each but the last, give
  // kGiveUpTimeouts - 1 copies.
  EXPECT_EQ(ResendsUntilGivenUp('Y', 2), kermit::kGiveUpTimeouts - 1);
  ExpectIdleAgain();
  EXPECT_FALSE(fs::exists(InFolder("A")));
  EXPECT_TRUE(dialog.Saw("A was not saved: the calculator stopped answering"));

  // The calculator was only held up: it goes on, and must learn that its
  // file is lost instead of being told it arrived.
  line.Send('D', 3, "rest");
  // The partial file was dropped, so later data is refused rather than acknowledged.
  EXPECT_EQ(line.Expect('E', 3).data, "Transfer not in progress");
  line.Send('Z', 4);
  EXPECT_EQ(line.Expect('E', 4).data, "Transfer not in progress");
  EXPECT_FALSE(fs::exists(InFolder("A")));
}

TEST_F(SilentCalculatorTest, SendIsGivenUpAtEveryStage) {
  SaveStringToFile(ByteString(200, 'x'), InFolder("X"));
  StartServerWithShortDeadline();
  // Silent after the R (no answer to S), after the F, and in the middle of
  // the data.
  for (int answered = 0; answered < 3; ++answered) {
    SCOPED_TRACE(answered);
    line.Send('R', 0, "X");
    Packet last = line.Expect('S', 0);
    for (int seq = 0; seq < answered; ++seq) {
      line.Send('Y', seq);
      // Y 0 brings F 1; Y 1 brings D 2.
      last = line.Expect(seq == 0 ? 'F' : 'D', seq + 1);
    }
    EXPECT_EQ(ResendsUntilGivenUp(last.type, last.seq), kermit::kGiveUpTimeouts - 1);
    ExpectIdleAgain();
    // The server serves the next request afresh.
    EXPECT_EQ(DownloadFile("X"), ByteString(200, 'x'));
  }
}

}  // namespace
}  // namespace tessel::testing
