#pragma once
// The kit's side of a soak transfer: a status dialog that records what the
// user would see, the link opened as a front end opens it, and the thread
// count that shows a leaked thread.

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "link/port.h"
#include "protocols/status_dialog.h"

namespace tessel::soak {

class SoakDialog : public StatusDialog {
 public:
  // Called on a step forward: a progress call with more data moved than any
  // before it in this dialog's life.
  std::function<void()> OnStep;

  void Start(const std::string& caption, bool showCancel) override;
  void UpdateProgress(const std::string& text, int kind, int position, int max, int extra) override;
  std::string LastText() const;
  int Ends() const { return ends_.load(); }

 private:
  mutable std::mutex mutex_;
  std::string lastText_;
  std::atomic<int> ends_{0};
  int64_t furthest_ = -1;
};

// Opens the link by name, retrying while the device is away (a cable being
// plugged in again); false when it stayed away for timeoutMs.
bool OpenWithin(TPortRec& port, const std::string& name, int timeoutMs);

// Threads of this process now.
int ThreadCount();
// Waits until the process is back to `count` threads; false when it is not
// within timeoutMs.
bool ThreadsBackTo(int count, int timeoutMs);

}  // namespace tessel::soak
