#pragma once
// Small helpers the link tests share.

#include <chrono>
#include <functional>
#include <string>

#include "link/link_helpers.h"
#include "link/port.h"

namespace tessel::testing {

class Stopwatch {
 public:
  long Ms() const {
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::steady_clock::now() - start_)
                                 .count());
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// The message of the tessel::Error that fn throws, or "" when it returns.
inline std::string ErrorOf(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const Error& e) {
    return e.what();
  }
  return {};
}

// A port record that is closed at the end of the test, whatever happened.
struct ScopedPort {
  TPortRec rec;
  ~ScopedPort() { ClosePort(rec); }
};

}  // namespace tessel::testing
