/*
 * Rewrites a file name so Windows can hold it. Trailing dots and spaces are trimmed, reserved
 * characters become underscores, and then a reserved device stem gets an underscore after it.
 */
#include "support/portable_names.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace tessel {
namespace {

bool IsReservedDeviceName(std::string_view stem) {
  static constexpr std::array<std::string_view, 4> kDevices = {"CON", "PRN", "AUX", "NUL"};
  static constexpr std::array<std::string_view, 2> kNumbered = {"COM", "LPT"};
  std::string upper(stem);
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  if (std::find(kDevices.begin(), kDevices.end(), upper) != kDevices.end())
    return true;
  // Four letters ending in 1 to 9 after COM or LPT: "com3" matches, while "COM0" and "COM10" do
  // not.
  return upper.size() == 4 && upper[3] >= '1' && upper[3] <= '9' &&
         std::find(kNumbered.begin(), kNumbered.end(), upper.substr(0, 3)) != kNumbered.end();
}

}  // namespace

std::string PortableFileName(std::string_view name) {
  std::string portable(name);
  while (!portable.empty() && (portable.back() == '.' || portable.back() == ' '))
    portable.pop_back();
  for (char& c : portable) {
    if (std::string_view("<>:\"|?*").find(c) != std::string_view::npos)
      c = '_';
  }
  // Windows takes "CON.txt" and "CON .txt" for the device too.
  const size_t dot = std::min(portable.find('.'), portable.size());
  size_t stemEnd = dot;
  while (stemEnd > 0 && portable[stemEnd - 1] == ' ') --stemEnd;
  if (IsReservedDeviceName(std::string_view(portable).substr(0, stemEnd)))
    portable.insert(stemEnd, "_");
  return portable;
}

}  // namespace tessel
