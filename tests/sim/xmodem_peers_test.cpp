// The calculator's XModem against lrzsz, over a pty. lrzsz flushes its
// terminal's input after each reply, which loses bytes on a bare pty: it
// runs on pipes that socat joins to the pty.

#include <gtest/gtest.h>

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

struct PakettCase {
  const char* name;
  size_t size;
  bool oneK;
};

class SendPakettToRx : public ::testing::TestWithParam<PakettCase> {};

TEST_P(SendPakettToRx, ArrivesWholeInChecksumMode) {
  const PakettCase& c = GetParam();
  TempDir dir;
  ByteString data = c.size == 256 ? AllByteValues() : Noise(c.size, 3);
  WriteFile(dir / "P.PKT", data);
  sim::VirtualCalculator calc(sim::LinkOptions::SerialPair(0), FastTiming());
  calc.Start({sim::Action::SendPakett(dir / "P.PKT", c.oneK)});
  PeerProcess rx(OnPipes(calc.PortName(), "rx -b -q got.pkt"), dir.path().string());
  ASSERT_TRUE(calc.WaitFor(60000));
  sim::Result r = calc.result();
  EXPECT_TRUE(r.success) << r.summary << "\n" << rx.Log();
  EXPECT_EQ(rx.Wait(10000), 0) << rx.Log();
  // rx keeps the fill of the last block, as the kit does.
  EXPECT_TRUE(SameBytes(ReadFile(dir / "got.pkt"), Filled(data, 128)));
}

INSTANTIATE_TEST_SUITE_P(Sizes, SendPakettToRx,
                         ::testing::Values(PakettCase{"AllByteValues", 256, false},
                                           // 300 blocks: the block number wraps past 255
                                           PakettCase{"WrapsBlockNumbers", 300 * 128 - 5, false},
                                           PakettCase{"OneKBlocksThenShortOnes", 3000, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RequestFileFromSx, ChecksumBlocksAreSavedAsReceived) {
  for (const char* opt : {"", "-k"}) {
    TempDir dir;
    ByteString data = Noise(3000, 9);
    WriteFile(dir / "src.bin", data);
    sim::VirtualCalculator calc(sim::LinkOptions::SerialPair(0), FastTiming());
    calc.Start({sim::Action::RequestFile(false, dir / "req.bin")});
    PeerProcess sx(OnPipes(calc.PortName(), std::string("sx -b -q ") + opt + " src.bin"),
                   dir.path().string());
    ASSERT_TRUE(calc.WaitFor(60000));
    sim::Result r = calc.result();
    EXPECT_TRUE(r.success) << r.summary << "\n" << sx.Log();
    EXPECT_EQ(sx.Wait(10000), 0) << sx.Log();
    EXPECT_TRUE(SameBytes(ReadFile(dir / "req.bin"), Filled(data, 128))) << "sx " << opt;
    EXPECT_NE(r.summary.find("fill"), std::string::npos) << r.summary;
  }
}

}  // namespace
}  // namespace tessel::testing
