// The tessel-sim command as other tests and users run it, and the cable.

#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <thread>

#include "peer_process.h"
#include "sim/cable.h"
#include "sim/screen_dump.h"
#include "sim_test_util.h"
#include "support/version.h"
#include "testlib/pty_pair.h"
#include "testlib/temp_dir.h"

namespace tessel::testing {
namespace {

const std::string kSim = TESSEL_SIM_EXE;

// Waits until the log holds `count` lines "PORT x" (or "USB x"); returns the x's.
std::vector<std::string> Ports(const PeerProcess& p, size_t count,
                               const std::string& word = "PORT") {
  for (int i = 0; i < 250; ++i) {
    std::istringstream log(p.Log());
    std::vector<std::string> found;
    for (std::string line; std::getline(log, line);)
      if (line.rfind(word + " ", 0) == 0)
        found.push_back(line.substr(word.size() + 1));
    if (found.size() >= count)
      return found;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return {};
}

TEST(CommandLine, ExitStatusTwoForBadUsageAndZeroForHelp) {
  TempDir dir;
  const std::string tooLong(78, 'x');  // one more than a packet's data field
  struct Case {
    std::string args;
    int status;
    std::string says;
  } cases[] = {{"--help", 0, "send-pakett"},
               {"--version", 0, std::string("tessel-sim ") + kVersion},
               {"send --help", 0, "FILE"},
               {"request-file --help", 0, "--crc"},
               {"frobnicate", 2, ""},
               {"send", 2, "FILE"},
               {"send /no/such/file", 2, "/no/such/file"},
               {"--baud -5 screen", 2, "--baud"},
               {"screen --baud -5", 2, "not in range"},  // link options after the action too
               {"screen --usb --serial-pair", 2, "excludes"},
               {"--usb --serial-pair screen", 2, "excludes"},
               {"screen --then", 2, ""},
               {"cable --then screen", 2, "cable"},
               {"error " + tooLong, 2, "does not fit in one packet"},
               {"message " + tooLong, 2, "does not fit in one packet"}};
  for (const Case& c : cases) {
    PeerProcess p(kSim + " " + c.args, dir.path().string());
    EXPECT_EQ(p.Wait(5000), c.status) << c.args << "\n" << p.Log();
    EXPECT_NE(p.Log().find(c.says), std::string::npos) << c.args << "\n" << p.Log();
  }
}

// The kit's side of the calculator's XModem file request, sent blind: each
// block goes whether or not the last one was acknowledged, so what the faults
// did in each direction shows in what the kit heard and what the calculator
// says it got.
struct BlindSend {
  ByteString heard;       // every byte the calculator sent back
  long longestReply = 0;  // ms the kit waited for its slowest block reply
};

BlindSend SendBlocksBlind(KitEnd& kit, const ByteString& data, int replyWaitMs) {
  // The calculator may have ended already: a write to its gone end is lost.
  auto write = [&](const ByteString& bytes) {
    try {
      kit.Write(bytes);
    } catch (const Error&) {
    }
  };
  BlindSend run;
  run.heard = kit.Read(1, replyWaitMs);  // the start byte
  for (size_t at = 0, number = 1; at < data.size(); at += 128, ++number) {
    ByteString block = {'\x01', static_cast<char>(number), static_cast<char>(255 - number)};
    block += data.substr(at, 128);
    unsigned sum = 0;
    for (size_t i = 3; i < block.size(); ++i) sum += static_cast<unsigned char>(block[i]);
    block += static_cast<char>(sum & 0xFF);
    auto sent = std::chrono::steady_clock::now();
    write(block);
    ByteString reply = kit.Read(1, replyWaitMs);
    const long waited = static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                              std::chrono::steady_clock::now() - sent)
                                              .count());
    if (!reply.empty())
      run.longestReply = std::max(run.longestReply, waited);
    run.heard += reply;
  }
  write("\x04");  // EOT
  return run;
}

// The link options as tessel-sim maps them, on its own pty pair: the kit
// reads the PORT line, opens that end and sends three blocks blind.
TEST(CommandLine, FaultOptionsStrikeAsAsked) {
  TempDir dir;
  const ByteString data = Noise(384, 4);
  const char kNak = '\x15', kAck = '\x06';
  const std::string seed5 = "--wait 5 --corrupt 1 --fault-direction to-pc --seed 5";
  const std::string seed6 = "--wait 5 --corrupt 1 --fault-direction to-pc --seed 6";
  const std::string got = "request-file: received 384 bytes in 3 blocks";
  struct Case {
    std::string options;
    int replyWaitMs;
    bool hearsStartByte;
    int acks;
    int bytesHeard;  // -1: not checked
    long slowestReplyAtLeastMs;
    int status;
    std::string says;
  } cases[] = {
      {"--wait 5", 3000, true, 3, 4, 0, 0, got},
      {"--wait 5 --unplug-at 3", 1000, true, 2, 3, 0, 1,
       "request-file failed: the cable was unplugged after 3 bytes, as asked"},
      {"--wait 5 --stall-at 1 --stall 600", 3000, true, 3, 4, 500, 0, got},
      // Nothing reaches the kit, yet the calculator gets every block.
      {"--wait 5 --drop 1 --fault-direction to-pc", 300, false, 0, 0, 0, 0, got},
      // The kit hears the request, the calculator never a block.
      {"--wait 1 --drop 1 --fault-direction from-pc", 300, true, 0, -1, 0, 1,
       "request-file failed: the PC sent no file within"},
      // Every byte to the kit has a bit flipped; the blocks arrive whole.
      {seed5, 3000, false, 0, 4, 0, 0, got},
      {seed5, 3000, false, 0, 4, 0, 0, got},
      {seed6, 3000, false, 0, 4, 0, 0, got},
  };
  std::map<std::string, std::vector<ByteString>> heard;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    PeerProcess sim(kSim + " --serial-pair --baud 0 " + c.options + " request-file",
                    dir.path().string());
    std::vector<std::string> port = Ports(sim, 1);
    ASSERT_EQ(port.size(), 1u) << sim.Log();
    ASSERT_EQ(port[0].rfind("/dev/pts/", 0), 0u) << port[0];
    KitEnd kit(port[0]);
    BlindSend run = SendBlocksBlind(kit, data, c.replyWaitMs);
    EXPECT_EQ(sim.Wait(5000), c.status) << sim.Log();
    EXPECT_NE(sim.Log().find(c.says), std::string::npos) << sim.Log();
    EXPECT_EQ(!run.heard.empty() && run.heard[0] == kNak, c.hearsStartByte);
    EXPECT_EQ(std::count(run.heard.begin(), run.heard.end(), kAck), c.acks);
    if (c.bytesHeard >= 0) {
      EXPECT_EQ(run.heard.size(), static_cast<size_t>(c.bytesHeard));
    }
    EXPECT_GE(run.longestReply, c.slowestReplyAtLeastMs);
    heard[c.options].push_back(run.heard);
  }
  // The same seed damages a run the same way; another seed does not.
  EXPECT_EQ(heard[seed5][0], heard[seed5][1]);
  EXPECT_NE(heard[seed5][0], heard[seed6][0]);
}

