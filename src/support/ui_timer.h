#pragma once
// A timer whose handler runs on the user-interface thread, through the UI
// bridge, without a toolkit: its own small thread waits for the interval and
// hands the tick over. Like a window timer it keeps firing every interval
// while enabled.
//
// Threads: construct, SetEnabled, Enabled and destroy on the UI thread; the
// handler runs there too. Disabling it on the UI thread guarantees no further
// tick, even one already on its way.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>

#include "support/worker_thread.h"

namespace tessel {

class UiTimer : private WorkerThread {
 public:
  UiTimer(std::chrono::milliseconds interval, std::function<void()> onTimer,
          UiBridge& bridge = Ui());
  ~UiTimer() override;  // waits for its thread, serving hand-overs meanwhile

  // Enabling (again) starts a full interval from now.
  void SetEnabled(bool enabled);
  bool Enabled() const;

 private:
  void Execute() override;
  void Fire(uint64_t generation);

  const std::chrono::milliseconds interval_;
  const std::function<void()> onTimer_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  bool enabled_ = false;
  bool stopping_ = false;
  uint64_t generation_ = 0;  // counts enable/disable, so a stale tick is dropped
  std::chrono::steady_clock::time_point due_;
};

}  // namespace tessel
