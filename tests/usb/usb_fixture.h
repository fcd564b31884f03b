#pragma once
// The virtual calculator behind an emulated calculator on the USB bus: the
// kit reaches it only through libusb (TESSEL_USB_ROOT is unset), in this
// process and in the tessel-cli it starts.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cli_fixture.h"
#include "cli_process.h"
#include "link/port.h"
#include "protocols/kermit_server.h"
#include "sim/virtual_calculator.h"
#include "support/ui_bridge.h"
#include "testlib/recording_status_dialog.h"
#include "testlib/temp_dir.h"
#include "tools/emulated_usb/emulated_calculator.h"

namespace tessel::testing {

class EmulatedUsbTest : public ::testing::Test {
 protected:
  EmulatedUsbTest() {
    ::unsetenv("TESSEL_USB_ROOT");
    ::unsetenv("TESSEL_USB_ID");
    for (const std::string& folder : {simDir(), pc(), calcDir()})
      std::filesystem::create_directory(folder);
  }
  ~EmulatedUsbTest() override {
    device.reset();
    calc.reset();
  }

  // Plugs in a calculator with the virtual calculator behind its pipes.
  void Attach(EmulatedDeviceOptions options = {}) {
    calc = std::make_unique<sim::VirtualCalculator>(sim::LinkOptions::Usb(simDir()), CliTiming());
    options.calculatorSocket = simDir() + "/Rirar7+";
    device = std::make_unique<EmulatedCalculator>(options);
  }

  // tessel-cli on the emulated bus.
  std::unique_ptr<CliProcess> Run(const std::vector<std::string>& args) {
    return std::make_unique<CliProcess>(args, "");
  }

  int RunToEnd(const std::vector<std::string>& args, std::string* out = nullptr,
               std::string* err = nullptr, int timeoutMs = 60000) {
    auto p = Run(args);
    const int status = p->Wait(timeoutMs);
    if (out)
      *out = p->Out();
    if (err)
      *err = p->Err();
    return status;
  }

  std::string simDir() const { return dir / "sim"; }
  std::string pc() const { return dir / "pc"; }
  std::string calcDir() const { return dir / "calc"; }

  TempDir dir;
  std::unique_ptr<sim::VirtualCalculator> calc;
  std::unique_ptr<EmulatedCalculator> device;
};

// Bytes of every value, the same for the same seed.
inline ByteString Random(size_t size, unsigned seed) {
  std::mt19937 random(seed);
  ByteString bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

// The kit's Kermit server on the emulated device, with the calculator's
// actions run to their end.
class EmulatedUsbServerTest : public EmulatedUsbTest {
 protected:
  ~EmulatedUsbServerTest() override {
    if (server)
      server->Stop();
    server.reset();
    ClosePort(port);
  }

  void StartServer() {
    OpenPort(port, "RIRAR7+", 9600);
    server = std::make_unique<TKermit>(dialog, port, bridge);
    server->SetFolder(pc());
  }

  sim::Result Run(std::vector<sim::Action> actions) {
    calc->Start(std::move(actions));
    EXPECT_TRUE(bridge.RunUntil([&] { return calc->WaitFor(0); }, std::chrono::seconds(90)));
    return calc->result();
  }

  HeadlessUiBridge bridge;
  TPortRec port;
  RecordingStatusDialog dialog;
  std::unique_ptr<TKermit> server;
};

}  // namespace tessel::testing
