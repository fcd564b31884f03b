// The cable pulled mid-transfer, and a device node the user may not open.

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

#include "link/port.h"
#include "protocols/kermit_server.h"
#include "support/files.h"
#include "support/ticks.h"
#include "support/ui_bridge.h"
#include "testlib/process_holdings.h"
#include "testlib/recording_status_dialog.h"
#include "usb_fixture.h"

namespace tessel::testing {
namespace {

// Between the two snapshots the port is opened and closed, the device is pulled, and the server
// and the calculator both end.
TEST_F(EmulatedUsbTest, UnpluggedMidTransferFailsWithinSecondsAndLeavesNothing) {
  Attach();
  EXPECT_TRUE(UsbDevicePresent("RIRAR7+"));
  // The presence probe opens emulated descriptors. Waiting up to 2000 ms in 10 ms steps for them
  // to close keeps them, and libusb's threads, out of what counts as a leak.
  for (int waited = 0; waited < 2000 && device->Counts().openClients > 0; waited += 10)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  HeadlessUiBridge bridge;
  RecordingStatusDialog dialog;
  TPortRec port;
  const ProcessHoldings before = HoldingsNow();
  OpenPort(port, "RIRAR7+", 9600);
  auto server = std::make_unique<TKermit>(dialog, port, bridge);
  server->SetFolder(pc());
  // 200000 bytes keep the transfer running well after the unplug.
  SaveStringToFile(Random(200000, 7), calcDir() + "/BIG.BIN");
  calc->Start({sim::Action::SendFiles({calcDir() + "/BIG.BIN"})});

  // The bridge is pumped until more than 5000 bytes have come in, so the cable is pulled mid-file
  // and not before the transfer starts.
  ASSERT_TRUE(
      bridge.RunUntil([&] { return device->Counts().bytesIn > 5000; }, std::chrono::seconds(30)));
  device->Unplug();
  const uint32_t unplugged = GetTickCount();
  ASSERT_TRUE(bridge.RunUntil([&] { return server->Finished(); }, std::chrono::seconds(10)))
      << "the server still waits on a calculator that has gone";
  // Unsigned tick arithmetic gives the elapsed time even if the counter wraps between the two
  // readings.
  EXPECT_LT(GetTickCount() - unplugged, 5000u);
  // The server is stopped and dropped before its port is closed.
  server->Stop();
  server.reset();
  ClosePort(port);
  EXPECT_FALSE(UsbDevicePresent("RIRAR7+"));
  ASSERT_TRUE(calc->WaitFor(20000));  // its role gives up on the kit too, and its thread ends
  EXPECT_FALSE(calc->result().success);
  EXPECT_TRUE(HoldsAsBefore(before, 3000));
  // A file cut off by the unplug must be thrown away, not left in pc().
  EXPECT_FALSE(std::filesystem::exists(pc() + "/BIG.BIN")) << "half a file was kept";
}

TEST_F(EmulatedUsbTest, ServeFindsTheCalculatorAgainAfterAnUnplugMidTransfer) {
  // Serve starts before the device is attached, so it first has to notice a calculator that
  // arrives while it runs.
  auto serve = Run({"serve", "--folder", pc()});
  SaveStringToFile(Random(200000, 8), calcDir() + "/BIG.BIN");
  Attach();
  calc->Start({sim::Action::SendFiles({calcDir() + "/BIG.BIN"})});
  ASSERT_TRUE(serve->WaitForOutput("Receiving BIG.BIN", 20000)) << serve->Out() << serve->Err();
  // This wait has no assertion; if 5000 bytes never arrive within 20 s, the unplug happens anyway.
  for (int waited = 0; waited < 20000 && device->Counts().bytesIn < 5000; waited += 10)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  device->Unplug();
  ASSERT_TRUE(serve->WaitForOutput("unplugged", 15000)) << serve->Out() << serve->Err();
  // A new calculator replaces the old one, whose run has already failed. Its actions start before
  // Replug so it is ready when the device comes back.
  calc.reset();
  calc = std::make_unique<sim::VirtualCalculator>(sim::LinkOptions::Usb(simDir()), CliTiming());
  WriteFile(calcDir() + "/TWO", "second");
  calc->Start({sim::Action::SendFiles({calcDir() + "/TWO"})});
  device->Replug();

  ASSERT_TRUE(calc->WaitFor(30000));
  EXPECT_TRUE(calc->result().success) << calc->result().summary;
  serve->Interrupt();
  serve->Wait(20000);
  // TWO arrives only if serve finds the replugged device and serves it.
  EXPECT_EQ(ReadFile(pc() + "/TWO"), "second");
}

TEST_F(EmulatedUsbTest, DeviceTheUserMayNotOpenGetsTheUdevAdviceOnce) {
  EmulatedDeviceOptions options;
  options.refuseOpen = true;
  Attach(options);

  EXPECT_FALSE(UsbDevicePresent("RIRAR7+"));
  EXPECT_NE(TakeLinkNotice().find("udev rule"), std::string::npos);

  auto serve = Run({"serve", "--folder", pc()});
  const std::string advice = "No permission to use the calculator's USB device";
  // Stderr is checked every 20 ms for up to 10 s until the advice appears.
  for (int waited = 0; waited < 10000 && serve->Err().find(advice) == std::string::npos;
       waited += 20)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // Several more polls, each of which finds the same device it may not open.
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  serve->Interrupt();
  serve->Wait(20000);
  const std::string err = serve->Err();
  ASSERT_NE(err.find(advice), std::string::npos) << err << "\nstdout:\n" << serve->Out();
  // If the first and last positions match, the advice was printed exactly once across all the
  // polls.
  EXPECT_EQ(err.find(advice), err.rfind(advice)) << "said more than once:\n" << err;
  EXPECT_NE(err.find("udevadm control --reload-rules"), std::string::npos) << err;
  EXPECT_EQ(err.find("Connection Error"), std::string::npos) << err;
}

}  // namespace
}  // namespace tessel::testing
