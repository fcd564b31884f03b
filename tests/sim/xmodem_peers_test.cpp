// The calculator's XModem against lrzsz, over a pty. lrzsz flushes its
// terminal's input after each reply, which loses bytes on a bare pty: it
// runs on pipes that socat joins to the pty.

#include <gtest/gtest.h>

#include <filesystem>

#include "peer_process.h"
#include "sim/virtual_calculator.h"
#include "sim_test_util.h"
#include "testlib/temp_dir.h"

namespace tessel::testing {
namespace {

std::string OnPipes(const std::string& port, const std::string& command) {
  return "socat " + ShellQuote(port + ",raw,echo=0") + " " +
         ShellQuote("EXEC:" + command + ",pipes");
}

ByteString Filled(ByteString data, size_t block) {
  size_t whole = (data.size() + block - 1) / block * block;
  data.resize(whole, '\x1A');
  return data;
}

// One table of files for both directions. oneK: the calculator's --1k when
// it sends, sx -k when it receives.
struct FileCase {
  const char* name;
  size_t size;
  bool oneK;
};

void PrintTo(const FileCase& c, std::ostream* os) {
  *os << c.name << ", " << c.size << " bytes";
}

ByteString Contents(const FileCase& c) {
  return c.size == 256 ? AllByteValues() : Noise(c.size, 3);
}

const FileCase kFiles[] = {
    {"AllByteValues", 256, false},
    {"Empty", 0, false},
    // 300 blocks: the block number wraps past 255
    {"WrapsBlockNumbers", 300 * 128 - 5, false},
    {"OneKBlocksThenShortOnes", 3000, true},
};

std::string CaseName(const ::testing::TestParamInfo<FileCase>& info) {
  return info.param.name;
}

class SendPakettToRx : public ::testing::TestWithParam<FileCase> {};

TEST_P(SendPakettToRx, ArrivesWholeInChecksumMode) {
  const FileCase& c = GetParam();
  TempDir dir;
  const ByteString data = Contents(c);
  WriteFile(dir / "P.PKT", data);
  sim::VirtualCalculator calc(sim::LinkOptions::SerialPair(0), FastTiming());
  calc.Start({sim::Action::SendPakett(dir / "P.PKT", c.oneK)});
  PeerProcess rx(OnPipes(calc.PortName(), "rx -b -q got.pkt"), dir.path().string());
  ASSERT_TRUE(calc.WaitFor(60000));
  sim::Result r = calc.result();
  EXPECT_TRUE(r.success) << r.summary << "\n" << rx.Log();
  EXPECT_EQ(rx.Wait(10000), 0) << rx.Log();
  // rx keeps the fill of the last block, as the kit does.
  ASSERT_TRUE(std::filesystem::exists(dir / "got.pkt"));  // also when it is empty
  EXPECT_TRUE(SameBytes(ReadFile(dir / "got.pkt"), Filled(data, 128)));
}

INSTANTIATE_TEST_SUITE_P(Files, SendPakettToRx, ::testing::ValuesIn(kFiles), CaseName);

class RequestFileFromSx : public ::testing::TestWithParam<FileCase> {};

TEST_P(RequestFileFromSx, BlocksAreSavedAsReceived) {
  const FileCase& c = GetParam();
  TempDir dir;
  const ByteString data = Contents(c);
  WriteFile(dir / "src.bin", data);
  sim::VirtualCalculator calc(sim::LinkOptions::SerialPair(0), FastTiming());
  calc.Start({sim::Action::RequestFile(false, dir / "req.bin")});
  PeerProcess sx(
      OnPipes(calc.PortName(), std::string("sx -b -q ") + (c.oneK ? "-k " : "") + "src.bin"),
      dir.path().string());
  ASSERT_TRUE(calc.WaitFor(60000));
  sim::Result r = calc.result();
  EXPECT_TRUE(r.success) << r.summary << "\n" << sx.Log();
  EXPECT_EQ(sx.Wait(10000), 0) << sx.Log();
  ASSERT_TRUE(std::filesystem::exists(dir / "req.bin"));
  EXPECT_TRUE(SameBytes(ReadFile(dir / "req.bin"), Filled(data, 128)));
  EXPECT_NE(r.summary.find("fill"), std::string::npos) << r.summary;
}

INSTANTIATE_TEST_SUITE_P(Files, RequestFileFromSx, ::testing::ValuesIn(kFiles), CaseName);

}  // namespace
}  // namespace tessel::testing
