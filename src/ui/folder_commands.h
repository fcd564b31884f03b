#pragma once
// Folder management from the window: new folder, rename in place, delete to the trash, the list's
// context menu.

namespace tessel {

class TFVelaDir;

// Wires the commands into the window; run once by its constructor.
void InstallFolderCommands(TFVelaDir& window);

}  // namespace tessel
