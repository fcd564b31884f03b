#pragma once
// The window's own icons, drawn as lines and shapes at whatever size and
// scale they are shown (crisp at 200 %), in the colours of the palette in use
// (they read on a dark palette as on a light one).
//
// Threads: the UI thread only.

#include <QIcon>

namespace tessel {

enum class PaintedIcon {
  Folder,
  TransferFolder,
  Home,
  Desktop,
  Documents,
  Downloads,
  Removable,
  FileSystem,
  NewFolder,
  ScreenCapture,
  Receive,
  Exit,
  Copy,
  Save,
  Close,
};

QIcon MakePaintedIcon(PaintedIcon kind);

}  // namespace tessel
