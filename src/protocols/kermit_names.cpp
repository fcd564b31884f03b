#include "protocols/kermit_names.h"

#include "support/portable_names.h"

namespace tessel {

std::string KermitFileName(std::string_view received) {
  // Every ":" counts, not only a leading drive: "a:C:x" must not turn into a
  // drive-relative "C:x" that leaves the folder on Windows.
  const size_t cut = received.find_last_of("/\\:");
  const std::string_view name = cut == std::string_view::npos ? received : received.substr(cut + 1);
  if (name.empty() || name == "." || name == "..")
    return {};
  for (char c : name) {
    auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F)
      return {};
  }
  return PortableFileName(name);
}

bool IsHiddenFileName(std::string_view name) {
  return !name.empty() && name.front() == '.';
}

}  // namespace tessel
