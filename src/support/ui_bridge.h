#pragma once
// The hand-over from worker threads to the user-interface thread.
//
// A worker never touches a window: it hands each status call, activity notice
// and dialog to the UI thread with Synchronize() and waits until it has run.
// The UI thread, whenever it waits for a worker, keeps serving those
// hand-overs (ProcessMessages), so that a waiting UI and a handing-over worker
// never deadlock.
//
// Threads: Synchronize() from any thread (on the UI thread it runs the call at
// once); ProcessMessages() and WaitForMessages() on the UI thread only.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace tessel {

class UiBridge {
 public:
  virtual ~UiBridge() = default;

  // Runs fn on the UI thread and returns once it has run. An exception fn
  // throws is rethrown to the caller.
  virtual void Synchronize(const std::function<void()>& fn) = 0;

  // Runs every pending hand-over (and, in a GUI, pending window events).
  virtual void ProcessMessages() = 0;

  // UI thread: sleeps until a hand-over is pending or the time has passed,
  // without running it. Lets waits serve hand-overs without spinning.
  virtual void WaitForMessages(std::chrono::milliseconds limit) = 0;

  // Wakes a WaitForMessages() early, e.g. when a worker has finished.
  virtual void Wake() = 0;

  virtual bool IsUiThread() const = 0;
};

// For the CLI, the simulator and the tests: hand-overs queue up until the UI
// thread (the thread that created the bridge) serves them.
class HeadlessUiBridge : public UiBridge {
 public:
  HeadlessUiBridge();
  ~HeadlessUiBridge() override;

  void Synchronize(const std::function<void()>& fn) override;
  void ProcessMessages() override;
  void WaitForMessages(std::chrono::milliseconds limit) override;
  void Wake() override;
  bool IsUiThread() const override;

  // Serves hand-overs until done() is true or the time has passed. Returns
  // done()'s last value.
  bool RunUntil(const std::function<bool()>& done,
                std::chrono::milliseconds limit = std::chrono::hours(24));

 private:
  struct HandOver;
  std::thread::id uiThread_;
  std::mutex mutex_;
  std::condition_variable pending_;
  std::deque<std::shared_ptr<HandOver>> queue_;
  bool woken_ = false;
};

// The bridge every worker and link wait uses. A front end installs its own at
// start; without one, a headless bridge is made on first use and the thread
// that first asks for it is its UI thread.
UiBridge& Ui();
void InstallUiBridge(UiBridge* bridge);  // nullptr restores the default

}  // namespace tessel
