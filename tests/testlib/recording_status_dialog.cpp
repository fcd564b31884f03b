/*
 * Implements a StatusDialog for tests. It records each caption, and each progress call made while
 * the dialog is visible, under a single mutex, so a worker thread can report while the test reads.
 * Hiding the dialog stands in for the user closing it or pressing Cancel.
 */
#include "testlib/recording_status_dialog.h"

namespace tessel::testing {

void RecordingStatusDialog::Start(const std::string& caption, bool) {
  std::lock_guard lock(mutex_);
  captions_.push_back(caption);
  SetVisible(true);
}

void RecordingStatusDialog::UpdateProgress(const std::string& text, int kind, int position, int max,
                                           int) {
  std::lock_guard lock(mutex_);
  // Calls made after the dialog is hidden are dropped, which is why Calls holds only what was
  // shown.
  if (!Visible())
    return;
  calls_.push_back({text, kind, position, max});
  // A call of kind 3 is recorded first and then hides the dialog.
  if (kind == 3)
    SetVisible(false);
  if (!cancelOn_.empty() && text.find(cancelOn_) != std::string::npos) {
    // The cancel text works once: it is cleared when it matches, so the next Start is not
    // cancelled by it.
    cancelOn_.clear();
    SetVisible(false);
  }
}

void RecordingStatusDialog::CancelWhenShown(const std::string& text) {
  std::lock_guard lock(mutex_);
  cancelOn_ = text;
}

std::vector<std::string> RecordingStatusDialog::Captions() const {
  std::lock_guard lock(mutex_);
  return captions_;
}

std::vector<StatusCall> RecordingStatusDialog::Calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

std::vector<std::string> RecordingStatusDialog::Texts() const {
  std::vector<std::string> texts;
  // Texts and Saw work on the copy that Calls returns, so they hold the lock only while that copy
  // is made.
  for (const auto& call : Calls()) texts.push_back(call.text);
  return texts;
}

bool RecordingStatusDialog::Saw(const std::string& textPart) const {
  for (const auto& call : Calls())
    if (call.text.find(textPart) != std::string::npos)
      return true;
  return false;
}

}  // namespace tessel::testing
