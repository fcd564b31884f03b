// The server on the socket USB device: stopping it sends nothing.

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>

#include "link/port.h"
#include "protocols/kermit_packet.h"
#include "protocols/kermit_server.h"
#include "support/ticks.h"
#include "testlib/recording_status_dialog.h"
#include "testlib/temp_dir.h"

namespace tessel::testing {
namespace {

// Listens on a Unix socket named UsbDeviceName inside a temporary directory that is exported as
// TESSEL_USB_ROOT. The port opened afterwards connects to it.
class UsbCalculator {
 public:
  UsbCalculator() {
    ::setenv("TESSEL_USB_ROOT", dir_.path().c_str(), 1);
    listener_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::string path = dir_ / UsbDeviceName;
    // The address is zeroed and at most sizeof sun_path - 1 bytes are copied, so the path always
    // ends in a zero byte.
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    EXPECT_EQ(::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(::listen(listener_, 4), 0);
  }
  ~UsbCalculator() {
    if (connection_ >= 0)
      ::close(connection_);
    ::close(listener_);
    ::unsetenv("TESSEL_USB_ROOT");
  }
  // The latest connection (the presence probe's come and go).
  void Accept() {
    // Takes every pending connection without waiting, closing the one before each time. Only the
    // last one accepted is kept; the loop returns once none is waiting.
    for (;;) {
      pollfd p{listener_, POLLIN, 0};
      if (::poll(&p, 1, 0) <= 0)
        return;
      if (connection_ >= 0)
        ::close(connection_);
      connection_ = ::accept(listener_, nullptr, nullptr);
    }
  }
  void Send(const ByteString& bytes) {
    ASSERT_EQ(::send(connection_, bytes.data(), bytes.size(), 0),
              static_cast<ssize_t>(bytes.size()));
  }
  // Collects whatever arrives within timeoutMs, polling in 10 ms slices. It stops early when the
  // peer closes or recv fails, and returns empty if nothing came.
  ByteString Receive(int timeoutMs) {
    ByteString got;
    uint32_t start = GetTickCount();
    // Unsigned subtraction gives the right elapsed time even when the tick count wraps.
    while (GetTickCount() - start < static_cast<uint32_t>(timeoutMs)) {
      pollfd p{connection_, POLLIN, 0};
      if (::poll(&p, 1, 10) <= 0)
        continue;
      char buf[256];
      ssize_t n = ::recv(connection_, buf, sizeof buf, 0);
      if (n <= 0)
        break;
      got.append(buf, static_cast<size_t>(n));
    }
    return got;
  }

 private:
  TempDir dir_;
  int listener_ = -1;
  int connection_ = -1;
};

// The server must answer an S with a Y carrying the same parameters. Stopping it must then take
// under 500 ms and put nothing on the socket in the 300 ms that follow.
TEST(KermitServerUsb, AnswersAndStopsSilently) {
  HeadlessUiBridge bridge;
  UsbCalculator calculator;
  TPortRec port;
  OpenPort(port, "RIRAR7+", 9600);
  ASSERT_TRUE(port.IsUsb);
  calculator.Accept();
  RecordingStatusDialog dialog;
  auto server = std::make_unique<TKermit>(dialog, port, bridge);
  calculator.Send(BuildPacket('S', 0, KermitSendInit));
  ByteString answer;
  // Each 10 ms slice is appended to answer, and the wait ends as soon as anything has arrived or
  // after 3 s.
  bridge.RunUntil([&] { return !(answer += calculator.Receive(10)).empty(); },
                  std::chrono::seconds(3));
  EXPECT_EQ(answer, BuildPacket('Y', 0, KermitSendInit));

  uint32_t start = GetTickCount();
  server->Stop();
  server.reset();
  EXPECT_LT(GetTickCount() - start, 500u);  // LinkAbort ends the USB wait at once
  EXPECT_EQ(calculator.Receive(300), "");
  ClosePort(port);
}

}  // namespace
}  // namespace tessel::testing
