#pragma once
// What tools/wine-run hands a test: two COM ports joined by a virtual cable.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace tessel::testing {

inline std::string TestComPort(const char* which) {
  const char* name = std::getenv(which);
  return name ? name : "";
}

// Skips the test, saying why, when the program runs without tools/wine-run.
#define TESSEL_NEEDS_CABLE()                                       \
  if (::tessel::testing::TestComPort("TESSEL_TEST_COM_A").empty()) \
  GTEST_SKIP() << "no COM ports joined by a cable: run it through tools/wine-run"

}  // namespace tessel::testing
