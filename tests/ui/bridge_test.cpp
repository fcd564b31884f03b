// The Qt UI bridge: hand-overs run on the UI thread through the event loop,
// and the UI thread's waits for a worker keep serving them.

#include <gtest/gtest.h>

#include <QTimer>
#include <atomic>
#include <stdexcept>
#include <thread>

#include "support/error.h"
#include "support/ui_timer.h"
#include "support/worker_thread.h"
#include "ui_fixture.h"

namespace tessel::testing {
namespace {

class BridgeTest : public UiTest {};

// Worker that hands calls to the UI thread with Synchronize and counts how many of them actually
// ran there. It then makes one hand-over that throws, to see the error come back.
class CountingWorker : public WorkerThread {
 public:
  CountingWorker(UiBridge& bridge, int calls) : WorkerThread(bridge), calls_(calls) {}
  std::atomic<int> onUiThread{0};
  std::string error;

 protected:
  // Runs on the worker thread, so every Synchronize here blocks until the UI thread has served it.
  void Execute() override {
    for (int i = 0; i < calls_; ++i)
      Synchronize([this] {
        if (Bridge().IsUiThread())
          ++onUiThread;
      });
    try {
      // The lambda throws on the UI thread; reaching the catch here shows that Synchronize
      // rethrows the error on the worker.
      Synchronize([] { throw Error("refused on the UI thread"); });
    } catch (const Error& e) {
      error = e.what();
    }
  }

 private:
  int calls_;
};

TEST_F(BridgeTest, WaitForOnTheUiThreadServesEveryHandOverAndPassesErrorsBack) {
  CountingWorker worker(bridge, 200);
  worker.Start();
  worker.WaitFor();  // a plain join here would never return
  // Exactly 200 means every hand-over ran, and every one of them ran on the UI thread.
  EXPECT_EQ(worker.onUiThread.load(), 200);
  EXPECT_EQ(worker.error, "refused on the UI thread");
}

TEST_F(BridgeTest, HandOversRunInsideTheEventLoop) {
  std::atomic<bool> ran{false};
  // The worker blocks in Synchronize until the UI thread serves it, so join is safe only after ran
  // is true.
  std::thread worker([&] { bridge.Synchronize([&] { ran = bridge.IsUiThread(); }); });
  EXPECT_TRUE(WaitUntil([&] { return ran.load(); }, 5000));
  worker.join();
}

TEST_F(BridgeTest, WaitForMessagesReturnsEarlyForAHandOverAndOnWake) {
  std::atomic<bool> served{false};
  std::thread worker([&] { bridge.Synchronize([&] { served = true; }); });
  const auto start = std::chrono::steady_clock::now();
  // The wait allows up to 5 s; returning in under 4 s shows that the pending hand-over cut it
  // short.
  bridge.WaitForMessages(std::chrono::seconds(5));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
  EXPECT_TRUE(WaitUntil([&] { return served.load(); }, 5000));
  worker.join();

  // A Wake from another thread must also end the second wait early.
  std::thread waker([&] { bridge.Wake(); });
  const auto before = std::chrono::steady_clock::now();
  bridge.WaitForMessages(std::chrono::seconds(5));
  waker.join();
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(4));
}

TEST_F(BridgeTest, UiTimerTicksOnTheUiThreadThroughTheEventLoop) {
  int ticks = 0;
  bool onUi = true;
  UiTimer timer(
      std::chrono::milliseconds(50),
      [&] {
        ++ticks;
        // onUi stays true only if every tick ran on the UI thread.
        onUi = onUi && bridge.IsUiThread();
      },
      bridge);
  timer.SetEnabled(true);
  EXPECT_TRUE(WaitUntil([&] { return ticks >= 3; }, 5000));
  timer.SetEnabled(false);
  const int stopped = ticks;
  // Four 50 ms periods of served events after disabling must add no tick.
  Serve(200);
  EXPECT_EQ(ticks, stopped);
  EXPECT_TRUE(onUi);
}

}  // namespace
}  // namespace tessel::testing
