#pragma once
// Bounds on what a transfer from the calculator may make the PC hold. A
// calculator's whole memory is a small fraction of this, so only a broken or
// hostile sender reaches it; it keeps such a sender from filling the PC's
// memory or disk.

#include <cstddef>

namespace tessel {

// The largest file the PC takes from the calculator, by either protocol.
inline constexpr size_t kMaxReceivedFileBytes = 64 * 1024 * 1024;

}  // namespace tessel
