#pragma once
#include <ostream>

namespace tessel::cli {

// The whole tessel-cli program: parses, runs one command, reports; returns
// the exit status (0 done, 1 the transfer failed, 2 bad usage).
int RunCliCommandLine(int argc, char** argv, std::ostream& out, std::ostream& err);

}  // namespace tessel::cli
