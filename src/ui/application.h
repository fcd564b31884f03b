#pragma once
// Program start of the window: one instance per user, the application's
// title and help file, the windows, the UI bridge, and the message loop until
// the main window closes.
//
// Threads: the main thread only.

namespace tessel {

// Runs the program; returns its exit code.
int RunTessel(int argc, char** argv);

}  // namespace tessel
