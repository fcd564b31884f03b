/*
 * Compares two byte strings. When they differ, it reports both lengths, the first offset at which
 * they differ with both byte values there, and how many bytes differ over the shorter length.
 */
#include "testlib/same_bytes.h"

#include <cstdint>

namespace tessel::testing {

::testing::AssertionResult SameBytes(std::string_view got, std::string_view want) {
  if (got == want)
    return ::testing::AssertionSuccess();
  size_t at = 0;
  while (at < got.size() && at < want.size() && got[at] == want[at]) ++at;
  size_t differing = 0;
  for (size_t i = 0; i < got.size() && i < want.size(); ++i) differing += got[i] != want[i];
  auto result = ::testing::AssertionFailure()
                << "got " << got.size() << " bytes, want " << want.size()
                << "; first difference at offset " << at;
  if (at < got.size() && at < want.size())
    result << " (" << static_cast<int>(static_cast<uint8_t>(got[at])) << " for "
           << static_cast<int>(static_cast<uint8_t>(want[at])) << ")";
  return result << ", " << differing << " bytes differ";
}

}  // namespace tessel::testing
