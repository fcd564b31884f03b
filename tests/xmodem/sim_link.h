#pragma once
// The virtual calculator on the far end of one of the kit's links (a pty or
// the socket USB device), and the kit's end of it, for the XModem, ROM and
// screen tests.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "link/port.h"
#include "sim/line.h"
#include "sim/virtual_calculator.h"
#include "testlib/same_bytes.h"
#include "testlib/sim_wire.h"
#include "testlib/temp_dir.h"

namespace tessel::testing {

class SimLink {
 public:
  // `baud` paces a serial line (0: unpaced); USB is never paced.
  explicit SimLink(Wire kind, const sim::Timing& timing = KitTestTiming(),
                   const sim::Faults& faults = {}, int baud = 0)
      : kind_(kind) {
    sim::LinkOptions options;
    if (kind == Wire::Usb) {
      ::setenv("TESSEL_USB_ROOT", dir_.path().c_str(), 1);
      options = sim::LinkOptions::Usb(dir_.path().string());
    } else {
      options = sim::LinkOptions::SerialPair(baud);
    }
    options.faults = faults;
    calc_ = std::make_unique<sim::VirtualCalculator>(options, timing);
  }
  ~SimLink() {
    ClosePort(port);
    calc_.reset();
    if (kind_ == Wire::Usb)
      ::unsetenv("TESSEL_USB_ROOT");
  }

  // The name the kit opens this link by.
  std::string KitName() const { return kind_ == Wire::Usb ? "RIRAR7+" : calc_->PortName(); }
  void Open() { OpenPort(port, KitName(), 9600); }
  bool IsUsb() const { return kind_ == Wire::Usb; }

  sim::VirtualCalculator& calc() { return *calc_; }
  sim::Line& line() { return calc_->line(); }
  const TempDir& dir() const { return dir_; }

  TPortRec port;

 private:
  Wire kind_;
  TempDir dir_;
  std::unique_ptr<sim::VirtualCalculator> calc_;
};

}  // namespace tessel::testing
