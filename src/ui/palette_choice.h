#pragma once
// The palette the window is drawn in: the desktop's, or a dark one when the
// environment asks for it (TESSEL_PALETTE=dark), for desktops that do not
// pass their dark mode on to Qt programs.
//
// Threads: the UI thread only, after the QApplication is made.

#include <QPalette>

namespace tessel {

QPalette DarkPalette();

// Applies TESSEL_PALETTE: "dark" draws the window in the Fusion style (unless
// QT_STYLE_OVERRIDE names another) with DarkPalette(); anything else leaves
// the desktop's palette.
void ApplyChosenPalette();

}  // namespace tessel
