// The serial link on Windows, through Wine's COM ports onto a virtual cable:
// time-outs, partial reads, the drain, a stop request and a missing port.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "link/link_notice.h"
#include "link/port.h"
#include "support/ticks.h"
#include "windows_env.h"

namespace tessel {
namespace {

class SerialWin32 : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skips the test when no cable is set up; kit and peer are the two ends of it.
    TESSEL_NEEDS_CABLE();
    OpenPort(kit, testing::TestComPort("TESSEL_TEST_COM_A"), 9600);
    OpenPort(peer, testing::TestComPort("TESSEL_TEST_COM_B"), 9600);
  }
  void TearDown() override {
    ClosePort(kit);
    ClosePort(peer);
  }
  // Milliseconds a read took, and what it brought.
  uint32_t TimedRead(ByteString& buf, int& got) {
    // The 1000 passed here does not bound the read: the port's time-outs do, which is why the long
    // case can take about 3 s.
    const uint32_t start = GetTickCount();
    got = ReadPort(kit, buf, 1000);
    return GetTickCount() - start;
  }

  TPortRec kit, peer;
};

TEST_F(SerialWin32, APartialReadReturnsWhatCameAndZeroFillsTheRest) {
  SetShortTimeouts(kit);
  WritePort(peer, "abcd");
  // The pause lets the four bytes reach the kit's input before the read starts.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the cable carries them
  ByteString buf(6, 'x');
  int got = 0;
  const uint32_t took = TimedRead(buf, got);
  EXPECT_EQ(got, 4);
  // Two of the six 'x' bytes turn into zeros because only four bytes came in.
  EXPECT_EQ(buf, ByteString("abcd\0\0", 6));
  EXPECT_GE(took, 90u);  // the short time-out: 100 ms and 1 ms a byte
  EXPECT_LT(took, 600u);
}

TEST_F(SerialWin32, TheReadTimeOutsAreTheDevicesAndAFullReadReturnsAtOnce) {
  struct Case {
    const char* name;
    void (*set)(TPortRec&);
    uint32_t least, most;
  } cases[] = {
      {"short", SetShortTimeouts, 90, 700},
      {"long", SetLongTimeouts, 2950, 3800},
  };
  // Nothing is sent, so each read must come back empty after about the time its time-out setting
  // gives.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.set(kit);
    ByteString buf(1, '\0');
    int got = -1;
    const uint32_t took = TimedRead(buf, got);
    EXPECT_EQ(got, 0);
    EXPECT_GE(took, c.least);
    EXPECT_LT(took, c.most);
  }
  SetLongTimeouts(kit);
  WritePort(peer, "0123456789");
  ByteString buf(10, '\0');
  int got = 0;
  // With ten bytes waiting, a 10-byte read fills up and returns at once, well before the long
  // time-out.
  EXPECT_LT(TimedRead(buf, got), 1000u);
  EXPECT_EQ(buf, "0123456789");
}

TEST_F(SerialWin32, AStopRequestEndsALongReadSoon) {
  SetLongTimeouts(kit);
  // After 300 ms another thread sets LinkAbort; the read, which would otherwise wait out the long
  // time-out, must end within 1200 ms.
  auto stop = std::async(std::launch::async, [] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    LinkAbort = true;
  });
  ByteString buf(1, '\0');
  int got = -1;
  const uint32_t took = TimedRead(buf, got);
  // Waiting for the stopping thread before the checks ensures it has finished.
  stop.get();
  EXPECT_EQ(got, 0);
  EXPECT_LT(took, 1200u);
}

TEST_F(SerialWin32, ClearInputDropsWhatWasWaitingAndTheLinkGoesOn) {
  WritePort(peer, ByteString(500, 'j'));
  // The 100 ms give the 500 bytes time to arrive, so ClearInput has something to drop.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ClearInput(kit);
  SetShortTimeouts(kit);
  ByteString buf(1, '\0');
  int got = -1;
  TimedRead(buf, got);
  EXPECT_EQ(got, 0);
  WritePort(peer, "k");
  // The link still works: the next byte sent comes through.
  TimedRead(buf, got);
  EXPECT_EQ(buf, "k");
}

TEST_F(SerialWin32, AWriteGoesOutWhole) {
  ByteString sent;
  for (int i = 0; i < 3000; ++i) sent += static_cast<char>(i * 7);
  // The reader starts before the write so the peer drains the cable while the kit writes. A read
  // of 0 ends the loop, so a stall gives a short result instead of a hang.
  auto reader = std::async(std::launch::async, [this, size = sent.size()] {
    SetLongTimeouts(peer);
    ByteString got;
    while (got.size() < size) {
      ByteString buf(size - got.size(), '\0');
      const int n = ReadPort(peer, buf, 1000);
      if (n == 0)
        break;
      got += buf.substr(0, static_cast<size_t>(n));
    }
    return got;
  });
  WritePort(kit, sent);
  EXPECT_EQ(reader.get(), sent);
}

TEST(SerialWin32Names, ComNamesMapToTheirDevicesAndAMissingPortSaysSo) {
  // Plain COM names get the device prefix; a name that already has it is left as it is.
  EXPECT_EQ(SerialDevicePath("COM1"), "\\\\.\\COM1");
  EXPECT_EQ(SerialDevicePath("COM12"), "\\\\.\\COM12");
  EXPECT_EQ(SerialDevicePath("\\\\.\\COM3"), "\\\\.\\COM3");
  TPortRec port;
  EXPECT_THROW(OpenPort(port, "COM199", 9600), Error);
  EXPECT_NE(TakeLinkNotice().find("COM199 does not exist"), std::string::npos);
  // Closing a port whose open failed still leaves it closed.
  ClosePort(port);
  EXPECT_FALSE(IsPortOpen(port));
}

TEST(SerialWin32Names, TheLongFormOfTheNameOpensThePortToo) {
  TESSEL_NEEDS_CABLE();
  TPortRec port;
  OpenPort(port, "\\\\.\\" + testing::TestComPort("TESSEL_TEST_COM_A"), 9600);
  EXPECT_TRUE(IsPortOpen(port));
  ClosePort(port);
}

}  // namespace
}  // namespace tessel
