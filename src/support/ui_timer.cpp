/*
 * Runs a WorkerThread whose Execute loop sleeps on a condition variable until the next due time,
 * then hands Fire to the UI thread through Synchronize and waits for it to run. SetEnabled and the
 * destructor change the shared state under mutex_ and notify the loop. Fire checks that state
 * again on the UI thread, so a tick queued before a disable or re-enable is dropped.
 */
#include "support/ui_timer.h"

namespace tessel {

UiTimer::UiTimer(std::chrono::milliseconds interval, std::function<void()> onTimer,
                 UiBridge& bridge)
    : WorkerThread(bridge), interval_(interval), onTimer_(std::move(onTimer)) {
  Start();
}

UiTimer::~UiTimer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  Terminate();
  WaitFor();
}

void UiTimer::SetEnabled(bool enabled) {
  {
    std::lock_guard lock(mutex_);
    // Disabling a disabled timer changes nothing; enabling always restarts the interval, even when
    // already enabled.
    if (enabled == enabled_ && !enabled)
      return;
    enabled_ = enabled;
    ++generation_;
    due_ = std::chrono::steady_clock::now() + interval_;
  }
  changed_.notify_all();
}

bool UiTimer::Enabled() const {
  std::lock_guard lock(mutex_);
  return enabled_;
}

void UiTimer::Execute() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (!enabled_) {
      changed_.wait(lock);
      continue;
    }
    if (std::chrono::steady_clock::now() < due_) {
      changed_.wait_until(lock, due_);
      continue;
    }
    uint64_t generation = generation_;
    // Added to the old due time, not to now, so ticks keep their rhythm; a slow handler leaves
    // due_ in the past and the next tick follows at once.
    due_ += interval_;
    lock.unlock();
    Synchronize([this, generation] { Fire(generation); });
    lock.lock();
  }
}

void UiTimer::Fire(uint64_t generation) {
  {
    std::lock_guard lock(mutex_);
    if (stopping_ || !enabled_ || generation != generation_)
      return;
  }
  if (onTimer_)
    onTimer_();
}

}  // namespace tessel
