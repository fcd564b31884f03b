// The calculator's end of the link: line speed, the socket USB device, faults.

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "sim/line.h"
#include "sim/line_backends.h"
#include "sim_test_util.h"
#include "testlib/pty_pair.h"
#include "testlib/temp_dir.h"

namespace tessel::testing {
namespace {

using sim::Clock;

// Wall time elapsed since t on sim::Clock, as seconds in a double.
double SecondsSince(Clock::time_point t) {
  return std::chrono::duration<double>(Clock::now() - t).count();
}

// Pacing is measured over seconds, so a late wake-up of a loaded machine
// stays a small share of the time the bytes take.
constexpr double kPaceTolerance = 0.03;  // of the expected time

// Both directions at once, each at 960 bytes/s: the line is full duplex, and
// the kit's bytes, written all at once as to a driver, arrive at line speed too.
TEST(SerialPacing, BothWaysAt960BytesASecond) {
  // At 9600 baud a byte takes ten bit times, start and stop bits included, so 2400 bytes take 2.5
  // s each way. A 3% tolerance allows 75 ms either side.
  auto line = sim::OpenLine(sim::LinkOptions::SerialPair(9600));
  KitEnd kit(line->PortName());
  const ByteString toKit = Noise(2400, 1), toCalc = Noise(2400, 2);  // 2.5 s each
  Clock::time_point start = Clock::now();
  // The calculator writes from its own thread while the kit writes all its bytes at once, so both
  // directions run together.
  std::thread writer([&] { line->Write(toKit); });
  kit.Write(toCalc);
  ByteString first, rest;
  double half = 0, tookIn = 0;
  // The calculator reads in two halves so the first 1200 bytes can be timed: paced evenly, they
  // are in at 1.25 s.
  std::thread reader([&] {
    first = line->Read(1200, 8000);
    half = SecondsSince(start);
    rest = line->Read(1200, 8000);
    tookIn = SecondsSince(start);
  });
  ByteString got = kit.Read(toKit.size(), 8000);
  double tookOut = SecondsSince(start);
  writer.join();
  reader.join();
  EXPECT_TRUE(SameBytes(got, toKit));
  EXPECT_TRUE(SameBytes(first + rest, toCalc));
  EXPECT_NEAR(tookOut, 2.5, 2.5 * kPaceTolerance);
  EXPECT_NEAR(half, 1.25, 2.5 * kPaceTolerance);  // evenly, not in a burst at the end
  EXPECT_NEAR(tookIn, 2.5, 2.5 * kPaceTolerance);
}

TEST(SerialPacing, FasterBaudIsFaster) {
  auto line = sim::OpenLine(sim::LinkOptions::SerialPair(115200));
  KitEnd kit(line->PortName());
  // 115200 baud gives 11520 bytes/s, so 23040 bytes need 2 s, within 60 ms.
  ByteString data = Noise(23040, 3);  // two seconds at 11520 bytes/s
  Clock::time_point start = Clock::now();
  std::thread writer([&] { line->Write(data); });
  ByteString got = kit.Read(data.size(), 8000);
  double took = SecondsSince(start);
  writer.join();
  EXPECT_TRUE(SameBytes(got, data));
  EXPECT_NEAR(took, 2.0, 2.0 * kPaceTolerance);
}

TEST(SerialFaults, StallHoldsTheLineThenGoesOn) {
  sim::LinkOptions o = sim::LinkOptions::SerialPair(0);
  // The line holds for 600 ms after the tenth byte. The check asks only 0.5 s because the clock
  // starts after the first read returns.
  o.faults.stallAfterBytes = 10;
  o.faults.stallMs = 600;
  auto line = sim::OpenLine(o);
  KitEnd kit(line->PortName());
  std::thread writer([&] { line->Write(ByteString(20, 'x')); });
  EXPECT_EQ(kit.Read(10, 2000).size(), 10u);
  Clock::time_point stalled = Clock::now();
  EXPECT_EQ(kit.Read(10, 3000).size(), 10u);
  EXPECT_GE(SecondsSince(stalled), 0.5);
  writer.join();
}

TEST(SerialFaults, UnplugAtEndsTheRoleAfterExactlyThatManyBytes) {
  sim::LinkOptions o = sim::LinkOptions::SerialPair(0);
  // Without replugAfterMs the unplug is final. The write throws LineClosed once ten bytes are out,
  // the kit sees exactly those ten, and later reads throw too.
  o.faults.unplugAfterBytes = 10;
  auto line = sim::OpenLine(o);
  KitEnd kit(line->PortName());
  EXPECT_THROW(line->Write(ByteString(20, 'x')), sim::LineClosed);
  EXPECT_EQ(kit.Read(20, 500).size(), 10u);
  EXPECT_THROW(line->Read(1, 100), sim::LineClosed);
}

TEST(SerialFaults, UnplugWithReplugDropsTheMiddleAndGoesOn) {
  sim::LinkOptions o = sim::LinkOptions::SerialPair(9600);
  o.faults.unplugAfterBytes = 10;
  // Unplugged after byte 10 and back 200 ms later. The 96 'b' bytes take 100 ms at 960 bytes/s and
  // fall in the gap. The 300 ms sleep outlasts it, so the 'c' bytes follow the 'a' bytes directly.
  o.faults.replugAfterMs = 200;
  auto line = sim::OpenLine(o);
  KitEnd kit(line->PortName());
  line->Write(ByteString(10, 'a'));
  line->Write(ByteString(96, 'b'));  // 100 ms on the line: lost while unplugged
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  line->Write(ByteString(5, 'c'));
  EXPECT_EQ(kit.Read(100, 1000), ByteString(10, 'a') + ByteString(5, 'c'));
}

TEST(SerialEnds, AnExistingPtyByNameOrByDescriptor) {
  PtyPair pty;  // the kit's end is the master here; the calculator takes the other
  // Runs once naming the slave device and once with a descriptor the test opened on it. Both ways
  // must report the slave's name as the port.
  for (bool byName : {true, false}) {
    int fd = byName ? -1 : ::open(pty.slaveName().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    sim::LinkOptions o =
        byName ? sim::LinkOptions::Tty(pty.slaveName(), 0) : sim::LinkOptions::OnFd(fd, 0);
    {
      // The inner block destroys the line before the test closes its own descriptor.
      auto line = sim::OpenLine(o);
      EXPECT_EQ(line->PortName(), pty.slaveName());
      line->Write("to kit");
      EXPECT_EQ(pty.Read(6, 2000), "to kit");
      pty.Write("to calc");
      EXPECT_EQ(line->Read(7, 2000), "to calc");
    }
    if (fd >= 0)
      ::close(fd);
  }
  // A device that cannot be opened must throw Error, and its text names the path.
  try {
    sim::OpenLine(sim::LinkOptions::Tty("/dev/no-such-tty"));
    FAIL() << "opened a missing device";
  } catch (const Error& e) {
    EXPECT_NE(std::string(e.what()).find("Cannot open /dev/no-such-tty"), std::string::npos);
  }
}

// One fault kind per case, at the given rate; name becomes the test's suffix.
struct FaultCase {
  const char* name;
  double corrupt, drop, dup;
};

class FaultStreams : public ::testing::TestWithParam<FaultCase> {};

// 100000 bytes are faulted twice with seed 42 and once with 43: equal seeds must give equal output
// and another seed different output. Each kind must strike within 10% of its rate, for example
// 5000 ± 500 bytes at 0.05.
TEST_P(FaultStreams, StrikeAtTheirRateAndRepeatWithTheSeed) {
  const FaultCase& c = GetParam();
  sim::Faults f;
  f.corrupt = c.corrupt;
  f.drop = c.drop;
  f.dup = c.dup;
  f.seed = 42;
  ByteString in = Noise(100000, 4);
  ByteString out = sim::FaultStream(f, 1).Apply(in);
  EXPECT_EQ(out, sim::FaultStream(f, 1).Apply(in)) << "same seed, same faults";
  f.seed = 43;
  EXPECT_NE(out, sim::FaultStream(f, 1).Apply(in)) << "another seed, other faults";
  double n = static_cast<double>(in.size());
  // Bytes lost, never negative thanks to min. In the Dup case this is 0 against a tolerance of 1.
  EXPECT_NEAR(static_cast<double>(in.size() - std::min(in.size(), out.size())), n * c.drop,
              n * c.drop * 0.1 + 1);
  if (c.dup > 0) {
    EXPECT_NEAR(static_cast<double>(out.size()) - n, n * c.dup, n * c.dup * 0.1);
  }
  if (c.corrupt > 0) {
    // Corruption alone keeps the length, so bytes compare position by position.
    ASSERT_EQ(out.size(), in.size());
    int changed = 0;
    for (size_t i = 0; i < in.size(); ++i) {
      unsigned diff = static_cast<unsigned char>(in[i] ^ out[i]);
      if (diff == 0)
        continue;
      ++changed;
      // A nonzero diff has exactly one bit set when diff & (diff-1) is zero: 0x10 passes, while
      // 0x12 leaves 0x10 and fails.
      EXPECT_EQ(diff & (diff - 1), 0u) << "one bit flipped at " << i;
    }
    EXPECT_NEAR(changed, n * c.corrupt, n * c.corrupt * 0.1);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, FaultStreams,
                         ::testing::Values(FaultCase{"Corrupt", 0.05, 0, 0},
                                           FaultCase{"Drop", 0, 0.05, 0},
                                           FaultCase{"Dup", 0, 0, 0.05}),
                         [](const auto& info) { return std::string(info.param.name); });

// The kit's side of the socket device.
int Connect(const std::string& path) {
  // Returns -1 when nobody listens. The 200 ms receive time-out lets ReadSocket check its deadline
  // between recv calls, and a longer path is cut to fit sun_path.
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  std::snprintf(a.sun_path, sizeof a.sun_path, "%s", path.c_str());
  if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    ::close(fd);
    return -1;
  }
  timeval tv{0, 200000};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  return fd;
}

// Reads up to n bytes until the deadline. recv returning 0 means the calculator closed the
// connection and ends the loop early, while -1 from the receive time-out just loops again.
ByteString ReadSocket(int fd, size_t n, int timeoutMs) {
  ByteString got;
  auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  while (got.size() < n && Clock::now() < deadline) {
    char buf[4096];
    ssize_t k = ::recv(fd, buf, std::min(sizeof buf, n - got.size()), 0);
    if (k > 0)
      got.append(buf, static_cast<size_t>(k));
    if (k == 0)
      break;
  }
  return got;
}

TEST(UsbSocket, WritesGoOutInPiecesOfAtMost64Bytes) {
  TempDir dir;
  auto line = sim::OpenLine(sim::LinkOptions::Usb(dir.path().string()));
  // If Usb options gave another line type, the reference dynamic_cast throws std::bad_cast and
  // fails the test.
  auto& usb = dynamic_cast<sim::UsbLine&>(*line);
  EXPECT_EQ(line->PortName(), dir / "Rirar7+");
  int kit = Connect(line->PortName());
  ASSERT_GE(kit, 0);
  ByteString data = Noise(1000, 5);
  line->Write(data);
  EXPECT_TRUE(SameBytes(ReadSocket(kit, 1000, 3000), data));
  // 1000 bytes at no more than 64 per send make 15 full pieces and one of 40.
  EXPECT_EQ(usb.SendCalls(), 16);  // 15 x 64 + 40
  EXPECT_LE(usb.LargestSend(), 64u);
  ::close(kit);
}

TEST(UsbSocket, ToleratesPresenceProbesAndServesTheNextConnection) {
  TempDir dir;
  auto line = sim::OpenLine(sim::LinkOptions::Usb(dir.path().string()));
  for (int i = 0; i < 3; ++i) {  // the kit's probe: connect, close at once
    int probe = Connect(line->PortName());
    ASSERT_GE(probe, 0);
    ::close(probe);
  }
  // The pause lets the calculator see each probe close before the real connection comes.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  int kit = Connect(line->PortName());
  ASSERT_GE(kit, 0);
  line->Write("hello");  // waits for the kit's connection, whatever came before
  EXPECT_EQ(ReadSocket(kit, 5, 2000), "hello");
  ASSERT_EQ(::send(kit, "abc", 3, 0), 3);
  EXPECT_EQ(line->Read(3, 2000), "abc");
  ::close(kit);
  // The kit closes the link and opens it again: the exchange goes on.
  int again = Connect(line->PortName());
  ASSERT_GE(again, 0);
  line->Write("more");
  EXPECT_EQ(ReadSocket(again, 4, 2000), "more");
  ::close(again);
}

TEST(UsbSocket, WriteBeforeTheKitConnectsWaitsForIt) {
  TempDir dir;
  auto line = sim::OpenLine(sim::LinkOptions::Usb(dir.path().string()));
  // The write starts 300 ms before anyone connects, so it must block and then deliver once the kit
  // arrives.
  std::thread writer([&] { line->Write("early"); });
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  int kit = Connect(line->PortName());
  ASSERT_GE(kit, 0);
  EXPECT_EQ(ReadSocket(kit, 5, 2000), "early");
  writer.join();
  ::close(kit);
}

TEST(UsbSocket, UnplugRemovesTheDeviceAndReplugBringsItBack) {
  TempDir dir;
  auto line = sim::OpenLine(sim::LinkOptions::Usb(dir.path().string()));
  int kit = Connect(line->PortName());
  ASSERT_GE(kit, 0);
  line->Write("x");
  ASSERT_EQ(ReadSocket(kit, 1, 2000), "x");
  // Unplug removes the socket file, ends the kit's open connection so ReadSocket gets nothing, and
  // refuses new connections. Replug makes the file again.
  line->Unplug();
  EXPECT_FALSE(std::filesystem::exists(line->PortName()));
  EXPECT_EQ(ReadSocket(kit, 1, 1000), "");  // the connection ended
  EXPECT_LT(Connect(line->PortName()), 0);
  ::close(kit);
  line->Replug();
  EXPECT_TRUE(std::filesystem::exists(line->PortName()));
  int back = Connect(line->PortName());
  ASSERT_GE(back, 0);
  line->Write("y");
  EXPECT_EQ(ReadSocket(back, 1, 2000), "y");
  ::close(back);
}

TEST(UsbSocket, UnplugMidTransferCutsTheKitOffAndFailsTheRole) {
  TempDir dir;
  sim::LinkOptions o = sim::LinkOptions::Usb(dir.path().string());
  // The screen dump is 1090 bytes. Unplugging after 500 lets exactly 500 reach the kit, fails the
  // role with that count in its summary, and leaves no socket file.
  o.faults.unplugAfterBytes = 500;
  sim::VirtualCalculator calc(o, FastTiming());
  calc.Start({sim::Action::Screen("pattern")});
  int kit = Connect(calc.PortName());
  ASSERT_GE(kit, 0);
  EXPECT_EQ(ReadSocket(kit, 1090, 3000).size(), 500u);
  ::close(kit);
  ASSERT_TRUE(calc.WaitFor(3000));
  sim::Result r = calc.result();
  EXPECT_FALSE(r.success);
  EXPECT_NE(r.summary.find("unplugged after 500 bytes"), std::string::npos) << r.summary;
  EXPECT_FALSE(std::filesystem::exists(dir / "Rirar7+"));
}

TEST(UsbSocket, RefusesASecondCalculatorAndExplainsAMissingFolder) {
  TempDir dir;
  auto line = sim::OpenLine(sim::LinkOptions::Usb(dir.path().string()));
  // A second USB line on the same folder must be refused while the first is open.
  try {
    sim::OpenLine(sim::LinkOptions::Usb(dir.path().string()));
    FAIL() << "a second calculator was plugged in";
  } catch (const Error& e) {
    EXPECT_NE(std::string(e.what()).find("already plugged in"), std::string::npos) << e.what();
  }
  // TESSEL_USB_ROOT is cleared so Usb() has no folder, then restored afterwards; if it was unset
  // before, it stays unset.
  const char* old = std::getenv("TESSEL_USB_ROOT");
  std::string saved = old ? old : "";
  ::unsetenv("TESSEL_USB_ROOT");
  try {
    sim::OpenLine(sim::LinkOptions::Usb());
    FAIL() << "opened without a folder";
  } catch (const Error& e) {
    EXPECT_NE(std::string(e.what()).find("TESSEL_USB_ROOT"), std::string::npos) << e.what();
  }
  if (old)
    ::setenv("TESSEL_USB_ROOT", saved.c_str(), 1);
}

TEST(UsbSocket, ReplacesASocketLeftByAKilledCalculator) {
  TempDir dir;
  // bind creates the socket file, and closing without listen leaves a file nobody answers.
  // OpenLine must still come up and accept the kit.
  int stale = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  std::snprintf(a.sun_path, sizeof a.sun_path, "%s", (dir / "Rirar7+").c_str());
  ASSERT_EQ(::bind(stale, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  ::close(stale);  // the file stays, nobody listens
  auto line = sim::OpenLine(sim::LinkOptions::Usb(dir.path().string()));
  int kit = Connect(line->PortName());
  EXPECT_GE(kit, 0);
  ::close(kit);
}

}  // namespace
}  // namespace tessel::testing
