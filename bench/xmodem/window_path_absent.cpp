/*
 * Built without the window: the caller skips the window row, and any receive fails at once.
 */
#include "window_path.h"

namespace tessel {

bool WindowPathBuilt() {
  return false;
}

double WindowPathReceive(const std::string&, size_t, const std::function<void()>&,
                         std::string& failure) {
  failure = "built without the window";
  return -1;
}

}  // namespace tessel
