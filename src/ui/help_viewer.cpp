#include "ui/help_viewer.h"

#include "ui/main_window.h"

namespace tessel {

void InstallHelp(TFVelaDir& window) {
  (void)window;
}

}  // namespace tessel
