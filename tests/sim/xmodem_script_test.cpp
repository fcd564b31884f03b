// The calculator's XModem against a scripted PC: the USB start byte, NAK,
// CAN, and the CRC trailer that only the kit asks for with "D".

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "sim/virtual_calculator.h"
#include "sim_test_util.h"
#include "support/crc16.h"
#include "testlib/temp_dir.h"

namespace tessel::testing {
namespace {

// XModem control bytes the scripted kit sends and expects.
constexpr char SOH = 0x01, EOT = 0x04, ACK = 0x06, NAK = 0x15, CAN = 0x18;

// Tighter than FastTiming so that repeated start bytes and give-ups happen inside the tests' one-
// and two-second reads.
sim::Timing Quick() {
  sim::Timing t = FastTiming();
  t.startWaitMs = 5000;
  t.xmodemReplyMs = 1000;
  t.startByteEveryMs = 300;
  t.maxRetries = 4;
  return t;
}

// Builds one 128-byte block as the kit would send it: SOH, the block number mod 256 and its
// complement, the data padded with 0x1A, then a two-byte CRC high byte first or a one-byte sum;
// block 300 gives 44 and 211, and the block is 132 bytes with the sum, 133 with the CRC.
ByteString Block(int number, ByteString data, bool crc) {
  data.resize(128, '\x1A');
  ByteString b;
  b += SOH;
  b += static_cast<char>(number & 0xFF);
  b += static_cast<char>(255 - (number & 0xFF));
  b += data;
  if (crc) {
    uint16_t c = Crc16Kermit(data);
    b += static_cast<char>(c >> 8);
    b += static_cast<char>(c & 0xFF);
  } else {
    unsigned s = 0;
    // The sum runs over the padded data, so the 0x1A fill counts too.
    for (unsigned char ch : data) s += ch;
    b += static_cast<char>(s & 0xFF);
  }
  return b;
}

// The kit's connection to the socket USB device.
class UsbKit {
 public:
  explicit UsbKit(const std::string& path) {
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::snprintf(a.sun_path, sizeof a.sun_path, "%s", path.c_str());
    if (::connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0)
      throw Error("connect");
    // Each recv gives up after 100 ms, which is the step Read counts its time-out in.
    timeval tv{0, 100000};
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  }
  ~UsbKit() { ::close(fd_); }
  // MSG_NOSIGNAL keeps a closed socket from raising SIGPIPE in the test; the result is not
  // checked.
  void Write(const ByteString& b) { ::send(fd_, b.data(), b.size(), MSG_NOSIGNAL); }
  ByteString Read(size_t n, int timeoutMs) {
    ByteString got;
    // Time is counted in 100 ms steps per recv, not by clock, so timeoutMs 2000 allows at most 20
    // recv calls even when some return early.
    for (int waited = 0; got.size() < n && waited < timeoutMs; waited += 100) {
      char buf[2048];
      ssize_t k = ::recv(fd_, buf, std::min(sizeof buf, n - got.size()), 0);
      if (k > 0)
        got.append(buf, static_cast<size_t>(k));
    }
    return got;
  }

