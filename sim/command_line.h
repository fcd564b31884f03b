#pragma once

namespace tessel::sim {

// The whole `tessel-sim` program: parses, runs, prints; returns the exit status.
int RunSimCommandLine(int argc, char** argv);

}  // namespace tessel::sim
