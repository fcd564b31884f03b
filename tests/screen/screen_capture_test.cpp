// Screen dumps received from the virtual calculator over a pty and over the
// socket USB device, handed to the capture window and decoded.
#include "protocols/screen_capture.h"

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

#include "protocols/screen_dump_decoder.h"
#include "protocols/xmodem_texts.h"
#include "sim/screen_dump.h"
#include "support/ticks.h"
#include "xmodem/sim_link.h"

namespace tessel {
namespace {

using testing::SameBytes;
using testing::SimLink;
using testing::Wire;

// The capture window's side: the dumps SetDump received, on the UI thread.
struct Window {
  std::vector<ByteString> dumps;
  TReceiveThread::DumpSink Sink() {
    return [this](const ByteString& dump) { dumps.push_back(dump); };
  }
};

class Capture : public ::testing::TestWithParam<Wire> {
 protected:
  void SetUp() override { InstallUiBridge(&bridge); }
  void TearDown() override { InstallUiBridge(nullptr); }

  std::unique_ptr<TReceiveThread> StartCapture(const ByteString& initial = {}) {
    return std::make_unique<TReceiveThread>(window.Sink(), link.KitName(), initial, link.port,
                                            bridge);
  }
  bool WaitForDumps(size_t count, int timeoutMs = 10000) {
    return bridge.RunUntil([&] { return window.dumps.size() >= count; },
                           std::chrono::milliseconds(timeoutMs));
  }
  // Stops the thread as the window does on closing, serving hand-overs.
  void Close(TReceiveThread& thread) {
    thread.Stop();
    thread.WaitFor();
  }

  HeadlessUiBridge bridge;  // first in, last out: the link\'s threads use it to the end
  SimLink link{GetParam()};
  Window window;
};

TEST_P(Capture, DumpsOfBothLayoutsDecodeToTheCalculatorsScreen) {
  auto thread = StartCapture();
  for (const char* layout : {"pattern", "banded"}) {
    SCOPED_TRACE(layout);
    size_t before = window.dumps.size();
    Delay(1000);  // the link is reopened (and drained) between dumps
    sim::VirtualCalculator& calc = link.calc();
    sim::Result sent = sim::RunAction(calc.line(), sim::Action::Screen(layout), {});
    ASSERT_TRUE(WaitForDumps(before + 1));
    const ByteString& dump = window.dumps.back();
    EXPECT_TRUE(SameBytes(dump, sent.sent));

    sim::Screen screen = sim::TestPattern();
    for (int b : {0, 5}) {
      ScreenPicture picture = DrawScreenPicture(dump, b);
      for (int r = 0; r < ScreenHeight; ++r)
        for (int c = 0; c < ScreenWidth; ++c)
          ASSERT_EQ(picture.Black(2 * b + c, 2 * b + r), screen[r][c])
              << "column " << c << ", row " << r << ", B = " << b;
    }
  }
  Close(*thread);
  EXPECT_EQ(thread->FailureText(), "");
  EXPECT_FALSE(IsPortOpen(link.port));
}

TEST_P(Capture, TheInitialByteFromTheServerStartsTheFirstDump) {
  ByteString full = sim::RowDump(sim::TestPattern());
  link.Open();  // the Kermit server left the link open after it saw 0x80
  link.line().Write(full.substr(1));
  auto thread = StartCapture(full.substr(0, 1));
  ASSERT_TRUE(WaitForDumps(1));
  Close(*thread);
  EXPECT_TRUE(SameBytes(window.dumps[0], full));
}

// A pause of more than 2 s inside a dump drops what came before it; shorter
// pauses, however many, keep the dump whole. The kit sees a pause through
// 250 ms reads, up to half a second shorter than it was, so the rows keep
// half a second clear of the limit on both sides.
TEST_P(Capture, OnlyAPauseOfMoreThanTwoSecondsDropsTheDump) {
  struct Row {
    std::vector<int> pausesMs;
    bool kept;
  };
  const std::vector<Row> rows = {
      {{1500}, true},
      {{1200, 1200}, true},  // the rule is per pause, not per dump
      {{3000}, false},
  };
  const ByteString first = sim::BandedDump(sim::TestPattern());
  const ByteString second = sim::RowDump(sim::TestPattern());
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::PrintToString(row.pausesMs));
    link.Open();
    const size_t piece = ScreenDumpSize / (row.pausesMs.size() + 1);
    link.line().Write(first.substr(0, piece));
    auto thread = StartCapture();
    for (size_t i = 0; i < row.pausesMs.size(); ++i) {
      Delay(row.pausesMs[i]);
      const bool last = i + 1 == row.pausesMs.size();
      if (!last)
        link.line().Write(first.substr((i + 1) * piece, piece));
      else if (row.kept)
        link.line().Write(first.substr((i + 1) * piece));
      else
        link.line().Write(second);  // after a cable pulled mid-dump, a new one
    }
    ASSERT_TRUE(WaitForDumps(1));
    Close(*thread);
    ASSERT_EQ(window.dumps.size(), 1u);
    EXPECT_TRUE(SameBytes(window.dumps[0], row.kept ? first : second));
    window.dumps.clear();
  }
}

TEST_P(Capture, StopDuringADumpDiscardsItAndClosesTheLink) {
  auto thread = StartCapture();
  Delay(1000);
  link.line().Write(ByteString(700, '\x55'));
  Delay(300);
  uint32_t start = GetTickCount();
  Close(*thread);
  EXPECT_LT(GetTickCount() - start, 1500u);
  EXPECT_TRUE(window.dumps.empty());
  EXPECT_FALSE(IsPortOpen(link.port));
}

TEST_P(Capture, ALinkThatCannotOpenEndsTheThreadWithTheReason) {
  const std::string name = GetParam() == Wire::Usb ? "Rirar7+" : "/dev/no-such-tty";
  if (GetParam() == Wire::Usb)
    ::setenv("TESSEL_USB_ROOT", "/nonexistent", 1);
  TReceiveThread thread(window.Sink(), name, {}, link.port, bridge);
  thread.WaitFor();
  EXPECT_EQ(thread.FailureText(),
            "Error(The connectivity kit is unable to open communications to: " + name + ")");
  EXPECT_TRUE(window.dumps.empty());
  EXPECT_FALSE(IsPortOpen(link.port));
}

INSTANTIATE_TEST_SUITE_P(Links, Capture, ::testing::Values(Wire::Pty, Wire::Usb),
                         testing::WireName);

TEST(CaptureWithoutLink, DeliversTheInitialDataOnceAndWaitsForTheStop) {
  HeadlessUiBridge bridge;
  Window window;
  TReceiveThread thread(window.Sink(), "", ByteString(1, '\x80'), CommPort, bridge);
  bridge.RunUntil([&] { return !window.dumps.empty(); }, std::chrono::seconds(5));
  bridge.RunUntil([] { return false; }, std::chrono::milliseconds(300));
  thread.Stop();
  thread.WaitFor();
  ASSERT_EQ(window.dumps.size(), 1u);
  EXPECT_EQ(window.dumps[0], ByteString(1, '\x80'));
  EXPECT_EQ(DrawScreenPicture(window.dumps[0], 1).pixels,
            DrawScreenPicture("", 1).pixels);  // the missing bytes are blank
}

}  // namespace
}  // namespace tessel
