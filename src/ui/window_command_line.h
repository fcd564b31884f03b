#pragma once
// The window's own options, --help and --version, answered before Qt starts,
// so they work without a display (help2man and packaging checks run them so).
// Everything else on the command line is left to Qt and to the connection
// choice (an unknown word is ignored as it always was).
//
// Threads: the main thread, before the application exists.

#include <optional>
#include <ostream>

namespace tessel {

// The exit status when argv asks for help or the version (printed to `out`),
// otherwise nothing and the window starts.
std::optional<int> AnswerWindowInfoOptions(int argc, const char* const* argv, std::ostream& out);

}  // namespace tessel
