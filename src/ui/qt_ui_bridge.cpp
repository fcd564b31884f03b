/*
 * Runs worker functions on the UI thread. Synchronize on another thread queues the function on the
 * application object, blocks on a per-call HandOver until it has run, then rethrows what it threw;
 * on the UI thread it calls the function directly. pending_ under mutex_ lets WaitForMessages
 * return as soon as a hand-over is posted, on Wake, or at the time limit.
 */
#include "ui/qt_ui_bridge.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <exception>
#include <memory>

namespace tessel {
namespace {

struct HandOver {
  std::function<void()> fn;
  std::mutex mutex;
  std::condition_variable done;
  bool finished = false;
  std::exception_ptr error;
};

}  // namespace

QtUiBridge::QtUiBridge() : uiThread_(std::this_thread::get_id()) {}

QtUiBridge::~QtUiBridge() = default;

bool QtUiBridge::IsUiThread() const {
  return std::this_thread::get_id() == uiThread_;
}

void QtUiBridge::Synchronize(const std::function<void()>& fn) {
  if (IsUiThread()) {
    fn();
    return;
  }
  // Shared, so it outlives whichever side finishes last.
  auto handOver = std::make_shared<HandOver>();
  handOver->fn = fn;
  {
    std::lock_guard lock(mutex_);
    ++pending_;
  }
  changed_.notify_all();
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [this, handOver] {
        // Counted as served before fn runs, so a wait inside fn does not return at once for this
        // same hand-over.
        Served();
        ++serving_;
        try {
          handOver->fn();
        } catch (...) {
          handOver->error = std::current_exception();
        }
        --serving_;
        {
          std::lock_guard lock(handOver->mutex);
          handOver->finished = true;
        }
        handOver->done.notify_all();
      },
      Qt::QueuedConnection);
  std::unique_lock lock(handOver->mutex);
  handOver->done.wait(lock, [&] { return handOver->finished; });
  if (handOver->error)
    std::rethrow_exception(handOver->error);
}

void QtUiBridge::Served() {
  std::lock_guard lock(mutex_);
  --pending_;
}

void QtUiBridge::ProcessMessages() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtUiBridge::WaitForMessages(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  changed_.wait_for(lock, limit, [&] { return pending_ > 0 || woken_; });
  woken_ = false;
}

void QtUiBridge::Wake() {
  {
    std::lock_guard lock(mutex_);
    woken_ = true;
  }
  changed_.notify_all();
}

}  // namespace tessel
