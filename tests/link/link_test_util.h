#pragma once
// Small helpers the link tests share.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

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

// ClearInput against a calculator that never stops talking: it gives up
// after about two seconds, and the link stays usable. `send` plays the
// calculator; reads wait readWaitMs (USB input arrives through its reader).
inline void ExpectClearInputGivesUpOnChatter(TPortRec& port,
                                             const std::function<void(std::string_view)>& send,
                                             int readWaitMs) {
  std::atomic<bool> stop{false};
  std::thread chatter([&] {
    while (!stop) {
      send("chatter");
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  });
  Stopwatch watch;
  ClearInput(port);
  long took = watch.Ms();
  stop = true;
  chatter.join();
  EXPECT_GE(took, 1900);
  EXPECT_LT(took, 4000);

  ClearInput(port);
  send("OK");
  ByteString buf(2, '\0');
  EXPECT_EQ(ReadPort(port, buf, readWaitMs), 2);
  EXPECT_EQ(buf, "OK");
}

}  // namespace tessel::testing
