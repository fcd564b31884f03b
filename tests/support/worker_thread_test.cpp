/*
 * Tests WorkerThread against a headless UI bridge. Work passed to Synchronize runs on the thread
 * that owns the bridge, in the order it was sent, and an exception thrown there is rethrown in the
 * worker. Terminate, WaitFor and the destructor end a worker without hanging. LambdaThread turns a
 * lambda into a worker body and waits for it when it goes out of scope. The last test checks Delay
 * and GetTickCount against the steady clock.
 */
#include "support/worker_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <vector>

#include "support/error.h"
#include "support/ticks.h"

namespace tessel {
namespace {

using namespace std::chrono_literals;

// The body gets the thread itself, so it can call Synchronize and Terminated from inside the
// worker.
class LambdaThread : public WorkerThread {
 public:
  LambdaThread(UiBridge& bridge, std::function<void(LambdaThread&)> body)
      : WorkerThread(bridge), body_(std::move(body)) {}
  // Waiting here keeps body_ and the test's locals it captures alive for as long as the worker
  // runs.
  ~LambdaThread() override { WaitFor(); }
  using WorkerThread::Synchronize;

 protected:
  void Execute() override { body_(*this); }

 private:
  std::function<void(LambdaThread&)> body_;
};

TEST(WorkerThread, HandOversRunOnTheUiThreadInOrder) {
  HeadlessUiBridge bridge;
  const auto uiThread = std::this_thread::get_id();
  std::vector<int> seen;
  LambdaThread worker(bridge, [&](LambdaThread& self) {
    for (int i = 0; i < 100; ++i) {
      // i is captured by value, so each hand-over pushes its own number whenever it runs.
      self.Synchronize([&, i] {
        EXPECT_EQ(std::this_thread::get_id(), uiThread);
        seen.push_back(i);
      });
    }
  });
  worker.Start();
  worker.WaitFor();  // a plain join here would deadlock on the first hand-over
  ASSERT_EQ(seen.size(), 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(seen[i], i);
}

TEST(WorkerThread, SynchronizeOnTheUiThreadRunsAtOnce) {
  HeadlessUiBridge bridge;
  bool ran = false;
  // The check right after the call needs the work to have run already, because nothing here serves
  // a queue.
  bridge.Synchronize([&] { ran = true; });
  EXPECT_TRUE(ran);
}

TEST(WorkerThread, ExceptionInAHandOverReachesTheWorker) {
  HeadlessUiBridge bridge;
  std::string caught;
  LambdaThread worker(bridge, [&](LambdaThread& self) {
    try {
      // The exception is thrown on the UI thread and comes back out of this Synchronize call with
      // its message.
      self.Synchronize([] { throw std::runtime_error("window said no"); });
    } catch (const std::exception& e) {
      caught = e.what();
    }
  });
  worker.Start();
  worker.WaitFor();
  EXPECT_EQ(caught, "window said no");
}

TEST(WorkerThread, EscapedExceptionIsKeptAsFatalMessage) {
  HeadlessUiBridge bridge;
  // The Error does not reach the test. It is kept, and FatalMessage reads it back once the worker
  // has finished.
  LambdaThread worker(bridge, [](LambdaThread&) { throw Error("link gone"); });
  worker.Start();
  worker.WaitFor();
  EXPECT_TRUE(worker.Finished());
  EXPECT_EQ(worker.FatalMessage(), "link gone");
}

TEST(WorkerThread, TerminateIsSeenByTheWorker) {
  HeadlessUiBridge bridge;
  std::atomic<int> rounds{0};
  LambdaThread worker(bridge, [&](LambdaThread& self) {
    while (!self.Terminated()) {
      self.Synchronize([&] { ++rounds; });
      Delay(1);
    }
  });
  worker.Start();
  // Serves hand-overs on this thread until at least 5 rounds have run, or 5 s have passed.
  bridge.RunUntil([&] { return rounds.load() >= 5; }, 5s);
  uint32_t start = GetTickCount();
  worker.Terminate();
  worker.WaitFor();
  // The loop checks Terminated about every millisecond, so the join should take far less than a
  // second.
  EXPECT_LT(GetTickCount() - start, 1000u);
  EXPECT_GE(rounds.load(), 5);
}

TEST(WorkerThread, WaitForFromAnotherThreadJoinsWhileTheUiServes) {
  HeadlessUiBridge bridge;
  std::atomic<bool> handedOver{false};
  LambdaThread worker(bridge,
                      [&](LambdaThread& self) { self.Synchronize([&] { handedOver = true; }); });
  worker.Start();
  std::atomic<bool> joined{false};
  // `other` blocks in WaitFor while this thread serves the worker's one hand-over through
  // RunUntil. A WaitFor that needed its caller to serve hand-overs would never let joined become
  // true.
  std::thread other([&] {
    worker.WaitFor();
    joined = true;
  });
  EXPECT_TRUE(bridge.RunUntil([&] { return joined.load(); }, 5s));
  other.join();
  EXPECT_TRUE(handedOver.load());
}

TEST(WorkerThread, ManyWorkersHandOverConcurrently) {
  HeadlessUiBridge bridge;
  int total = 0;  // touched only on the UI thread
  std::vector<std::unique_ptr<LambdaThread>> workers;
  for (int w = 0; w < 8; ++w) {
    workers.push_back(std::make_unique<LambdaThread>(bridge, [&](LambdaThread& self) {
      // 8 workers with 200 hand-overs each make 1600 increments.
      for (int i = 0; i < 200; ++i) self.Synchronize([&] { ++total; });
    }));
  }
  for (auto& w : workers) w->Start();
  for (auto& w : workers) w->WaitFor();
  EXPECT_EQ(total, 8 * 200);
}

TEST(WorkerThread, DestructorStopsAForgottenWorker) {
  HeadlessUiBridge bridge;
  {
    LambdaThread worker(bridge, [](LambdaThread& self) {
      while (!self.Terminated()) Delay(1);
    });
    worker.Start();
    // Terminate is called but WaitFor is not. The destructor has to return once the loop sees
    // Terminated, and reaching SUCCEED is the whole check.
    worker.Terminate();
  }
  SUCCEED();
}

TEST(Ticks, DelayAndTickAgreeWithTheSteadyClock) {
  // Taken in this order, the tick's count of milliseconds lies within the
  // clock's: a tick in another unit, or a Delay that ends early, fails.
  const auto clockStart = std::chrono::steady_clock::now();
  const uint32_t start = GetTickCount();
  Delay(50);
  const uint32_t elapsed = GetTickCount() - start;
  const auto clockMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::steady_clock::now() - clockStart)
                           .count();
  EXPECT_GE(elapsed, 50u);
  // One millisecond of slack allows for the two clocks cutting off their counts at different
  // moments.
  EXPECT_LE(elapsed, static_cast<uint32_t>(clockMs) + 1);
}

}  // namespace
}  // namespace tessel
