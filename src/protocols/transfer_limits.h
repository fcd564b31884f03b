#pragma once
// Bounds on what a calculator can make the PC hold. The largest calculator
// holds a few MiB; a file far beyond that is a damaged or hostile transfer,
// refused before it can fill the PC's memory.

#include <cstdint>

namespace tessel {

inline constexpr uint64_t kMaxReceivedFileBytes = 64 * 1024 * 1024;

}  // namespace tessel
