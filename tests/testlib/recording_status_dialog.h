#pragma once
// A status dialog for tests: records every call and lets a test press Cancel.

#include <mutex>
#include <string>
#include <vector>

#include "protocols/status_dialog.h"

namespace tessel::testing {

struct StatusCall {
  std::string text;
  int kind = 0;
  int position = 0;
  int max = 0;
};

class RecordingStatusDialog : public StatusDialog {
 public:
  void Start(const std::string& caption, bool showCancel) override;
  void UpdateProgress(const std::string& text, int kind, int position, int max, int extra) override;

  // Hides the dialog once a status call whose text contains `text` has been
  // shown (as a user pressing Cancel when they see it).
  void CancelWhenShown(const std::string& text);

  std::vector<std::string> Captions() const;
  std::vector<StatusCall> Calls() const;  // only those shown while visible
  std::vector<std::string> Texts() const;
  bool Saw(const std::string& textPart) const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> captions_;
  std::vector<StatusCall> calls_;
  std::string cancelOn_;
};

}  // namespace tessel::testing
