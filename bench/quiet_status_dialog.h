#pragma once
// A status dialog that shows nothing, for the benchmarks: it is visible from
// a transfer's start to its end, as the kit's servers expect.

#include <string>

#include "link/link_helpers.h"
#include "protocols/status_dialog.h"

namespace tessel {

class QuietStatusDialog : public StatusDialog {
 public:
  void Start(const std::string&, bool) override { SetVisible(true); }
  void UpdateProgress(const std::string&, int kind, int, int, int) override {
    if (kind == kEnded)
      SetVisible(false);
  }
};

}  // namespace tessel
