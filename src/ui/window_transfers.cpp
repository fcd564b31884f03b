#include "ui/window_transfers.h"

#include "ui/main_window.h"

namespace tessel {

void InstallWindowTransfers(TFVelaDir& window) {
  (void)window;
}

}  // namespace tessel
