/*
 * Counts the open descriptors and threads of this process by listing /proc/self/fd and
 * /proc/self/task. A later count is compared with an earlier snapshot, and the comparison is taken
 * again every 10 ms until the counts match or settleMs runs out.
 */
#include "testlib/process_holdings.h"

#include <chrono>
#include <filesystem>
#include <thread>

namespace tessel::testing {
namespace {

int Entries(const char* folder) {
  int count = 0;
  // While /proc/self/fd is being listed, the iterator holds a descriptor of its own. Both
  // snapshots include it the same way, so it cancels out.
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
  return count;
}

}  // namespace

ProcessHoldings HoldingsNow() {
  return {Entries("/proc/self/fd"), Entries("/proc/self/task")};
}

::testing::AssertionResult HoldsAsBefore(const ProcessHoldings& before, int settleMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(settleMs);
  ProcessHoldings now = HoldingsNow();
  while ((now.descriptors != before.descriptors || now.threads != before.threads) &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    now = HoldingsNow();
  }
  // The counts are checked once more after the loop, so a match that arrives just at the deadline
  // still passes. A failure reads, for example, "descriptors 7 -> 8, threads 1 -> 1".
  if (now.descriptors == before.descriptors && now.threads == before.threads)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "descriptors " << before.descriptors << " -> " << now.descriptors << ", threads "
         << before.threads << " -> " << now.threads;
}

}  // namespace tessel::testing
