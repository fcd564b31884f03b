#pragma once
#include <cstdint>
#include <ctime>

namespace tessel {

// Milliseconds on a steady clock, as an unsigned 32-bit value that wraps after
// about 49.7 days: take differences (now - then), never compare raw values.
uint32_t GetTickCount();

// The wall clock's date and time where the user is, for names and stamps.
std::tm LocalTimeNow();

// Sleeps the calling thread; processes no messages.
void Delay(int milliseconds);

}  // namespace tessel
