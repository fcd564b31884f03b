#pragma once
// The transfer status dialog as the protocols see it: a caption, the last
// status text, a progress bar and Cancel. Cancel only hides the dialog; the
// transfers that can be cancelled watch Visible() and stop on their own.
//
// Threads: Start, UpdateProgress and Cancel on the UI thread only (workers
// hand them over); Visible() from any thread.

#include <atomic>
#include <string>

namespace tessel {

class StatusDialog {
 public:
  virtual ~StatusDialog() = default;

  // Opens the dialog for a new transfer (resets caption, text and bar).
  virtual void Start(const std::string& caption, bool showCancel) = 0;

  // One status call in the TProgressEvent shape; dropped while hidden.
  // Kind 2 sets the bar to position of max; kind 3 hides the dialog.
  virtual void UpdateProgress(const std::string& text, int kind, int position, int max,
                              int extra) = 0;

  // The Cancel button, the close box and Esc.
  virtual void Cancel() { SetVisible(false); }

  bool Visible() const { return visible_.load(); }

 protected:
  void SetVisible(bool visible) { visible_.store(visible); }

 private:
  std::atomic<bool> visible_{false};
};

// A status text on one line, where a log or a terminal needs it:
// "512/1024 bytes\r\n(50%)\r\n512 bytes/s" -> "512/1024 bytes (50%) 512 bytes/s".
inline std::string OneLine(const std::string& text) {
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

}  // namespace tessel
