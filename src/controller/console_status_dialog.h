#pragma once
// The status dialog of the headless front end: progress goes to a stream. On
// a terminal one line is redrawn with a progress bar; elsewhere (a pipe, a log
// file) every status call is one line.
//
// Threads: Start, UpdateProgress and Cancel on the UI thread; Visible() from
// any thread.

#include <ostream>
#include <string>

#include "protocols/status_dialog.h"

namespace tessel {

class ConsoleStatusDialog : public StatusDialog {
 public:
  explicit ConsoleStatusDialog(std::ostream& out, bool terminal = false);

  // For the standard output: a bar when it is a terminal.
  static bool StdoutIsTerminal();

  void Start(const std::string& caption, bool showCancel) override;
  void UpdateProgress(const std::string& text, int kind, int position, int max, int extra) override;
  void Cancel() override;

 private:
  void EndBarLine();
  void DrawBar(const std::string& text, int position, int max);

  std::ostream& out_;
  const bool terminal_;
  std::string caption_;
  bool barShown_ = false;  // a bar line is on screen without its line end
};

// "512/1024 bytes\r\n(50%)\r\n512 bytes/s" -> "512/1024 bytes (50%) 512 bytes/s"
std::string OneLine(const std::string& text);

}  // namespace tessel
