#pragma once
// File names a folder shared with Windows can hold, made the same on every
// system: a file received on Linux keeps its name when the folder is opened on
// Windows, and on Windows no name ever opens a device instead of a file.

#include <string>
#include <string_view>

namespace tessel {

// - a reserved device name (CON, PRN, AUX, NUL, COM1-COM9, LPT1-LPT9, in any
//   case, alone or before an extension) gets "_" after its stem: "CON_",
//   "aux_.txt", so the file is kept under a name of its own;
// - the characters < > : " | ? * become "_";
// - trailing dots and spaces are dropped, as Windows would drop them.
// Empty when nothing is left.
std::string PortableFileName(std::string_view name);

}  // namespace tessel
