/*
 * Turns a byte bound into text for the user, in whole mebibytes when the bound divides evenly.
 */
#include "protocols/transfer_limits.h"

#include "support/string_table.h"

namespace tessel {

std::string SizeBoundText(uint64_t bytes) {
  constexpr uint64_t kMiB = 1024 * 1024;
  // 1572864 is not a whole MiB, so it reads as bytes.
  if (bytes >= kMiB && bytes % kMiB == 0)
    return Tr(text::kMebibyteCount, {std::to_string(bytes / kMiB)});
  return Tr(text::kByteCount, {std::to_string(bytes)});
}

}  // namespace tessel
