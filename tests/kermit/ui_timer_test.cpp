/*
 * Checks UiTimer against a HeadlessUiBridge. The callback runs on the thread that pumps the
 * bridge, every interval, and only while the timer is enabled. Enabling it again restarts the
 * interval, disabling it drops a tick already posted, and destroying it while a tick waits must
 * return.
 */
#include "support/ui_timer.h"

#include <gtest/gtest.h>

#include <thread>

#include "support/ticks.h"

namespace tessel {
namespace {

using namespace std::chrono_literals;

TEST(UiTimer, FiresOnTheUiThreadEveryIntervalWhileEnabled) {
  HeadlessUiBridge bridge;
  std::vector<uint32_t> ticks;
  const auto uiThread = std::this_thread::get_id();
  UiTimer timer(
      100ms,
      [&] {
        EXPECT_EQ(std::this_thread::get_id(), uiThread);
        ticks.push_back(GetTickCount());
      },
      bridge);
  bridge.RunUntil([] { return false; }, 250ms);
  EXPECT_TRUE(ticks.empty());  // created disabled

  uint32_t start = GetTickCount();
  timer.SetEnabled(true);
  ASSERT_TRUE(bridge.RunUntil([&] { return ticks.size() >= 3; }, 3s));
  timer.SetEnabled(false);
  // Lower bounds only: the first tick comes no sooner than about one interval after enabling, and
  // the third no sooner than about three.
  EXPECT_GE(ticks[0] - start, 95u);
  EXPECT_GE(ticks[2] - start, 290u);
  size_t seen = ticks.size();
  bridge.RunUntil([] { return false; }, 300ms);
  // Pumping for 300 ms after disabling adds no tick.
  EXPECT_EQ(ticks.size(), seen);
}

TEST(UiTimer, EnablingAgainRestartsTheInterval) {
  HeadlessUiBridge bridge;
  int fired = 0;
  UiTimer timer(
      300ms, [&] { ++fired; }, bridge);
  timer.SetEnabled(true);
  // Enabling again every 150 ms, half the 300 ms interval, keeps pushing the tick back, so none
  // fires during the loop; after it exactly one comes.
  for (int i = 0; i < 4; ++i) {
    bridge.RunUntil([] { return false; }, 150ms);
    timer.SetEnabled(true);
  }
  EXPECT_EQ(fired, 0);
  ASSERT_TRUE(bridge.RunUntil([&] { return fired == 1; }, 2s));
}

TEST(UiTimer, DisablingDropsATickAlreadyOnItsWay) {
  HeadlessUiBridge bridge;
  int fired = 0;
  UiTimer timer(
      50ms, [&] { ++fired; }, bridge);
  timer.SetEnabled(true);
  Delay(200);  // the tick is handed over but not served yet
  timer.SetEnabled(false);
  // Pumping afterwards gives the posted tick its chance to run, yet it must not.
  bridge.RunUntil([] { return false; }, 200ms);
  EXPECT_EQ(fired, 0);
}

TEST(UiTimer, DestroyedWhileATickWaitsForTheUiThread) {
  HeadlessUiBridge bridge;
  int fired = 0;
  {
    UiTimer timer(
        20ms, [&] { ++fired; }, bridge);
    timer.SetEnabled(true);
    // Delay does not pump the bridge, so the tick posted meanwhile is still waiting when the timer
    // goes out of scope.
    Delay(100);
  }  // must not deadlock
  EXPECT_EQ(fired, 0);
}

}  // namespace
}  // namespace tessel
