/*
 * Portable clock helpers over std::chrono and the C time functions.
 */
#include "support/ticks.h"

#include <chrono>
#include <thread>

namespace tessel {

uint32_t GetTickCount() {
  using namespace std::chrono;
  auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  // The cast keeps the low 32 bits, which gives the wrap.
  return static_cast<uint32_t>(ms);
}

std::tm LocalTimeNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#ifdef _WIN32
  // localtime_s here takes the result first, while localtime_r takes it second.
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  return local;
}

void Delay(int milliseconds) {
  if (milliseconds > 0)
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace tessel
