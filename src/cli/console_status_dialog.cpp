/*
 * Shows a transfer's status on the Console and keeps all progress to a single line. On a terminal,
 * each progress update redraws the live line. In a pipe, progress is written as plain lines, at
 * most one per kLogProgressEveryMs ticks. Start records the caption that prefixes every later line
 * and resets the throttle. An ended update writes any final message, clears the live line and
 * hides the dialog, after which updates are ignored.
 */
#include "cli/console_status_dialog.h"

#include <algorithm>

#include "link/link_helpers.h"
#include "support/ticks.h"

namespace tessel::cli {
namespace {

constexpr int kBarWidth = 20;

}  // namespace

// For example, position 30, max 120 and width 20 give 30*20/120 = 5 '#' and 15 '.'. A position
// past max counts as max, and a non-positive max or position gives an empty bar.
std::string ProgressBar(int position, int max, int width) {
  int filled = 0;
  if (max > 0 && position > 0)
    filled = static_cast<int>(static_cast<int64_t>(std::min(position, max)) * width / max);
  return "[" + std::string(static_cast<size_t>(filled), '#') +
         std::string(static_cast<size_t>(width - filled), '.') + "]";
}

ConsoleStatusDialog::ConsoleStatusDialog(Console& console, std::function<uint32_t()> now)
    : console_(console), now_(std::move(now)) {}

uint32_t ConsoleStatusDialog::Now() const {
  return now_ ? now_() : GetTickCount();
}

// The second argument is unused.
void ConsoleStatusDialog::Start(const std::string& caption, bool) {
  caption_ = caption;
  // Resets the throttle, so in a pipe the first progress line comes no sooner than 5 s after the
  // caption.
  lastProgressLine_ = Now();
  SetVisible(true);
  if (console_.Terminal())
    console_.Live(caption_);
  else
    console_.Line(caption_);
}

void ConsoleStatusDialog::UpdateProgress(const std::string& text, int kind, int position, int max,
                                         int) {
  // Updates after an ended update are dropped.
  if (!Visible())
    return;
  const std::string line = OneLine(text);
  switch (kind) {
    case kProgress:
      Progress(line, position, max);
      return;
    case kEnded:
      if (!line.empty())
        console_.Line(caption_ + ": " + line);
      console_.ClearLive();
      SetVisible(false);
      return;
    default:
      console_.Line(caption_ + ": " + line);
  }
}

void ConsoleStatusDialog::Progress(const std::string& text, int position, int max) {
  // Where the transfer does not know its size, the text has the bytes so far
  // and the rate, and no bar pretends to more.
  const bool totalKnown = max != kUnknownTotal && max > 0;
  if (console_.Terminal()) {
    console_.Live(totalKnown ? caption_ + " " + ProgressBar(position, max, kBarWidth) + " " + text
                             : caption_ + ": " + text);
    return;
  }
  const uint32_t now = Now();
  // Unsigned subtraction still works across the tick's wraparound: last 0xFFFFF000 and now 0x388
  // differ by 5000.
  if (now - lastProgressLine_ < kLogProgressEveryMs)
    return;
  lastProgressLine_ = now;
  console_.Line(caption_ + ": " + text);
}

// The live line is erased before the base class cancels.
void ConsoleStatusDialog::Cancel() {
  console_.ClearLive();
  StatusDialog::Cancel();
}

}  // namespace tessel::cli
