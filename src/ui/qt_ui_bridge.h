#pragma once
// The UI bridge of the window: hand-overs from worker threads run on the Qt
// event loop's thread as queued invocations, and the waits of the UI thread
// for a worker keep the whole window alive (ProcessMessages runs every pending
// Qt event, user input included).
//
// Threads: construct, ProcessMessages and WaitForMessages on the thread that
// runs QApplication; Synchronize and Wake from any thread.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "support/ui_bridge.h"

namespace tessel {

class QtUiBridge : public UiBridge {
 public:
  QtUiBridge();  // a QCoreApplication must exist
  ~QtUiBridge() override;

  void Synchronize(const std::function<void()>& fn) override;
  void ProcessMessages() override;
  void WaitForMessages(std::chrono::milliseconds limit) override;
  void Wake() override;
  bool IsUiThread() const override;

  // True while a worker's hand-over runs on the UI thread: the worker waits
  // for it, so nothing run from inside it may wait for that worker. UI thread only.
  static bool ServingHandOver() { return serving_ > 0; }

 private:
  void Served();

  static inline int serving_ = 0;  // hand-overs running, nested ones counted

  std::thread::id uiThread_;
  std::mutex mutex_;
  std::condition_variable changed_;
  int pending_ = 0;  // hand-overs posted and not yet run
  bool woken_ = false;
};

}  // namespace tessel
