// What the Kermit server refuses from an unlucky or hostile calculator: data
// for a file it no longer holds, start bytes that are noise, hidden names,
// files beyond any calculator's size.

#include <gtest/gtest.h>

#include <filesystem>

#include "server_fixture.h"

namespace tessel::testing {
namespace {

namespace fs = std::filesystem;

// A calculator that goes on with a file the server has let go of is told so,
// never that its data arrived.
class FileNotHeldTest : public KermitServerTest {
 protected:
  void ExpectNotInProgress(char type, int seq) {
    line.Send(type, seq, type == 'D' ? "more" : "");
    EXPECT_EQ(line.Expect('E', seq).data, "Transfer not in progress");
  }
};

TEST_F(FileNotHeldTest, AfterTheUserCancelled) {
  StartServer();
  dialog.CancelWhenShown("bytes");
  line.SendAcked('F', 1, "A");
  line.Send('D', 2, "data");
  line.Expect('Y', 2);
  EXPECT_EQ(line.Expect('E', 2).data, "Canceled by PC");
  ExpectNotInProgress('D', 3);
  ExpectNotInProgress('Z', 4);
  EXPECT_FALSE(fs::exists(InFolder("A")));
}

TEST_F(FileNotHeldTest, AfterTheServerWasRestarted) {
  StartServer();
  line.SendAcked('F', 1, "A");
  line.SendAcked('D', 2, "data");
  StopServer();         // an unplug and replug, a PC-started command
  line.Expect('E', 2);  // "User cancel" on a serial line
  StartServer();
  ExpectNotInProgress('D', 3);
  ExpectNotInProgress('Z', 4);
  EXPECT_FALSE(fs::exists(InFolder("A")));
}

TEST_F(FileNotHeldTest, EndOfFileWithNoFileOpen) {
  StartServer();
  line.SendAcked('S', 0, KermitSendInit);
  ExpectNotInProgress('Z', 1);
  ExpectNotInProgress('D', 1);
  line.SendAcked('B', 2);
}

TEST_F(FileNotHeldTest, RepeatedEndOfASavedFileIsAcknowledgedAgain) {
  StartServer();
  line.SendAcked('F', 1, "A");
  line.SendAcked('D', 2, "data");
  line.SendAcked('Z', 3);
  line.SendAcked('Z', 3);  // our first Y was lost
  EXPECT_EQ(LoadFileToString(InFolder("A")), "data");
  ExpectNotInProgress('Z', 4);
  line.SendAcked('B', 4);
}

// A "D" or NAK counts as the calculator's request for a file only when it
// stands alone; inside an exchange it is noise, as is 0x80.
TEST_F(KermitServerTest, StrayStartBytesDoNotTakeOverTheExchange) {
  int picks = 0;
  bool captureRequested = false;
  StartServer();
  server->PickFile = [&](const std::string&, const std::string&) {
    ++picks;
    return std::string();
  };
  server->RequestCapture = [&] { captureRequested = true; };

  // Right in front of a packet, between exchanges.
  for (const char* stray : {"D", "\x15"}) {
    SCOPED_TRACE(static_cast<int>(stray[0]));
    line.SendRaw(ByteString(stray) + BuildPacket('S', 0, KermitSendInit));
    EXPECT_EQ(line.Expect('Y', 0).data, KermitSendInit);
    // Alone, but inside the exchange (after S, before F).
    line.SendRaw(stray);
    EXPECT_TRUE(line.Quiet(300));
    line.SendAcked('F', 1, "A");
    line.SendRaw(ByteString(stray) + "\x80");
    line.SendAcked('D', 2, "data");
    line.SendRaw("\x80");
    line.SendAcked('Z', 3);
    line.SendAcked('B', 4);
    EXPECT_EQ(LoadFileToString(InFolder("A")), "data");
  }
  EXPECT_EQ(picks, 0);
  EXPECT_FALSE(captureRequested);
  EXPECT_FALSE(server->Finished());

  // Alone between exchanges, repeated by a waiting calculator: a request.
  EXPECT_TRUE(line.Quiet(1300));  // the exchange is over
  line.SendRaw("DD");
  EXPECT_TRUE(bridge.RunUntil([&] { return picks == 1; }, std::chrono::seconds(3)));
  EXPECT_EQ(pty.Read(1, 2000), "\x18");  // declined: no file picked
}

TEST_F(KermitServerTest, HiddenFilesAreNeitherReplacedNorSent) {
  SaveStringToFile("mine", InFolder(".profile"));
  StartServer();
  struct Case {
    const char* name;
    const char* getAnswer;
  } cases[] = {
      {".profile", "File does not exist"},
      {"dir/.profile", "File does not exist"},
      {"C:.profile", "File does not exist"},
      {".##A", "File does not exist"},
      {"...", "Invalid file name"},  // nothing is left once the trailing dots go
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    line.Send('F', 1, c.name);
    EXPECT_EQ(line.Expect('E', 1).data, "Invalid file name");
    line.Send('R', 0, c.name);
    EXPECT_EQ(line.Expect('E', 0).data, c.getAnswer);
  }
  EXPECT_EQ(LoadFileToString(InFolder(".profile")), "mine");
  EXPECT_FALSE(dialog.Visible());
}

TEST_F(KermitServerTest, NamesAreDecodedLikeData) {
  SaveStringToFile("hash", InFolder("B#C.TXT"));
  StartServer();
  line.SendAcked('F', 1, "A##B.TXT");
  line.SendAcked('D', 2, "data");
  line.SendAcked('Z', 3);
  EXPECT_EQ(LoadFileToString(InFolder("A#B.TXT")), "data");
  EXPECT_FALSE(fs::exists(InFolder("A##B.TXT")));

  std::string nameSent;
  EXPECT_EQ(DownloadFile("B##C.TXT", &nameSent), "hash");
  EXPECT_EQ(nameSent, "B##C.TXT");  // encoded as the calculator will decode it

  line.Send('F', 1, "A#A");  // stands for a control character
  EXPECT_EQ(line.Expect('E', 1).data, "Invalid file name");
}

TEST_F(KermitServerTest, FilesBeyondTheBoundAreRefused) {
  StartServer();
  server->SetMaxFileBytes(100);
  SaveStringToFile(ByteString(101, 'x'), InFolder("BIG"));
  SaveStringToFile(ByteString(100, 'x'), InFolder("FITS"));
  line.Send('R', 0, "BIG");
  EXPECT_EQ(line.Expect('E', 0).data, "File too large");
  EXPECT_EQ(DownloadFile("FITS"), ByteString(100, 'x'));

  line.SendAcked('F', 1, "A");
  line.SendAcked('D', 2, ByteString(60, 'a'));
  line.Send('D', 3, ByteString(41, 'b'));
  EXPECT_EQ(line.Expect('E', 3).data, "File too large");
  line.Send('Z', 4);
  EXPECT_EQ(line.Expect('E', 4).data, "Transfer not in progress");
  EXPECT_FALSE(fs::exists(InFolder("A")));
  EXPECT_TRUE(dialog.Saw("A was refused and not saved: it is larger than 100 bytes"));
  EXPECT_FALSE(dialog.Visible());

  line.SendAcked('F', 1, "B");
  line.SendAcked('D', 2, ByteString(60, 'a'));
  line.SendAcked('D', 3, ByteString(40, 'b'));
  line.SendAcked('Z', 4);
  EXPECT_EQ(LoadFileToString(InFolder("B")).size(), 100u);
}

}  // namespace
}  // namespace tessel::testing
