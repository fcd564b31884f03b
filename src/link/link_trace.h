#pragma once
// The packet trace: with env TESSEL_TRACE set, every read and write of the
// link is written with its tick to stderr, or to the file TESSEL_TRACE names
// (any value other than "1" or "stderr").

#include <cstddef>

namespace tessel {

bool LinkTraceOn();  // cheap after the first call
void TraceLinkBytes(const char* direction, const char* data, size_t size);

inline void TraceIfOn(const char* direction, const char* data, size_t size) {
  if (LinkTraceOn())
    TraceLinkBytes(direction, data, size);
}

}  // namespace tessel
