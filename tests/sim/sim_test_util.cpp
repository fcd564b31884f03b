#include "sim_test_util.h"

#include <fstream>
#include <random>
#include <sstream>

namespace tessel::testing {

ByteString AllByteValues() {
  ByteString s;
  for (int i = 0; i < 256; ++i) s += static_cast<char>(i);
  return s;
}

ByteString Noise(size_t size, unsigned seed) {
  std::mt19937 rng(seed);
  ByteString s(size, '\0');
  for (char& c : s) c = static_cast<char>(rng() & 0xFF);
  return s;
}

void WriteFile(const std::string& path, const ByteString& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

ByteString ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

::testing::AssertionResult SameBytes(const ByteString& got, const ByteString& want) {
  if (got == want)
    return ::testing::AssertionSuccess();
  size_t i = 0;
  while (i < got.size() && i < want.size() && got[i] == want[i]) ++i;
  return ::testing::AssertionFailure() << "got " << got.size() << " bytes, want " << want.size()
                                       << "; first difference at offset " << i;
}

sim::Timing FastTiming() {
  sim::Timing t;
  t.startWaitMs = 20000;
  t.packetTimeoutMs = 2000;
  t.maxRetries = 8;
  t.xmodemReplyMs = 3000;
  t.startByteEveryMs = 1000;
  t.romQuietMs = 1500;
  return t;
}

std::string CKermitLineSetup(const std::string& port) {
  return "set line " + port +
         ", set speed 9600, set carrier-watch off, set flow none, set parity none,"
         " set block-check 1, set window 1, set receive packet-length 94,"
         " set send packet-length 94, set file type binary, set file names literal,"
         " set file collision overwrite, set transfer mode manual";
}

}  // namespace tessel::testing