TEST(CommandLine, FailureIsStatusOneWithAReason) {
  TempDir dir;
  PeerProcess rom(kSim + " --wait 0.5 rom-loader", dir.path().string());
  EXPECT_EQ(rom.Wait(5000), 1) << rom.Log();
  EXPECT_NE(rom.Log().find("rom-loader failed: no ROM image arrived"), std::string::npos)
      << rom.Log();
  PeerProcess usb("env -u TESSEL_USB_ROOT " + kSim + " --usb screen", dir.path().string());
  EXPECT_EQ(usb.Wait(5000), 1) << usb.Log();
  EXPECT_NE(usb.Log().find("TESSEL_USB_ROOT"), std::string::npos) << usb.Log();
}

TEST(CommandLine, ActionsChainedWithThenRunInTurn) {
  TempDir dir;
  // The test owns the pair: a calculator that has sent both screens may end
  // before a slow reader opens its end, and a pair the calculator made would
  // go with it.
  tessel::testing::PtyPair pty;
  PeerProcess sim(kSim + " --serial " + pty.slaveName() + " --baud 0 screen --then screen banded",
                  dir.path().string());
  EXPECT_EQ(pty.Read(2180, 5000),
            sim::RowDump(sim::TestPattern()) + sim::BandedDump(sim::TestPattern()));
  EXPECT_EQ(sim.Wait(5000), 0) << sim.Log();
  std::string log = sim.Log();
  EXPECT_NE(log.find("screen: sent a 1090-byte screen dump (test pattern, row layout)"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("(test pattern, banded layout)"), std::string::npos) << log;
}

TEST(CommandLine, UsbServesTheSocketInTesselUsbRoot) {
  TempDir dir;
  PeerProcess sim(
      "TESSEL_USB_ROOT=" + ShellQuote(dir.path().string()) + " " + kSim + " --usb screen",
      dir.path().string());
  std::vector<std::string> at = Ports(sim, 1, "USB");
  ASSERT_EQ(at.size(), 1u) << sim.Log();
  EXPECT_EQ(at[0], dir / "Rirar7+");
  int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  std::snprintf(a.sun_path, sizeof a.sun_path, "%s", at[0].c_str());
  ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  ByteString got;
  char buf[256];
  ssize_t n;
  while (got.size() < 1090 && (n = ::read(fd, buf, sizeof buf)) > 0)
    got.append(buf, static_cast<size_t>(n));
  ::close(fd);
  EXPECT_EQ(got, sim::RowDump(sim::TestPattern()));
  EXPECT_EQ(sim.Wait(5000), 0) << sim.Log();
}

TEST(CommandLine, LinkOptionsMayFollowTheAction) {
  TempDir dir;
  PeerProcess cable(kSim + " cable --baud 9600 --seed 3", dir.path().string());
  EXPECT_EQ(Ports(cable, 2).size(), 2u) << cable.Log();
}

TEST(Cable, RelaysBothWaysAtOnceAtTheBaudRate) {
  sim::Cable cable(9600, sim::Faults{});
  KitEnd a(cable.PortA()), b(cable.PortB());
  // 2.5 s each way: long enough that a late wake-up is a small share of it.
  const ByteString there = Noise(2400, 1), back = Noise(2400, 2);
  auto start = std::chrono::steady_clock::now();
  a.Write(there);
  b.Write(back);
  ByteString gotBack;
  double tookBack = 0;
  std::thread reader([&] {
    gotBack = a.Read(back.size(), 8000);
    tookBack = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  });
  ByteString gotThere = b.Read(there.size(), 8000);
  double tookThere =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  reader.join();
  EXPECT_TRUE(SameBytes(gotThere, there));
  EXPECT_TRUE(SameBytes(gotBack, back));
  EXPECT_NEAR(tookThere, 2.5, 2.5 * 0.03);
  EXPECT_NEAR(tookBack, 2.5, 2.5 * 0.03);
}

TEST(Cable, CarriesAKermitTransferBetweenRealPeers) {
  TempDir dir;
  ByteString data = Noise(20000, 3);
  WriteFile(dir / "F.BIN", data);
  ::mkdir((dir / "in").c_str(), 0755);
  PeerProcess cable(kSim + " --baud 115200 cable", dir.path().string());
  std::vector<std::string> ends = Ports(cable, 2);
  ASSERT_EQ(ends.size(), 2u) << cable.Log();
  PeerProcess rx("gkermit -r -i -w -P -q -p n <" + ShellQuote(ends[1]) + " >" + ShellQuote(ends[1]),
                 dir / "in");
  PeerProcess tx(CKermitOn(ends[0], "send F.BIN, exit"), dir.path().string());
  EXPECT_EQ(tx.Wait(30000), 0) << tx.Log();
  EXPECT_EQ(rx.Wait(10000), 0) << rx.Log();
  EXPECT_TRUE(SameBytes(ReadFile(dir / "in/F.BIN"), data));
  cable.Wait(0);  // still relaying: ended by its destructor's kill
}

}  // namespace
}  // namespace tessel::testing
