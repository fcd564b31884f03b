#pragma once
// Folder management from the window: new folder, rename in place, delete to the trash, the
// context menu of the folder tree and list.

#include <QString>
#include <functional>

namespace tessel {

class TFVelaDir;

// Wires the commands into the window; run once by its constructor. The
// context menu it opens is a QMenu named "FolderContextMenu".
void InstallFolderCommands(TFVelaDir& window);

}  // namespace tessel

namespace tessel {

// For tests: opener runs instead of the desktop's file manager; empty: the desktop's again.
void SetFileManagerOpener(std::function<bool(const QString& folder)> opener);

}  // namespace tessel
