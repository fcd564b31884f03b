// The calculator's USB device as its Windows driver presents it, played by
// named pipes that this test serves: the presence probe, reads of at most 64
// bytes, whole writes, and a calculator unplugged while the link waits.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <string>
#include <thread>

#include "link/port.h"
#include "link/usb_device.h"
#include "support/ticks.h"
#include "support/wide_text.h"

namespace tessel {
namespace {

// The driver stand-in: the device and its two pipes, under a prefix of this
// process's own.
class DriverStandIn {
 public:
  DriverStandIn() {
    prefix_ = "\\\\.\\pipe\\tessel-test-" + std::to_string(::GetCurrentProcessId()) + "\\";
    _putenv_s("TESSEL_USB_DEVICE_PREFIX", prefix_.c_str());
  }
  ~DriverStandIn() {
    Unplug();
    _putenv_s("TESSEL_USB_DEVICE_PREFIX", "");
  }

  void PlugIn() {
    device_ = Serve("RIRAR7+", PIPE_ACCESS_DUPLEX);
    toKit_ = Serve("RIRAR7+\\PIPE0", PIPE_ACCESS_OUTBOUND);
    fromKit_ = Serve("RIRAR7+\\PIPE1", PIPE_ACCESS_INBOUND);
  }
  void Unplug() {
    for (HANDLE* pipe : {&device_, &toKit_, &fromKit_}) {
      if (*pipe != INVALID_HANDLE_VALUE) {
        ::DisconnectNamedPipe(*pipe);
        ::CloseHandle(*pipe);
        *pipe = INVALID_HANDLE_VALUE;
      }
    }
  }
  // What the calculator sends, in one write.
  void Send(const ByteString& bytes) {
    DWORD n = 0;
    ASSERT_TRUE(::WriteFile(toKit_, bytes.data(), static_cast<DWORD>(bytes.size()), &n, nullptr));
    ASSERT_EQ(n, bytes.size());
  }
  ByteString Receive(size_t size) {
    ByteString got;
    while (got.size() < size) {
      char buf[4096];
      DWORD n = 0;
      if (!::ReadFile(fromKit_, buf, sizeof buf, &n, nullptr) || n == 0)
        break;
      got.append(buf, n);
    }
    return got;
  }

 private:
  HANDLE Serve(const std::string& name, DWORD direction) {
    HANDLE pipe = ::CreateNamedPipeW(Wide(prefix_ + name).c_str(), direction,
                                     PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT, 1, 1 << 16,
                                     1 << 16, 0, nullptr);
    EXPECT_NE(pipe, INVALID_HANDLE_VALUE) << name;
    return pipe;
  }

  std::string prefix_;
  HANDLE device_ = INVALID_HANDLE_VALUE, toKit_ = INVALID_HANDLE_VALUE,
         fromKit_ = INVALID_HANDLE_VALUE;
};

class UsbWin32 : public ::testing::Test {
 protected:
  void TearDown() override { ClosePort(port); }

  DriverStandIn driver;
  TPortRec port;
};

TEST_F(UsbWin32, ThePresenceProbeFollowsTheDevice) {
  EXPECT_FALSE(UsbDevicePresent("RIRAR7+"));
  driver.PlugIn();
  EXPECT_TRUE(UsbDevicePresent("RIRAR7+"));
  driver.Unplug();
  EXPECT_FALSE(UsbDevicePresent("RIRAR7+"));
}

TEST_F(UsbWin32, ReadsComeInChunksOfAtMost64Bytes) {
  driver.PlugIn();
  std::string notice;
  auto pipes = MakeUsbDevice()->Open(notice);
  ASSERT_TRUE(pipes) << notice;
  ByteString sent;
  for (int i = 0; i < 200; ++i) sent += static_cast<char>(i);
  driver.Send(sent);
  ByteString got;
  while (got.size() < sent.size()) {
    uint8_t buf[256];
    const int n = pipes->Read(buf, sizeof buf, 1000);
    ASSERT_GT(n, 0);
    EXPECT_LE(n, 64);
    got.append(reinterpret_cast<char*>(buf), static_cast<size_t>(n));
  }
  EXPECT_EQ(got, sent);
  // A caller that wants fewer gets the rest of the chunk next time.
  driver.Send("abcdef");
  uint8_t two[2];
  EXPECT_EQ(pipes->Read(two, 2, 1000), 2);
  uint8_t rest[64];
  EXPECT_EQ(pipes->Read(rest, sizeof rest, 1000), 4);
  // Nothing sent: the read waits its time and brings nothing.
  const uint32_t start = GetTickCount();
  EXPECT_EQ(pipes->Read(rest, sizeof rest, 200), 0);
  EXPECT_GE(GetTickCount() - start, 180u);
}

TEST_F(UsbWin32, TheLinkReadsAndWritesWhole) {
  driver.PlugIn();
  OpenPort(port, "RIRAR7+", 9600);
  EXPECT_TRUE(port.IsUsb);
  ByteString block;
  for (int i = 0; i < 5000; ++i) block += static_cast<char>(i * 13);
  auto received = std::async(std::launch::async, [&] { return driver.Receive(block.size()); });
  WritePort(port, block);
  EXPECT_EQ(received.get(), block);

  driver.Send(block.substr(0, 300));
  ByteString buf(300, '\0');
  EXPECT_EQ(ReadPort(port, buf, 1000), 300);
  EXPECT_EQ(buf, block.substr(0, 300));
}

TEST_F(UsbWin32, AnUnpluggedCalculatorEndsTheLinkAndClosingIsPrompt) {
  driver.PlugIn();
  OpenPort(port, "RIRAR7+", 9600);
  ByteString buf(1, '\0');
  EXPECT_EQ(ReadPort(port, buf, 300), 0);  // the reader now waits on the pipe
  driver.Unplug();
  EXPECT_EQ(ReadPort(port, buf, 300), 0);
  EXPECT_THROW(WritePort(port, "after"), Error);
  const uint32_t start = GetTickCount();
  ClosePort(port);
  EXPECT_LT(GetTickCount() - start, 500u);
  EXPECT_FALSE(IsPortOpen(port));
}

TEST_F(UsbWin32, ANameThatIsNotThereFailsToOpen) {
  EXPECT_THROW(OpenPort(port, "RIRAR7+", 9600), Error);
  ClosePort(port);
}

}  // namespace
}  // namespace tessel
