#pragma once
// The calculator's roles, one exchange each. Each returns a result with a
// one-line summary, or throws tessel::Error with the reason it failed.

#include <string>
#include <vector>

#include "sim/line.h"
#include "sim/virtual_calculator.h"

namespace tessel::sim {

Result KermitSendFiles(Line& line, const std::vector<std::string>& files, const Timing& timing);
Result KermitGetFile(Line& line, const std::string& name, const std::string& outDir,
                     const Timing& timing);
Result KermitErrorPacket(Line& line, const std::string& text, const Timing& timing);
Result KermitMessagePacket(Line& line, const std::string& text, const Timing& timing);

Result XmodemSendPakett(Line& line, const std::string& file, bool oneK, const Timing& timing);
Result XmodemRequestFile(Line& line, bool crc, const std::string& outFile, const Timing& timing);

Result SendScreenDump(Line& line, const std::string& source, bool banded, const Timing& timing);
Result RunRomLoader(Line& line, const std::string& outFile, const Timing& timing);

// "12.3 s" style durations for summaries.
std::string Seconds(Clock::duration d);

}  // namespace tessel::sim
