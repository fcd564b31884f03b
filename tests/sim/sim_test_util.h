#pragma once
// Files and settings the virtual calculator's tests share.

#include <gtest/gtest.h>

#include <string>

#include "sim/virtual_calculator.h"
#include "support/error.h"
#include "testlib/same_bytes.h"

namespace tessel::testing {

ByteString AllByteValues();                    // 0x00 .. 0xFF once each
ByteString Noise(size_t size, unsigned seed);  // every byte value, repeatable
void WriteFile(const std::string& path, const ByteString& bytes);
ByteString ReadFile(const std::string& path);  // empty when missing

// The kit's side of a serial end the calculator made: the pty's other end, raw.
class KitEnd {
 public:
  explicit KitEnd(const std::string& path);
  ~KitEnd();
  KitEnd(const KitEnd&) = delete;
  KitEnd& operator=(const KitEnd&) = delete;
  void Write(const ByteString& bytes);
  ByteString Read(size_t count, int timeoutMs);    // up to count within timeoutMs
  ByteString ReadUntil(char last, int timeoutMs);  // through the first `last`

 private:
  int fd_ = -1;
};

// Short time-outs, so a failing test fails in seconds, not minutes.
sim::Timing FastTiming();

// A shell command running C-Kermit on `port` with `commands` after the
// options it needs to speak what the calculator understands. The port is
// handed over as descriptor 0: no lock files, which a killed Kermit leaves behind.
std::string CKermitOn(const std::string& port, const std::string& commands);

}  // namespace tessel::testing
