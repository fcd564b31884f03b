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
#include "testlib/temp_dir.h"

namespace tessel::testing {

enum class LinkKind { Pty, Usb };

inline std::string LinkKindName(const ::testing::TestParamInfo<LinkKind>& info) {
  return info.param == LinkKind::Pty ? "Pty" : "Usb";
}

// Time-outs short enough for tests; the PC side keeps its own.
inline sim::Timing FastTiming() {
  sim::Timing t;
  t.startWaitMs = 15000;
  t.xmodemReplyMs = 3000;
  t.startByteEveryMs = 300;
  t.romQuietMs = 2000;
  return t;
}

// Compares byte strings without printing them whole: the first difference.
inline ::testing::AssertionResult SameBytes(std::string_view got, std::string_view want) {
  if (got == want)
    return ::testing::AssertionSuccess();
  size_t at = 0;
  while (at < got.size() && at < want.size() && got[at] == want[at]) ++at;
  size_t differing = 0;
  for (size_t i = 0; i < std::min(got.size(), want.size()); ++i) differing += got[i] != want[i];
  return ::testing::AssertionFailure()
         << got.size() << " bytes where " << want.size() << " were expected; first difference at "
         << at << ", " << differing << " bytes differ";
}

class SimLink {
 public:
  // `baud` paces a serial line (0: unpaced); USB is never paced.
  explicit SimLink(LinkKind kind, const sim::Timing& timing = FastTiming(),
                   const sim::Faults& faults = {}, int baud = 0)
      : kind_(kind) {
    sim::LinkOptions options;
    if (kind == LinkKind::Usb) {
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
    if (kind_ == LinkKind::Usb)
      ::unsetenv("TESSEL_USB_ROOT");
  }

  // The name the kit opens this link by.
  std::string KitName() const { return kind_ == LinkKind::Usb ? "RIRAR7+" : calc_->PortName(); }
  void Open() { OpenPort(port, KitName(), 9600); }
  bool IsUsb() const { return kind_ == LinkKind::Usb; }

  sim::VirtualCalculator& calc() { return *calc_; }
  sim::Line& line() { return calc_->line(); }
  const TempDir& dir() const { return dir_; }

  TPortRec port;

 private:
  LinkKind kind_;
  TempDir dir_;
  std::unique_ptr<sim::VirtualCalculator> calc_;
};

}  // namespace tessel::testing
