#pragma once
// Help: the HTML pages per language, the help viewer, F1 context help and the popups.

namespace tessel {

class TFVelaDir;

// Wires the commands into the window; run once by its constructor.
void InstallHelp(TFVelaDir& window);

}  // namespace tessel
