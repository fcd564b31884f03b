// The ROM sender streaming into a reader on the other end of a real pty.
#include "protocols/rom_sender.h"

#include <gtest/gtest.h>

#include <thread>

#include "protocols/rom_stream.h"
#include "protocols/xmodem_texts.h"
#include "support/files.h"
#include "testlib/pty_pair.h"
#include "testlib/temp_dir.h"

namespace tessel {
namespace {

// One recorded progress callback. The fifth callback argument is not kept.
struct Call {
  std::string text;
  int kind, position, max;
};

// A patterned image, so that a dropped, repeated or reordered byte changes what the loader
// receives.
std::string Image(size_t size) {
  std::string image(size, '\0');
  for (size_t i = 0; i < size; ++i) image[i] = static_cast<char>((i * 131 + 7) >> 3);
  return image;
}

// The sender writes to `port`, opened on the slave end of a pty at 9600 baud. The test plays the
// loader by reading the master end through `pty`.
class RomOnPty : public ::testing::Test {
 protected:
  // The bridge is installed before the port opens, and TearDown undoes the two in reverse order.
  void SetUp() override {
    InstallUiBridge(&bridge);
    OpenPort(port, pty->slaveName(), 9600);
  }
  void TearDown() override {
    ClosePort(port);
    InstallUiBridge(nullptr);
  }

  // Sends the file while the loader reads up to `expected` bytes.
  std::unique_ptr<TSTX> Send(const std::string& fileName, size_t expected,
                             const std::function<void()>& loader = {}) {
    // Records each callback the sender makes, in order, for the tests to check the phase, progress
    // and end calls.
    auto record = [this](const std::string& text, int kind, int position, int max, int) {
      calls.push_back({text, kind, position, max});
    };
    auto sender = std::make_unique<TSTX>(fileName, record, port, bridge);
    // By default the peer reads `expected` bytes with a 10 s limit. A test's own `loader` replaces
    // that read, and `expected` then goes unused.
    std::thread peer(loader ? loader : [&] { received = pty->Read(expected, 10000); });
    // `received` is read only after the join, so the peer thread has finished writing it.
    sender->WaitFor();
    peer.join();
    return sender;
  }

  // Held by pointer so that a test can destroy the pair mid-transfer to pull the cable, then put a
  // fresh one in its place.
  std::unique_ptr<testing::PtyPair> pty = std::make_unique<testing::PtyPair>();
  testing::TempDir dir;
  TPortRec port;
  HeadlessUiBridge bridge;
  std::vector<Call> calls;  // touched on the UI thread only
  std::string received;
};

TEST_F(RomOnPty, StreamsLengthAndImageWithProgressAndClosesTheLink) {
  struct Case {
    size_t imageSize;
    std::vector<int> progress;  // positions reported
  };
  // Progress is reported at the start, after every 2048-byte piece, and at the end, over the image
  // plus its 4-byte length. A 4093-byte image gives a 4097-byte stream, so the positions are 0,
  // 2048, 4096 and 4097.
  const Case cases[] = {
      {10, {0, 14}},
      {0, {0, 4}},
      {4092, {0, 2048, 4096}},
      {4093, {0, 2048, 4096, 4097}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.imageSize) + "-byte image");
    // The sender leaves the port closed after each run, so later cases reopen it.
    if (!IsPortOpen(port))
      OpenPort(port, pty->slaveName(), 9600);
    calls.clear();
    const std::string image = Image(c.imageSize);
    SaveStringToFile(image, dir / "os.bin");
    auto sender = Send(dir / "os.bin", image.size() + 4);

    EXPECT_TRUE(sender->Success()) << sender->FailureText();
    EXPECT_EQ(received, BuildRomStream(image));
    // Nothing beyond the stream arrives within 100 ms.
    EXPECT_EQ(pty->ReadAvailable(100), "");
    EXPECT_FALSE(IsPortOpen(port));
    // The calls are one connecting message, then the progress calls, then the end.
    ASSERT_EQ(calls.size(), c.progress.size() + 2);
    EXPECT_EQ(calls.front().text, Tr(text::kConnecting));
    EXPECT_EQ(calls.front().kind, kPhaseMessage);
    for (size_t i = 0; i < c.progress.size(); ++i) {
      EXPECT_EQ(calls[i + 1].kind, kProgress);
      EXPECT_EQ(calls[i + 1].position, c.progress[i]);
      EXPECT_EQ(calls[i + 1].max, static_cast<int>(image.size() + 4));
    }
    EXPECT_EQ(calls.back().kind, kEnded);
  }
}

TEST_F(RomOnPty, AMissingImageWritesNothingAndFails) {
  // The loader waits only 500 ms for a single byte, because no byte should come.
  auto sender = Send(dir / "missing.bin", 1, [&] { received = pty->Read(1, 500); });
  EXPECT_FALSE(sender->Success());
  EXPECT_EQ(sender->FailureText(), "Unable to open file " + (dir / "missing.bin") + " - WinErr=2");
  EXPECT_EQ(received, "");
  EXPECT_FALSE(IsPortOpen(port));
  // A failed open reports only the connecting phase, with no progress and no end.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].text, Tr(text::kConnecting));
}

TEST_F(RomOnPty, ALinkThatGoesAwayFailsNamingTheOffset) {
  const std::string image = Image(300000);
  SaveStringToFile(image, dir / "os.bin");
  // The loader takes the first 20000 bytes, then destroys the pair while the 300000-byte image is
  // still being sent.
  auto sender = Send(dir / "os.bin", 0, [&] {
    received = pty->Read(20000, 10000);
    pty.reset();  // the cable is pulled
  });
  EXPECT_FALSE(sender->Success());
  // 300004 is the image plus its 4-byte length prefix.
  EXPECT_NE(sender->FailureText().find("of 300004"), std::string::npos) << sender->FailureText();
  EXPECT_FALSE(IsPortOpen(port));
  EXPECT_NE(calls.back().kind, kEnded);  // the dialog stays open
  // Restores a pair so the fixture ends holding one, as every other test does.
  pty = std::make_unique<testing::PtyPair>();
}

}  // namespace
}  // namespace tessel
