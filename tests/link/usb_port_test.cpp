/*
 * Drives the USB port against CalculatorSocket, which plays the calculator's side on a local
 * socket that the USB backend connects to. The fixture builds the socket, records process holdings
 * before opening so leaks can be compared later, opens "RIRAR7+", and waits for the first
 * connection. Tests cover how reads hand out buffered chunks through RxCount and RxPos, idle and
 * abort timing, serving UI hand-overs while waiting, ClearInput, closing while the reader waits,
 * unplugging, and reopening. Members are destroyed in reverse, so the port closes before the
 * socket goes.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <thread>

#include "calculator_socket.h"
#include "link/port.h"
#include "link_test_util.h"
#include "support/ui_bridge.h"
#include "testlib/process_holdings.h"

namespace tessel {
namespace {

using testing::CalculatorSocket;
using testing::ErrorOf;
using testing::ScopedPort;
using testing::Stopwatch;

// Byte i is from + i cut to a char, so Counting(300, 200) runs 200 to 255 and then wraps to 0 and
// onward.
ByteString Counting(size_t size, int from = 0) {
  ByteString bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(from + static_cast<int>(i));
  return bytes;
}

class UsbPort : public ::testing::Test {
 protected:
  void SetUp() override {
    Ui();  // this thread is the UI thread
    // The socket is already listening here because it is constructed first, but the link is not
    // open yet.
    before = testing::HoldingsNow();
    OpenPort(port.rec, "RIRAR7+", 9600);
    // The open makes a connection, and waiting for it keeps later Send calls from racing the
    // accept.
    ASSERT_TRUE(calculator.WaitForConnections(1, 2000));
  }

  CalculatorSocket calculator;
  testing::ProcessHoldings before;  // with the calculator listening, the link not yet open
  ScopedPort port;
};

// USB uses shorter settle delays, 50 and 100 ms, than serial.
TEST_F(UsbPort, OpensTheDeviceAsUsb) {
  EXPECT_TRUE(port.rec.IsUsb);
  EXPECT_TRUE(IsPortOpen(port.rec));
  EXPECT_EQ(LinkTimings.RxSettleDelay, 50);
  EXPECT_EQ(LinkTimings.AbortSettleDelay, 100);
  EXPECT_EQ(calculator.Connections(), 1);  // connected once
}

// 300 bytes span several chunks. RxCount stays at most 64, so input is buffered one chunk of up to
// 64 bytes at a time.
TEST_F(UsbPort, BytesTravelBothWaysUnchanged) {
  const ByteString packet = Counting(300, 200);
  WritePort(port.rec, packet);
  EXPECT_EQ(calculator.Receive(packet.size(), 2000), packet);

  calculator.Send(packet);
  ByteString buf(packet.size(), 'x');
  EXPECT_EQ(ReadPort(port.rec, buf, 1000), 300);
  EXPECT_EQ(buf, packet);
  EXPECT_LE(port.rec.RxCount, 64u);
}

TEST_F(UsbPort, ShortReadKeepsLengthAndZeroFillsTheRest) {
  calculator.Send("abcd");
  ByteString buf(6, 'x');
  EXPECT_EQ(ReadPort(port.rec, buf, 300), 4);
  EXPECT_EQ(buf, ByteString("abcd\0\0", 6));
}

// After ten bytes of the 64-byte chunk, the remaining 54 must come from the buffer in under 50 ms.
// RxPos 65 then lies just past the end of the chunk, and only the following read fetches "next".
TEST_F(UsbPort, ChunkIsHandedOutOverTwoReadsWithoutAnotherFetch) {
  const ByteString chunk = Counting(64, 1);
  calculator.Send(chunk);
  ByteString first(10, '\0');
  ASSERT_EQ(ReadPort(port.rec, first, 1000), 10);
  EXPECT_EQ(first, chunk.substr(0, 10));
  ASSERT_EQ(port.rec.RxCount, 64u);

  // A fetch would replace the buffer; the next chunk is already waiting.
  calculator.Send("next");
  Stopwatch watch;
  ByteString rest(54, '\0');
  EXPECT_EQ(ReadPort(port.rec, rest, 1000), 54);
  EXPECT_LT(watch.Ms(), 50);
  EXPECT_EQ(rest, chunk.substr(10));
  EXPECT_EQ(port.rec.RxCount, 64u);
  EXPECT_EQ(port.rec.RxPos, 65u);

  ByteString next(4, '\0');
  EXPECT_EQ(ReadPort(port.rec, next, 1000), 4);
  EXPECT_EQ(next, "next");
}

TEST_F(UsbPort, SilentReadEndsAfterASecondEveryTime) {
  // IdleSince is reset so no earlier idle time is counted. Each round of a 1000 ms silent read
  // must still last about a second.
  port.rec.IdleSince = 0;
  ByteString buf(10, '\0');
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    Stopwatch watch;
    EXPECT_EQ(ReadPort(port.rec, buf, 1000), 0);
    EXPECT_GE(watch.Ms(), 950);
    EXPECT_LT(watch.Ms(), 1500);
  }
}

// A read of what has arrived (no wait) is how the protocols look for a byte
// right behind a block or packet: on USB it must not wait for the reader's
// next chunk, which once cost a tenth of a second for every XModem block.
TEST_F(UsbPort, AReadOfWhatHasArrivedDoesNotWait) {
  ByteString buf(1, '\0');
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    Stopwatch watch;
    // With nothing buffered, a read with no wait must return 0 in under 60 ms, every time.
    EXPECT_EQ(ReadPort(port.rec, buf, 0), 0);
    EXPECT_LT(watch.Ms(), 60);
  }
  calculator.Send("ab");
  Stopwatch watch;
  int got = 0;
  while (got == 0 && watch.Ms() < 2000) got = ReadPort(port.rec, buf, 0);
  ASSERT_EQ(got, 1);
  EXPECT_EQ(buf, "a");
  EXPECT_EQ(ReadPort(port.rec, buf, 0), 1);
  EXPECT_EQ(buf, "b");
}

TEST_F(UsbPort, IdlePeriodCarriesOverIntoTheNextRead) {
  // With 400 ms reads the second silent read ends within 250 ms, because the idle time keeps
  // running from the first.
  port.rec.IdleSince = 0;
  ByteString buf(1, '\0');
  EXPECT_EQ(ReadPort(port.rec, buf, 400), 0);
  Stopwatch watch;
  EXPECT_EQ(ReadPort(port.rec, buf, 400), 0);
  EXPECT_LT(watch.Ms(), 250);  // the first read's idle time counts
}

TEST_F(UsbPort, LinkAbortEndsTheWaitWithinOnePoll) {
  port.rec.IdleSince = 0;
  Stopwatch watch;
  std::thread stopper([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // The read must notice the abort within one poll, so the bounds are 290 and 600 ms.
    LinkAbort = true;
  });
  ByteString buf(10, '\0');
  EXPECT_EQ(ReadPort(port.rec, buf, 1000), 0);
  long took = watch.Ms();
  stopper.join();
  EXPECT_GE(took, 290);
  EXPECT_LT(took, 600);
}

TEST_F(UsbPort, ReadOnTheUiThreadServesHandOvers) {
  std::atomic<bool> queued{false};
  std::atomic<bool> served{false};
  // The worker blocks in Synchronize until the UI thread runs its callback; ReadPort on this
  // thread must run it while it waits.
  std::thread worker([&] {
    queued = true;
    Ui().Synchronize([&] { served = true; });
  });
  while (!queued) std::this_thread::yield();
  port.rec.IdleSince = 0;
  ByteString buf(1, '\0');
  ReadPort(port.rec, buf, 1000);
  EXPECT_TRUE(served);
  while (!served) Ui().ProcessMessages();  // never leave the worker hanging
  worker.join();
}

// The upper bound keeps four one-poll reads well short of the 2 s give-up.
TEST_F(UsbPort, ClearInputOnAQuietLineReturnsSoon) {
  Stopwatch watch;
  ClearInput(port.rec);
  EXPECT_GE(watch.Ms(), 300);  // four quiet reads of one poll each
  EXPECT_LT(watch.Ms(), 1200);
}

TEST_F(UsbPort, ClearInputDiscardsABurst) {
  calculator.Send(Counting(500, 1));
  ClearInput(port.rec);
  calculator.Send("OK");
  ByteString buf(2, '\0');
  EXPECT_EQ(ReadPort(port.rec, buf, 1000), 2);
  EXPECT_EQ(buf, "OK");
}

TEST_F(UsbPort, ClearInputGivesUpOnALineThatNeverGoesQuiet) {
  // Reads wait 1000 ms here because USB input comes in through the reader thread.
  testing::ExpectClearInputGivesUpOnChatter(
      port.rec, [&](std::string_view bytes) { calculator.Send(bytes); }, 1000);
}

TEST_F(UsbPort, ClosePortWhileTheReaderWaitsIsQuick) {
  ByteString buf(1, '\0');
  // Afterwards the reader thread is blocked waiting for input. ClosePort must stop it within 150
  // ms, clear Reader, and give the calculator EOF on connection 0.
  EXPECT_EQ(ReadPort(port.rec, buf, 200), 0);  // the reader now waits in the pipe
  Stopwatch watch;
  ClosePort(port.rec);
  EXPECT_LT(watch.Ms(), 150);
  EXPECT_FALSE(IsPortOpen(port.rec));
  EXPECT_FALSE(port.rec.Reader);
  EXPECT_TRUE(calculator.PeerClosed(0, 2000));
}

TEST_F(UsbPort, UnpluggedDuringAReadFailsTheLink) {
  std::thread unplug([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    calculator.Unplug();
  });
  ByteString buf(10, 'x');
  Stopwatch watch;
  // A read interrupted by the unplug returns 0 and zero-fills the buffer. A later write throws,
  // the device is no longer present, and closing is quick.
  EXPECT_EQ(ReadPort(port.rec, buf, 1000), 0);  // no data, no crash
  unplug.join();
  EXPECT_EQ(buf, ByteString(10, '\0'));
  EXPECT_EQ(ErrorOf([&] { WritePort(port.rec, "hello"); }), ConnectionErrorText());
  EXPECT_FALSE(UsbDevicePresent("Rirar7+"));
  Stopwatch closing;
  ClosePort(port.rec);
  EXPECT_LT(closing.Ms(), 150);
  // The calculator's connections went with the unplug: neither the socket
  // nor the reader thread may stay behind.
  EXPECT_TRUE(testing::HoldsAsBefore(before));
}

TEST_F(UsbPort, ReopensAfterClose) {
  ClosePort(port.rec);
  // A reopen makes a second connection, and Send then goes to it as the latest.
  OpenPort(port.rec, "RIRAR7+", 9600);
  ASSERT_TRUE(calculator.WaitForConnections(2, 2000));
  calculator.Send("again");
  ByteString buf(5, '\0');
  EXPECT_EQ(ReadPort(port.rec, buf, 1000), 5);
  EXPECT_EQ(buf, "again");
}

TEST(UsbLink, PresenceFollowsTheDevice) {
  {
    CalculatorSocket calculator;
    // The presence check ignores case, makes its own short connection, and leaves COM1 to serial.
    EXPECT_TRUE(UsbDevicePresent("Rirar7+"));
    EXPECT_TRUE(UsbDevicePresent("rirar7+"));
    EXPECT_FALSE(UsbDevicePresent("COM1"));
    ASSERT_TRUE(calculator.WaitForConnections(1, 2000));
    EXPECT_TRUE(calculator.PeerClosed(0, 2000));  // the probe closes at once
    calculator.Unplug();
    EXPECT_FALSE(UsbDevicePresent("Rirar7+"));
  }
  // With the socket gone, its folder is no longer named in the environment.
  EXPECT_EQ(std::getenv("TESSEL_USB_ROOT"), nullptr);
}

TEST(UsbLink, MissingDeviceIsAConnectionErrorWithoutLeaks) {
  Ui();
  testing::TempDir empty;
  ::setenv("TESSEL_USB_ROOT", empty.path().c_str(), 1);
  const testing::ProcessHoldings before = testing::HoldingsNow();
  ScopedPort port;
  EXPECT_EQ(ErrorOf([&] { OpenPort(port.rec, "RIRAR7+", 9600); }), ConnectionErrorText());
  ClosePort(port.rec);
  EXPECT_FALSE(IsPortOpen(port.rec));
  EXPECT_TRUE(testing::HoldsAsBefore(before));
  ::unsetenv("TESSEL_USB_ROOT");
}

}  // namespace
}  // namespace tessel
