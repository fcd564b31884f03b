#pragma once
// The transfers the user starts from the window: receive a Pakett by wire, download an
// operating-system image, capture the screen.

namespace tessel {

class TFVelaDir;

// Wires the commands into the window; run once by its constructor.
void InstallWindowTransfers(TFVelaDir& window);

}  // namespace tessel
