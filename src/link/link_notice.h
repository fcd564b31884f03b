#pragma once
// The explanation of the last open failure, taken by TakeLinkNotice (port.h).

#include <string>

namespace tessel {

void SetLinkNotice(const std::string& line);  // empty keeps the previous notice

}  // namespace tessel
