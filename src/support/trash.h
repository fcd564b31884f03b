#pragma once
// The desktop trash (the freedesktop.org trash of Linux and BSD desktops, the
// Recycle Bin on Windows): a file or folder moved there can be brought back
// from the file manager. Used
// by the window's Delete and for the old copy of a file the calculator sends
// again.
//
// Threads: any; two moves at once get different names in the trash.

#include <string>

namespace tessel {

struct TrashResult {
  bool moved = false;
  std::string where{};   // the item's place in the trash, once moved
  std::string reason{};  // why it could not be moved ("it does not exist", ...)
};

// Moves path into the trash of its file system: the home trash
// ($XDG_DATA_HOME/Trash) when it is on the same file system, otherwise the
// trash at the top of its own (.Trash-UID), so the move is always a rename.
// Never deletes anything for good: when no trash can take it, path stays
// where it was and the result says why.
TrashResult MoveIntoTrash(const std::string& path);

}  // namespace tessel
