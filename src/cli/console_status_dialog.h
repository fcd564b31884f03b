#pragma once
// The status dialog of tessel-cli: a transfer's progress on the console. On
// a terminal it is the live line, with a bar where the total is known; in a
// pipe, a file or a journal it is the caption when the transfer starts, its
// messages, and a progress line at most every few seconds, so a long
// transfer shows it is alive and a short one leaves no progress at all. What
// a transfer has achieved is the summary line its command writes.
//
// Threads: Start, UpdateProgress and Cancel on the UI thread; Visible() from
// any thread.

#include <cstdint>
#include <functional>
#include <string>

#include "cli/console.h"
#include "protocols/status_dialog.h"

namespace tessel::cli {

class ConsoleStatusDialog : public StatusDialog {
 public:
  static constexpr uint32_t kLogProgressEveryMs = 5000;

  // `now`: the millisecond tick (GetTickCount by default).
  explicit ConsoleStatusDialog(Console& console, std::function<uint32_t()> now = {});

  void Start(const std::string& caption, bool showCancel) override;
  void UpdateProgress(const std::string& text, int kind, int position, int max, int extra) override;
  void Cancel() override;

 private:
  void Progress(const std::string& text, int position, int max);
  uint32_t Now() const;

  Console& console_;
  std::function<uint32_t()> now_;
  std::string caption_;
  uint32_t lastProgressLine_ = 0;  // the tick of the last progress line, or of the start
};

// The bar of a transfer whose total is known: "[###...]", `width` marks wide.
std::string ProgressBar(int position, int max, int width);

}  // namespace tessel::cli
