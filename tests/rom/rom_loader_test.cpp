// The ROM sender streaming an image into the virtual calculator's loader,
// over a pty and over the socket USB device.
#include <gtest/gtest.h>

#include "protocols/rom_sender.h"
#include "support/files.h"
#include "xmodem/sim_link.h"

namespace tessel {
namespace {

using testing::SimLink;
using testing::Wire;

class RomToLoader : public ::testing::TestWithParam<Wire> {
 protected:
  void SetUp() override { InstallUiBridge(&bridge); }
  void TearDown() override { InstallUiBridge(nullptr); }

  HeadlessUiBridge bridge;  // first in, last out: the link\'s threads use it to the end
  SimLink link{GetParam()};
};

TEST_P(RomToLoader, TheLoaderReceivesTheWholeImage) {
  for (size_t size : {size_t{0}, size_t{4093}, size_t{150000}}) {
    SCOPED_TRACE(std::to_string(size) + "-byte image");
    SimLink calculator(GetParam());
    std::string image(size, '\0');
    for (size_t i = 0; i < size; ++i) image[i] = static_cast<char>(i ^ (i >> 9));
    SaveStringToFile(image, calculator.dir() / "os.bin");
    calculator.calc().Start({sim::Action::RomLoader()});
    calculator.Open();
    int ended = 0;
    TSTX sender(
        calculator.dir() / "os.bin",
        [&](const std::string&, int kind, int, int, int) { ended += kind == kEnded; },
        calculator.port, bridge);
    sender.WaitFor();
    EXPECT_TRUE(sender.Success()) << sender.FailureText();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(IsPortOpen(calculator.port));
    ASSERT_TRUE(calculator.calc().WaitFor(10000));
    sim::Result r = calculator.calc().result();
    ASSERT_TRUE(r.success) << r.summary;
    EXPECT_TRUE(testing::SameBytes(r.data, image));
  }
}

INSTANTIATE_TEST_SUITE_P(Links, RomToLoader, ::testing::Values(Wire::Pty, Wire::Usb),
                         testing::WireName);

}  // namespace
}  // namespace tessel
