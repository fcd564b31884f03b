// The calculator's Kermit against Kermits nobody here wrote, over a pty.

#include <gtest/gtest.h>

#include <filesystem>

#include "peer_process.h"
#include "sim/virtual_calculator.h"
#include "sim_test_util.h"
#include "testlib/temp_dir.h"

namespace tessel::testing {
namespace {

// Fixture: each test gets a fresh TempDir with a calc folder for the calculator's side and a pc
// folder for the peer's, plus three files: every byte value, an empty file and a long one.
class KermitPeers : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir / "calc");
    std::filesystem::create_directories(dir / "pc");
    // One long enough for the sequence numbers to wrap twice (about 140 D packets).
    files = {{"ALL256.BIN", AllByteValues()}, {"EMPTY.DAT", ""}, {"LONG.PRG", Noise(12000, 7)}};
  }
  std::string Calc(const std::string& leaf) { return dir / ("calc/" + leaf); }
  std::string Pc(const std::string& leaf) { return dir / ("pc/" + leaf); }

  TempDir dir;
  std::vector<std::pair<std::string, ByteString>> files;
};

// Unpaced: these check bytes, not speed.
sim::LinkOptions Unpaced() {
  return sim::LinkOptions::SerialPair(0);
}

// The calculator sends all three files in one action to a C-Kermit that receives once and exits.
// Both sides must end well and each file must arrive byte for byte. The 12256 in the summary is
// the sizes added: 12000 for LONG.PRG and none for EMPTY.DAT, leaving 256 for ALL256.BIN.
TEST_F(KermitPeers, SendsFilesToCKermitByteExact) {
  std::vector<std::string> paths;
  for (auto& [name, bytes] : files) {
    WriteFile(Calc(name), bytes);
    paths.push_back(Calc(name));
  }
  sim::VirtualCalculator calc(Unpaced(), FastTiming());
  calc.Start({sim::Action::SendFiles(paths)});
  // The peer works in dir/pc, which is where the received files are looked for below.
  PeerProcess pc(CKermitOn(calc.PortName(), "receive, exit"), dir / "pc");
  ASSERT_TRUE(calc.WaitFor(60000));
  sim::Result r = calc.result();
  EXPECT_TRUE(r.success) << r.summary << "\n" << pc.Log();
  // Wait returns -1 when the peer is still running after 10 s, so this also fails if C-Kermit
  // never exits.
  EXPECT_EQ(pc.Wait(10000), 0) << pc.Log();
  for (auto& [name, bytes] : files) EXPECT_TRUE(SameBytes(ReadFile(Pc(name)), bytes)) << name;
  EXPECT_NE(r.summary.find("sent 3 files, 12256 bytes"), std::string::npos) << r.summary;
}

TEST_F(KermitPeers, SendsFilesToGKermitByteExact) {
  std::vector<std::string> paths;
  for (auto& [name, bytes] : files) {
    WriteFile(Calc(name), bytes);
    paths.push_back(Calc(name));
  }
  sim::VirtualCalculator calc(Unpaced(), FastTiming());
  calc.Start({sim::Action::SendFiles(paths)});
  std::string port = ShellQuote(calc.PortName());
  // G-Kermit talks on its standard input and output, so both are redirected to the calculator's
  // pty. ShellQuote keeps a port name with spaces or quotes whole for /bin/sh.
  PeerProcess pc("gkermit -r -i -w -P -q -p n -e 94 <" + port + " >" + port, dir / "pc");
  ASSERT_TRUE(calc.WaitFor(60000));
  sim::Result r = calc.result();
  EXPECT_TRUE(r.success) << r.summary << "\n" << pc.Log();
  EXPECT_EQ(pc.Wait(10000), 0) << pc.Log();
  for (auto& [name, bytes] : files) EXPECT_TRUE(SameBytes(ReadFile(Pc(name)), bytes)) << name;
}

// Here the PC is a C-Kermit server holding the files, and the calculator fetches each one by name
// into dir/calc, with one GET action per file.
TEST_F(KermitPeers, GetsFilesFromCKermitServerByteExact) {
  for (auto& [name, bytes] : files) WriteFile(Pc(name), bytes);
  WriteFile(Pc("TWO WORDS.TXT"), "spaced\n");
  sim::VirtualCalculator calc(Unpaced(), FastTiming());
  std::vector<sim::Action> gets;
  for (auto& [name, bytes] : files) gets.push_back(sim::Action::GetFile(name, dir / "calc"));
  gets.push_back(sim::Action::GetFile("{TWO WORDS.TXT}", dir / "calc"));  // C-Kermit's quoting
  calc.Start(gets);
  PeerProcess pc(CKermitOn(calc.PortName(), "server"), dir / "pc");
  ASSERT_TRUE(calc.WaitFor(60000));
  sim::Result r = calc.result();
  EXPECT_TRUE(r.success) << r.summary << "\n" << pc.Log();
  for (auto& [name, bytes] : files) EXPECT_TRUE(SameBytes(ReadFile(Calc(name)), bytes)) << name;
  EXPECT_EQ(ReadFile(Calc("TWO WORDS.TXT")), "spaced\n");
  // Four saved files: the three fixture files, the empty one included, plus TWO WORDS.TXT.
  EXPECT_EQ(r.savedFiles.size(), 4u);
}

// A GET for a name the server lacks must fail on the server's E packet and must leave no file
// behind, not even an empty one.
TEST_F(KermitPeers, GetOfMissingFileFailsWithThePcsReason) {
  sim::VirtualCalculator calc(Unpaced(), FastTiming());
  calc.Start({sim::Action::GetFile("NOSUCH.PRG", dir / "calc")});
  PeerProcess pc(CKermitOn(calc.PortName(), "server"), dir / "pc");
  ASSERT_TRUE(calc.WaitFor(30000));
  sim::Result r = calc.result();
  EXPECT_FALSE(r.success);
  EXPECT_NE(r.summary.find("the PC ended the exchange with E"), std::string::npos) << r.summary;
  EXPECT_FALSE(std::filesystem::exists(Calc("NOSUCH.PRG")));
}

TEST_F(KermitPeers, SendSurvivesDamagedRepliesFromCKermit) {
  ByteString data = Noise(3000, 11);
  WriteFile(Calc("LOSSY.BIN"), data);
  // About one byte in a hundred is dropped, one corrupted and one doubled, all drawn from seed 5
  // so that a failure repeats.
  sim::LinkOptions link = Unpaced();
  link.faults.drop = 0.01;
  link.faults.corrupt = 0.01;
  link.faults.dup = 0.01;
  link.faults.toPc = false;  // damaged acknowledgements: the calculator must resend
  link.faults.seed = 5;
  sim::Timing timing = FastTiming();
  // Short time-outs and generous retry limits on both ends let the transfer recover from the
  // faults within the 90 s wait.
  timing.packetTimeoutMs = 1000;
  timing.maxRetries = 20;
  sim::VirtualCalculator calc(link, timing);
  calc.Start({sim::Action::SendFiles({Calc("LOSSY.BIN")})});
  PeerProcess pc(
      CKermitOn(calc.PortName(), "set receive timeout 1, set retry-limit 30, receive, exit"),
      dir / "pc");
  ASSERT_TRUE(calc.WaitFor(90000));
  sim::Result r = calc.result();
  EXPECT_TRUE(r.success) << r.summary << "\n" << pc.Log();
  EXPECT_EQ(pc.Wait(10000), 0) << pc.Log();
  EXPECT_TRUE(SameBytes(ReadFile(Pc("LOSSY.BIN")), data));
}

}  // namespace
}  // namespace tessel::testing
