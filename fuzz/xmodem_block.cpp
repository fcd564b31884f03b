// The XModem block check: any body gets a verdict without reading outside
// it, a Good body is one the sender could have built, and every block the
// sender builds is Good.
#include <algorithm>
#include <cstdlib>

#include "protocols/xmodem_block.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tessel;
  if (size < 4)
    return 0;
  const uint32_t expected = (uint32_t{data[0]} << 8 | data[1]) + 1;
  const std::string_view body(reinterpret_cast<const char*>(data) + 2, size - 2);
  BodyVerdict verdict = CheckBlockBody(body, expected);
  if (verdict == BodyVerdict::Good) {
    ByteString rebuilt = BuildBlock(body.substr(2, body.size() - 3), body.size() - 3, expected,
                                    BlockCheck::Checksum);
    if (rebuilt.substr(1) != body)
      std::abort();
  }
  const std::string_view payload = body.substr(0, std::min<size_t>(body.size(), 1024));
  const size_t blockSize = payload.size() > 128 ? 1024 : 128;
  ByteString block = BuildBlock(payload, blockSize, expected, BlockCheck::Checksum);
  if (CheckBlockBody(std::string_view(block).substr(1), expected) != BodyVerdict::Good)
    std::abort();
  return 0;
}
