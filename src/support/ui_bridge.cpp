/*
 * Queues calls from worker threads for the thread that built the bridge, which runs them in
 * ProcessMessages while each worker blocks in Synchronize. Each HandOver is held through a shared
 * pointer by both the queue and the waiting caller. One mutex and one condition variable guard the
 * queue, every done flag and the wake flag, and each change to them wakes all waiters. Ui()
 * returns the installed bridge if there is one, otherwise a headless one shared by the whole
 * process.
 */
#include "support/ui_bridge.h"

#include <atomic>
#include <exception>

namespace tessel {

struct HeadlessUiBridge::HandOver {
  // Points at the caller's own function object, which stays alive because the caller stays blocked
  // in Synchronize until done is set.
  const std::function<void()>* fn = nullptr;
  std::exception_ptr error;
  bool done = false;
};

HeadlessUiBridge::HeadlessUiBridge() : uiThread_(std::this_thread::get_id()) {}

HeadlessUiBridge::~HeadlessUiBridge() = default;

bool HeadlessUiBridge::IsUiThread() const {
  return std::this_thread::get_id() == uiThread_;
}

void HeadlessUiBridge::Synchronize(const std::function<void()>& fn) {
  if (IsUiThread()) {
    fn();
    return;
  }
  auto handOver = std::make_shared<HandOver>();
  handOver->fn = &fn;
  std::unique_lock lock(mutex_);
  queue_.push_back(handOver);
  pending_.notify_all();
  // The UI thread's WaitForMessages and every waiting worker share this condition variable, so
  // notify_all is needed; the predicate keeps each worker asleep until its own hand-over is done.
  pending_.wait(lock, [&] { return handOver->done; });
  if (handOver->error)
    std::rethrow_exception(handOver->error);
}

void HeadlessUiBridge::ProcessMessages() {
  std::unique_lock lock(mutex_);
  while (!queue_.empty()) {
    auto handOver = queue_.front();
    queue_.pop_front();
    // Unlocked while fn runs, so other workers can queue meanwhile and fn can call Wake without
    // blocking on this same mutex.
    lock.unlock();
    try {
      (*handOver->fn)();
    } catch (...) {
      handOver->error = std::current_exception();
    }
    lock.lock();
    // Set under the lock, so the worker's predicate cannot miss it.
    handOver->done = true;
    pending_.notify_all();
  }
}

void HeadlessUiBridge::WaitForMessages(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  pending_.wait_for(lock, limit, [&] { return !queue_.empty() || woken_; });
  // Cleared whatever ended the wait, so one Wake ends at most one wait; a Wake that comes while
  // nobody waits ends the next one.
  woken_ = false;
}

void HeadlessUiBridge::Wake() {
  std::lock_guard lock(mutex_);
  woken_ = true;
  pending_.notify_all();
}

bool HeadlessUiBridge::RunUntil(const std::function<bool()>& done,
                                std::chrono::milliseconds limit) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    ProcessMessages();
    if (done())
      return true;
    auto now = std::chrono::steady_clock::now();
    if (now >= deadline)
      return false;
    // Wakes at least every 20 ms so done() is checked even when nothing arrives. Near the
    // deadline, e.g. 7.4 ms left, the cast truncates to 7 and the extra millisecond makes 8, so
    // the next round finds the deadline passed.
    auto step = std::min<std::chrono::milliseconds>(
        std::chrono::milliseconds(20),
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now) +
            std::chrono::milliseconds(1));
    WaitForMessages(step);
  }
}

namespace {
std::atomic<UiBridge*> installedBridge{nullptr};
}

UiBridge& Ui() {
  if (UiBridge* bridge = installedBridge.load())
    return *bridge;
  // A function-local static, built once even when several threads ask at once; installing a bridge
  // later hides it but does not destroy it.
  static HeadlessUiBridge defaultBridge;
  return defaultBridge;
}

void InstallUiBridge(UiBridge* bridge) {
  installedBridge.store(bridge);
}

}  // namespace tessel
