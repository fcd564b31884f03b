/*
 * Renders a status dialog as text on a stream. On a terminal a single line is redrawn in place
 * with '\r' and a 30-cell bar, and barShown_ records that it still lacks its line end. Any other
 * output first ends that line, so bars and plain lines never merge. Elsewhere every call prints
 * "caption: text".
 */
#include "controller/console_status_dialog.h"

#include "link/link_helpers.h"
#include "support/terminal.h"

namespace tessel {
namespace {

constexpr int kBarWidth = 30;

}  // namespace

// Runs of CR and LF become a single space; leading and trailing ones vanish. "a\r\n\r\nb\r\n"
// gives "a b".
std::string OneLine(const std::string& text) {
  std::string line;
  bool gap = false;
  for (char c : text) {
    if (c == '\r' || c == '\n') {
      gap = true;
      continue;
    }
    if (gap && !line.empty())
      line += ' ';
    gap = false;
    line += c;
  }
  return line;
}

ConsoleStatusDialog::ConsoleStatusDialog(std::ostream& out, bool terminal)
    : out_(out), terminal_(terminal) {}

bool ConsoleStatusDialog::StdoutIsTerminal() {
  return terminal::StdoutIsTerminal();
}

void ConsoleStatusDialog::Start(const std::string& caption, bool) {
  // Ends a previous transfer's bar before the new caption is used.
  EndBarLine();
  caption_ = caption;
  SetVisible(true);
  if (terminal_) {
    DrawBar({}, 0, 1);
  } else {
    out_ << caption_ << std::endl;
  }
}

void ConsoleStatusDialog::UpdateProgress(const std::string& text, int kind, int position, int max,
                                         int) {
  if (!Visible())
    return;
  const std::string line = OneLine(text);
  // Prints the end text, if any, under the bar, then hides the dialog so later calls are ignored.
  if (kind == kEnded) {
    if (!line.empty()) {
      EndBarLine();
      out_ << caption_ << ": " << line << std::endl;
    }
    EndBarLine();
    SetVisible(false);
    return;
  }
  if (kind == kProgress) {
    if (terminal_) {
      DrawBar(line, position, max);
    } else {
      out_ << caption_ << ": " << line << std::endl;
    }
    return;
  }
  EndBarLine();
  out_ << caption_ << ": " << line << std::endl;
}

void ConsoleStatusDialog::Cancel() {
  EndBarLine();
  StatusDialog::Cancel();
}

void ConsoleStatusDialog::EndBarLine() {
  if (!barShown_)
    return;
  out_ << std::endl;
  barShown_ = false;
}

void ConsoleStatusDialog::DrawBar(const std::string& text, int position, int max) {
  int filled = 0;
  if (max > 0 && position > 0) {
    // Clamped to max and widened to 64 bits before multiplying. Position 512 of 1024 gives
    // 512*30/1024 = 15 '#' and 15 '.'.
    filled = static_cast<int>(static_cast<int64_t>(std::min(position, max)) * kBarWidth / max);
  }
  // "\x1b[K" clears what a longer earlier text left to the right.
  out_ << '\r' << caption_ << " [" << std::string(static_cast<size_t>(filled), '#')
       << std::string(static_cast<size_t>(kBarWidth - filled), '.') << "] " << text << "\x1b[K"
       << std::flush;
  barShown_ = true;
}

}  // namespace tessel