 private:
  int fd_ = -1;
};

TEST(XmodemScript, PakettOverUsbStartsOnNakAndResendsANakedBlock) {
  TempDir dir;
  ByteString data = Noise(200, 8);
  WriteFile(dir / "P", data);
  sim::VirtualCalculator calc(sim::LinkOptions::Usb(dir.path().string()), Quick());
  calc.Start({sim::Action::SendPakett(dir / "P")});
  UsbKit kit(calc.PortName());
  // Nothing may arrive before the kit's NAK start byte.
  EXPECT_EQ(kit.Read(1, 300), "") << "the sender waits for the start byte";
  kit.Write(ByteString(1, NAK));
  EXPECT_EQ(kit.Read(132, 2000), Block(1, data.substr(0, 128), false));
  // A NAK for block 1 must bring back the identical block.
  kit.Write(ByteString(1, NAK));
  EXPECT_EQ(kit.Read(132, 2000), Block(1, data.substr(0, 128), false));
  kit.Write(ByteString(1, ACK));
  // The last 72 of the 200 bytes go out as block 2 padded to 128.
  EXPECT_EQ(kit.Read(132, 2000), Block(2, data.substr(128), false));  // filled with 0x1A
  kit.Write(ByteString(1, ACK));
  EXPECT_EQ(kit.Read(1, 2000), ByteString(1, EOT));
  kit.Write(ByteString(1, ACK));
  ASSERT_TRUE(calc.WaitFor(3000));
  EXPECT_TRUE(calc.result().success) << calc.result().summary;
}

TEST(XmodemScript, PakettOnSerialStartsOnDAndStopsOnCan) {
  TempDir dir;
  WriteFile(dir / "P", Noise(1000, 9));
  sim::VirtualCalculator calc(sim::LinkOptions::SerialPair(0), Quick());
  // The pty end is opened before Start so that no byte the calculator sends is missed.
  KitEnd kit(calc.PortName());
  calc.Start({sim::Action::SendPakett(dir / "P")});
  kit.Write("D");
  // 132 bytes is one checksum block, though "D" asked for the kit's start.
  EXPECT_EQ(kit.Read(132, 2000).size(), 132u);
  kit.Write(ByteString(4, CAN) + ByteString(1, ACK));  // the kit's cancel
  ASSERT_TRUE(calc.WaitFor(3000));
  sim::Result r = calc.result();
  EXPECT_FALSE(r.success);
  EXPECT_NE(r.summary.find("the PC cancelled"), std::string::npos) << r.summary;
}

TEST(XmodemScript, RequestFileWithCrcChecksBlocksAndAcksRepeats) {
  TempDir dir;
  sim::VirtualCalculator calc(sim::LinkOptions::SerialPair(0), Quick());
  KitEnd kit(calc.PortName());
  calc.Start({sim::Action::RequestFile(true, dir / "got.bin")});
  // The start byte comes again while the PC's user picks the file.
  EXPECT_EQ(kit.Read(2, 1500), "DD");
  ByteString a = Noise(128, 1), b = ByteString("tail");
  kit.Write(Block(1, a, true));
  EXPECT_EQ(kit.Read(1, 1000), ByteString(1, ACK));
  // The repeated block 1 is acknowledged but not stored twice: the saved file below holds a only
  // once.
  kit.Write(Block(1, a, true));  // a repeat: its ACK was lost
  EXPECT_EQ(kit.Read(1, 1000), ByteString(1, ACK));
  ByteString bad = Block(2, b, true);
  // Flipping a bit in the CRC's low byte must bring NAK, and the clean resend an ACK.
  bad.back() ^= 0x20;
  kit.Write(bad);
  EXPECT_EQ(kit.Read(1, 1000), ByteString(1, NAK));
  kit.Write(Block(2, b, true));
  EXPECT_EQ(kit.Read(1, 1000), ByteString(1, ACK));
  kit.Write(ByteString(1, EOT));
  EXPECT_EQ(kit.Read(1, 1000), ByteString(1, ACK));
  ASSERT_TRUE(calc.WaitFor(3000));
  sim::Result r = calc.result();
  EXPECT_TRUE(r.success) << r.summary;
  ByteString want = a + b;
  // "tail" is padded to a full block, so the saved file is 256 bytes.
  want.resize(256, '\x1A');
  EXPECT_TRUE(SameBytes(ReadFile(dir / "got.bin"), want));
  EXPECT_NE(r.summary.find("(CRC)"), std::string::npos) << r.summary;
}

TEST(XmodemScript, RequestFileDeclinedByThePc) {
  sim::VirtualCalculator calc(sim::LinkOptions::SerialPair(0), Quick());
  KitEnd kit(calc.PortName());
  calc.Start({sim::Action::RequestFile(false)});
  // Without CRC the start byte is NAK.
  EXPECT_EQ(kit.Read(1, 1000), ByteString(1, NAK));
  kit.Write(ByteString(1, CAN));  // the user closed the file dialog
  ASSERT_TRUE(calc.WaitFor(3000));
  EXPECT_FALSE(calc.result().success);
  EXPECT_NE(calc.result().summary.find("no file was chosen"), std::string::npos);
}

TEST(XmodemScript, EmptyFileIsJustEot) {
  sim::VirtualCalculator calc(sim::LinkOptions::SerialPair(0), Quick());
  KitEnd kit(calc.PortName());
  calc.Start({sim::Action::RequestFile(false)});
  EXPECT_EQ(kit.Read(1, 1000), ByteString(1, NAK));
  // EOT as the first reply means a file of no blocks, which counts as success.
  kit.Write(ByteString(1, EOT));
  EXPECT_EQ(kit.Read(1, 1000), ByteString(1, ACK));
  ASSERT_TRUE(calc.WaitFor(3000));
  EXPECT_TRUE(calc.result().success);
  EXPECT_TRUE(calc.result().data.empty());
}

}  // namespace
}  // namespace tessel::testing
