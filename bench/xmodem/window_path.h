#pragma once
// The Pakett receive as the window runs it: the transfer controller on an
// open connection whose Kermit server is stopped first, the window's status
// dialog showing the progress and the Qt event loop serving the hand-overs.

#include <functional>
#include <string>

namespace tessel {

// Whether this build has the window; without it the window row is left out.
bool WindowPathBuilt();

// Seconds the controller took to receive the Pakett the calculator sends
// once startSending runs, or a negative value (the reason in failure).
double WindowPathReceive(const std::string& kitName, size_t expectedBytes,
                         const std::function<void()>& startSending, std::string& failure);

}  // namespace tessel
