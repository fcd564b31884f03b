#pragma once
#include <cstdint>

namespace tessel {

// Milliseconds on a steady clock, as an unsigned 32-bit value that wraps after
// about 49.7 days: take differences (now - then), never compare raw values.
uint32_t GetTickCount();

// Sleeps the calling thread; processes no messages.
void Delay(int milliseconds);

}  // namespace tessel
