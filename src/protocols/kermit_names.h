#pragma once
// File names that arrive in Kermit "F" and "R" packets come from whatever is on
// the cable (control-prefix decoded first, as any data field); only their last
// component is ever joined to the PC folder, and never a hidden one.

#include <string>
#include <string_view>

namespace tessel {

// The name's last component: what follows the last "/", "\" or ":" (a drive
// or a stream name), as a folder shared with Windows can hold it
// (PortableFileName). Empty when nothing usable is left: an empty name, "."
// or "..", or one holding a control character.
std::string KermitFileName(std::string_view received);

// A name beginning with "." is a hidden file (".profile", ".netrc"): never
// replaced nor sent out on a calculator's word.
bool IsHiddenFileName(std::string_view name);

}  // namespace tessel
