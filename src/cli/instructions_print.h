#pragma once

#include <string>

#include "controller/calculator_instructions.h"

namespace tessel::cli {

// The instruction text with line ends for a terminal, its last step asking for Enter.
std::string TerminalInstructions(const std::string& text);

}  // namespace tessel::cli
