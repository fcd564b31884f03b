#pragma once
// A pseudo-terminal pair for tests: the kit opens `slaveName` through the link
// as a serial device; the test (or the virtual calculator) plays the other end
// on `master`, raw.

#include <string>
#include <string_view>

namespace tessel::testing {

class PtyPair {
 public:
  PtyPair();
  ~PtyPair();
  PtyPair(const PtyPair&) = delete;
  PtyPair& operator=(const PtyPair&) = delete;

  int master() const { return master_; }
  const std::string& slaveName() const { return slaveName_; }

  void Write(std::string_view bytes);              // all of them
  std::string Read(size_t wanted, int timeoutMs);  // up to wanted, waiting at most timeoutMs
  std::string ReadAvailable(int quietMs = 50);     // until quiet for quietMs

 private:
  int master_ = -1;
  int slaveKeepAlive_ = -1;  // keeps the pair alive while the kit's end is closed
  std::string slaveName_;
};

}  // namespace tessel::testing
