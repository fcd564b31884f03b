#pragma once
// What this test process holds (open descriptors, threads), for tests that a
// failure leaks neither.

#include <gtest/gtest.h>

namespace tessel::testing {

struct ProcessHoldings {
  int descriptors = 0;  // entries of /proc/self/fd
  int threads = 0;      // entries of /proc/self/task
};

ProcessHoldings HoldingsNow();

// Whether the process holds again what it held `before`. A thread that has
// been joined can stay listed for a moment, so this waits up to settleMs for
// the counts to come back.
::testing::AssertionResult HoldsAsBefore(const ProcessHoldings& before, int settleMs = 1000);

}  // namespace tessel::testing
