#pragma once
// The two kinds of wire a test puts the virtual calculator on, and its
// time-outs for tests of the kit: short enough that a failing test fails in
// seconds; the PC side keeps its own.

#include <gtest/gtest.h>

#include <string>

#include "sim/virtual_calculator.h"

namespace tessel::testing {

enum class Wire { Pty, Usb };

inline std::string WireName(const ::testing::TestParamInfo<Wire>& info) {
  return info.param == Wire::Pty ? "Pty" : "Usb";
}

inline sim::Timing KitTestTiming() {
  sim::Timing t;
  t.startWaitMs = 15000;
  t.xmodemReplyMs = 3000;
  t.startByteEveryMs = 300;
  t.romQuietMs = 2000;
  return t;
}

}  // namespace tessel::testing
