/*
 * Drives the serial port through a pseudo-terminal pair. The fixture opens the slave side at 9600
 * baud as the UI thread, and each test plays the calculator on the master side with pty.Write and
 * pty.Read. Tests cover the termios settings the open applies, read timing (device time-out,
 * whole-block waits, LinkAbort), ClearInput, a blocked write, closing and reopening without leaked
 * descriptors, and mapping COM names to device paths. ScopedPort closes the record however a test
 * ends.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <thread>

#include "link/port.h"
#include "link_test_util.h"
#include "support/ui_bridge.h"
#include "testlib/process_holdings.h"
#include "testlib/pty_pair.h"
#include "testlib/temp_dir.h"

namespace tessel {
namespace {

using testing::ErrorOf;
using testing::PtyPair;
using testing::ScopedPort;
using testing::Stopwatch;

class SerialPort : public ::testing::Test {
 protected:
  void SetUp() override {
    Ui();  // this thread is the UI thread
    OpenPort(port.rec, pty.slaveName(), 9600);
  }

  PtyPair pty;
  ScopedPort port;
};

// One descriptor, above the standard streams, serves both directions, and the serial settle delays
// are 100 and 1000 ms. The termios checks require raw 8N1 with no parity, no hardware or software
// flow control, non-canonical input and close-on-exec.
TEST_F(SerialPort, OpensAsSerialWithBothHandlesOnOneDescriptor) {
  EXPECT_FALSE(port.rec.IsUsb);
  EXPECT_GE(port.rec.ReadHandle, 3);
  EXPECT_EQ(port.rec.ReadHandle, port.rec.WriteHandle);
  EXPECT_EQ(LinkTimings.RxSettleDelay, 100);
  EXPECT_EQ(LinkTimings.AbortSettleDelay, 1000);
  struct termios tio {};
  ASSERT_EQ(::tcgetattr(port.rec.ReadHandle, &tio), 0);
  EXPECT_EQ(cfgetospeed(&tio), static_cast<speed_t>(B9600));
  EXPECT_EQ(tio.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
  EXPECT_EQ(tio.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u);
  EXPECT_EQ(tio.c_iflag & (IXON | IXOFF), 0u);
  EXPECT_EQ(tio.c_lflag & ICANON, 0u);
  EXPECT_NE(::fcntl(port.rec.ReadHandle, F_GETFD) & FD_CLOEXEC, 0);
}

TEST_F(SerialPort, BytesTravelBothWaysUnchanged) {
  // NUL, CR/LF and the XON/XOFF bytes 0x11 and 0x13 are included because a cooked or
  // flow-controlled line would alter or swallow them.
  const ByteString packet("\x01#\0\r\n\x11\x13\xff", 8);
  WritePort(port.rec, packet);
  EXPECT_EQ(pty.Read(packet.size(), 2000), packet);

  pty.Write(packet);
  ByteString buf(packet.size(), 'x');
  EXPECT_EQ(ReadPort(port.rec, buf, 1000), 8);
  EXPECT_EQ(buf, packet);
}

// With short time-outs a six-byte read waits about 106 ms, so the bounds are 90 and 800 ms.
TEST_F(SerialPort, ShortReadKeepsLengthAndZeroFillsTheRest) {
  SetShortTimeouts(port.rec);
  pty.Write("abcd");
  ByteString buf(6, 'x');
  Stopwatch watch;
  EXPECT_EQ(ReadPort(port.rec, buf, 1000), 4);
  EXPECT_EQ(buf, ByteString("abcd\0\0", 6));
  // The wait is the device's time-out (100 ms + 1 ms per byte), not the caller's.
  EXPECT_GE(watch.Ms(), 90);
  EXPECT_LT(watch.Ms(), 800);
}

// A wait of 0 leaves the port's own time-out in charge, and that time-out spans the 400 ms gap
// before all five bytes arrive.
TEST_F(SerialPort, LongTimeoutWaitsForTheWholeBlock) {
  ByteString buf(5, '\0');
  std::thread late([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    pty.Write("hello");
  });
  Stopwatch watch;
  EXPECT_EQ(ReadPort(port.rec, buf, 0), 5);
  late.join();
  EXPECT_EQ(buf, "hello");
  EXPECT_GE(watch.Ms(), 300);
}

// A stop request must not wait out the three-second read time-out of a
// connected serial line.
TEST_F(SerialPort, LinkAbortEndsALongReadWithinAPoll) {
  // The buffer starts as 'x' so the last check shows that an aborted read zero-fills all ten
  // bytes.
  ByteString buf(10, 'x');
  std::thread stopper([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    LinkAbort.store(true);
  });
  Stopwatch watch;
  EXPECT_EQ(ReadPort(port.rec, buf, 1000), 0);
  stopper.join();
  EXPECT_GE(watch.Ms(), 250);
  EXPECT_LT(watch.Ms(), 1500);
  EXPECT_EQ(buf, ByteString(10, '\0'));
}

// Each quiet short read lasts about 100 ms, so two of them give the 180 ms lower bound. Afterwards
// the 3000 ms time-out must be back.
TEST_F(SerialPort, ClearInputOnAQuietLineTakesTwoShortReads) {
  Stopwatch watch;
  ClearInput(port.rec);
  EXPECT_GE(watch.Ms(), 180);
  EXPECT_LT(watch.Ms(), 1000);
  EXPECT_EQ(port.rec.ReadTimeoutConstant, 3000);  // restored
}

TEST_F(SerialPort, ClearInputDiscardsABurst) {
  pty.Write(std::string(500, 'B'));
  ClearInput(port.rec);
  pty.Write("OK");
  ByteString buf(2, '\0');
  EXPECT_EQ(ReadPort(port.rec, buf, 0), 2);
  EXPECT_EQ(buf, "OK");
}

TEST_F(SerialPort, ClearInputGivesUpOnALineThatNeverGoesQuiet) {
  testing::ExpectClearInputGivesUpOnChatter(
      port.rec, [&](std::string_view bytes) { pty.Write(bytes); }, 0);
}

// WriteRaw returns how much it wrote; once the unread pty buffer is full it returns 0 or less. The
// next WritePort must then throw the connection error within two seconds rather than block.
TEST_F(SerialPort, WriteThatCannotCompleteInTimeIsALinkFailure) {
  // Nobody reads the other end: fill the line until it takes no more.
  while (WriteRaw(port.rec, "f") > 0) {
  }
  Stopwatch watch;
  EXPECT_EQ(ErrorOf([&] { WritePort(port.rec, "abc"); }), ConnectionErrorText());
  EXPECT_LT(watch.Ms(), 2000);
}

// The second ClosePort must not close the reused descriptor number now held by /dev/null.
TEST_F(SerialPort, ClosePortClosesTheDeviceOnce) {
  const int fd = port.rec.ReadHandle;
  ClosePort(port.rec);
  EXPECT_FALSE(IsPortOpen(port.rec));
  EXPECT_EQ(::fcntl(fd, F_GETFD), -1);

  // The number is free for someone else; closing the record again must not touch it.
  int other = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  ClosePort(port.rec);
  EXPECT_NE(::fcntl(other, F_GETFD), -1);
  ::close(other);
}

// Opening a record that is already open must release the old descriptor, so the process holds the
// same resources afterwards.
TEST_F(SerialPort, ReopeningWithoutCloseLeaksNothing) {
  const testing::ProcessHoldings before = testing::HoldingsNow();
  OpenPort(port.rec, pty.slaveName(), 9600);
  EXPECT_TRUE(testing::HoldsAsBefore(before));
}

// Closing a record that was never opened still resets its receive state. RxPos is 1-based: 1 means
// nothing consumed, and 65 follows a 64-byte chunk in the USB tests.
TEST(SerialLink, ClosePortOnAClosedRecordLeavesItReset) {
  TPortRec rec;
  rec.RxCount = 5;
  rec.RxPos = 3;
  rec.IdleSince = 77;
  ClosePort(rec);
  EXPECT_FALSE(IsPortOpen(rec));
  EXPECT_FALSE(rec.IsUsb);
  EXPECT_EQ(rec.RxCount, 0u);
  EXPECT_EQ(rec.RxPos, 1u);
  EXPECT_EQ(rec.IdleSince, 0u);
}

// The slave is closed at once and reopened by name through OpenPort. Closing the master 200 ms
// into the read hangs up the line, and the read must fail well before its 3 s time-out.
TEST(SerialLink, DeviceThatVanishesDuringAReadIsALinkFailure) {
  int master = -1, slave = -1;
  char name[256] = {};
  ASSERT_EQ(::openpty(&master, &slave, name, nullptr, nullptr), 0);
  ::close(slave);
  ScopedPort port;
  OpenPort(port.rec, name, 9600);
  std::thread unplug([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ::close(master);
  });
  Stopwatch watch;
  ByteString buf(10, '\0');
  EXPECT_EQ(ErrorOf([&] { ReadPort(port.rec, buf, 1000); }), ConnectionErrorText());
  unplug.join();
  EXPECT_LT(watch.Ms(), 2500);  // not the whole 3 s time-out
}

// Both a missing path and a plain file must fail with the connection error. The first
// TakeLinkNotice clears any earlier notice, so the second shows this open named the path.
TEST(SerialLink, DeviceThatCannotBeOpenedIsAConnectionErrorWithoutLeaks) {
  testing::TempDir dir;
  const std::string plainFile = dir / "not-a-port";
  {
    std::FILE* f = std::fopen(plainFile.c_str(), "w");
    std::fclose(f);
  }
  for (const std::string& name : {std::string("/dev/tessel-no-such-port"), plainFile}) {
    SCOPED_TRACE(name);
    const testing::ProcessHoldings before = testing::HoldingsNow();
    ScopedPort port;
    TakeLinkNotice();
    EXPECT_EQ(ErrorOf([&] { OpenPort(port.rec, name, 9600); }), ConnectionErrorText());
    EXPECT_NE(TakeLinkNotice().find(name), std::string::npos);
    ClosePort(port.rec);
    EXPECT_FALSE(IsPortOpen(port.rec));
    EXPECT_TRUE(testing::HoldsAsBefore(before));
  }
}

// With 0 closed, the lowest free descriptor is 0, yet the port must still land at 3 or above. The
// child's exit code carries the result.
TEST(SerialLink, HandleStaysClearOfTheStandardStreams) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  PtyPair pty;
  EXPECT_EXIT(
      {
        ::close(0);  // the next descriptor the system hands out would be 0
        TPortRec port;
        OpenPort(port, pty.slaveName(), 9600);
        std::exit(port.ReadHandle >= 3 && port.WriteHandle == port.ReadHandle ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// COM numbers map to ttyS one lower. COM0, COM257, non-numeric and overflowing names are returned
// as given, and so are real device paths.
TEST(SerialLink, ConnectionNamesMapToDevicePaths) {
  struct Case {
    const char* name;
    const char* path;
  } cases[] = {
      {"COM1", "/dev/ttyS0"},
      {"COM2", "/dev/ttyS1"},
      {"COM10", "/dev/ttyS9"},
      {"/dev/ttyUSB0", "/dev/ttyUSB0"},
      {"/dev/pts/7", "/dev/pts/7"},
      {"COMX", "COMX"},
      {"COM0", "COM0"},
      {"COM257", "COM257"},
      {"COM99999999999", "COM99999999999"},
  };
  for (const Case& c : cases) EXPECT_EQ(SerialDevicePath(c.name), c.path) << c.name;
}

}  // namespace
}  // namespace tessel
