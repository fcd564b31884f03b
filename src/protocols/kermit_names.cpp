#include "protocols/kermit_names.h"

#include <cctype>

namespace tessel {

std::string KermitFileName(std::string_view received) {
  size_t slash = received.find_last_of("/\\");
  std::string_view name = slash == std::string_view::npos ? received : received.substr(slash + 1);
  if (name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0])))
    name.remove_prefix(2);
  if (name.empty() || name == "." || name == "..")
    return {};
  for (char c : name) {
    auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F)
      return {};
  }
  return std::string(name);
}

}  // namespace tessel
