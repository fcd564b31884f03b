#pragma once
// A controller on its own port record, with the virtual calculator on the
// far end of a pty or of the socket USB device.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "controller/transfer_controller.h"
#include "sim/virtual_calculator.h"
#include "support/ui_bridge.h"
#include "testlib/recording_status_dialog.h"
#include "testlib/sim_wire.h"
#include "testlib/temp_dir.h"

namespace tessel::testing {

class ControllerTest : public ::testing::Test {
 protected:
  ControllerTest() { ::setenv("TESSEL_USB_ROOT", dir.path().c_str(), 1); }
  ~ControllerTest() override {
    server.reset();
    calc.reset();
    ::unsetenv("TESSEL_USB_ROOT");
  }

  // The calculator on the given wire; returns the name the kit connects by.
  std::string Attach(Wire wire, const std::string& usbName = "Rirar7+") {
    sim::LinkOptions options = wire == Wire::Usb ? sim::LinkOptions::Usb(dir.path().string())
                                                 : sim::LinkOptions::SerialPair(0);
    calc = std::make_unique<sim::VirtualCalculator>(options, KitTestTiming());
    return wire == Wire::Usb ? usbName : calc->PortName();
  }

  void MakeServer() {
    server = std::make_unique<TXModemServer>(appDialog, romDialog, port, bridge);
    server->OnStatus = [this](TXModemServer&, const std::string& text, int, int, int, int) {
      statuses.push_back(text);
    };
  }

  HeadlessUiBridge bridge;
  TempDir dir;
  TPortRec port;
  RecordingStatusDialog appDialog;
  RecordingStatusDialog romDialog;
  std::vector<std::string> statuses;
  std::unique_ptr<sim::VirtualCalculator> calc;
  std::unique_ptr<TXModemServer> server;
};

}  // namespace tessel::testing
