#include "ui/folder_commands.h"

#include "ui/main_window.h"

namespace tessel {

void InstallFolderCommands(TFVelaDir& window) {
  (void)window;
}

}  // namespace tessel
