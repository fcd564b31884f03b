// What the real pipes do that the socket stand-in never did: halts, a kernel
// driver in the way, the interface claimed and released, and nothing left
// behind when the link closes.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <thread>

#include "link/port.h"
#include "link/usb_device.h"
#include "protocols/kermit_server.h"
#include "support/files.h"
#include "support/ui_bridge.h"
#include "testlib/process_holdings.h"
#include "testlib/recording_status_dialog.h"
#include "usb_fixture.h"

namespace tessel::testing {
namespace {

namespace fs = std::filesystem;

using UsbPipesTest = EmulatedUsbServerTest;

struct HaltCase {
  const char* name;
  uint8_t endpoint;
};

class UsbHaltTest : public UsbPipesTest, public ::testing::WithParamInterface<HaltCase> {};

// A halted pipe is cleared and the transfer goes on, byte-exact both ways.
TEST_P(UsbHaltTest, HaltIsClearedAndTheFilesArriveWhole) {
  const ByteString up = Random(6000, 4), down = Random(6000, 5);
  Attach();
  StartServer();
  SaveStringToFile(up, calcDir() + "/UP.BIN");
  SaveStringToFile(down, pc() + "/DOWN.BIN");
  fs::create_directory(calcDir() + "/back");
  device->Stall(GetParam().endpoint, 2000);

  sim::Result result = Run({sim::Action::SendFiles({calcDir() + "/UP.BIN"}),
                            sim::Action::GetFile("DOWN.BIN", calcDir() + "/back")});
  ASSERT_TRUE(result.success) << result.summary;
  EXPECT_TRUE(LoadFileToString(pc() + "/UP.BIN") == up);
  EXPECT_TRUE(LoadFileToString(calcDir() + "/back/DOWN.BIN") == down);
  EXPECT_GE(device->Counts().clearHalts, 1);
}

INSTANTIATE_TEST_SUITE_P(Pipes, UsbHaltTest,
                         ::testing::Values(HaltCase{"In", kBulkInEndpoint},
                                           HaltCase{"Out", kBulkOutEndpoint}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UsbPipesTest, KernelDriverIsDetachedForTheLinkAndGivenBackAfter) {
  EmulatedDeviceOptions options;
  options.kernelDriver = "calculator-test-driver";
  Attach(options);
  OpenPort(port, "RIRAR7+", 9600);
  EXPECT_EQ(device->Counts().driverDetaches, 1);
  EXPECT_EQ(device->Counts().claims, 1);
  ClosePort(port);
  EXPECT_EQ(device->Counts().releases, 1);
  EXPECT_EQ(device->Counts().driverAttaches, 1);
}

TEST_F(UsbPipesTest, ClosingLeavesNoThreadDescriptorOrClaimBehind) {
  Attach();
  // libusb's own threads start once, with the first look at the bus.
  EXPECT_TRUE(UsbDevicePresent("RIRAR7+"));
  // The emulation's end of each descriptor lives in this process too, and
  // goes a moment after the kit's.
  const auto untilNoClients = [this] {
    for (int waited = 0; waited < 2000 && device->Counts().openClients > 0; waited += 10)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  };
  untilNoClients();
  const ProcessHoldings before = HoldingsNow();
  StartServer();
  const ByteString content = Random(3000, 6);
  SaveStringToFile(content, calcDir() + "/A.BIN");
  sim::Result result = Run({sim::Action::SendFiles({calcDir() + "/A.BIN"})});
  ASSERT_TRUE(result.success) << result.summary;
  server->Stop();
  server.reset();
  ClosePort(port);

  untilNoClients();
  EXPECT_TRUE(HoldsAsBefore(before));
  const EmulationCounts counts = device->Counts();
  EXPECT_EQ(counts.claims, 1);
  EXPECT_EQ(counts.releases, 1);
  EXPECT_EQ(counts.urbsInFlight, 0);
  EXPECT_EQ(counts.openClients, 0);
}

}  // namespace
}  // namespace tessel::testing
