#pragma once
// Bounds on what a calculator can make the PC hold. The largest calculator
// holds a few MiB; a file far beyond that is a damaged or hostile transfer,
// refused before it can fill the PC's memory.

#include <cstdint>
#include <string>

namespace tessel {

inline constexpr uint64_t kMaxReceivedFileBytes = 64 * 1024 * 1024;

// A bound as the user reads it: "64 MiB", or "100 bytes" below a whole MiB.
std::string SizeBoundText(uint64_t bytes);

}  // namespace tessel
