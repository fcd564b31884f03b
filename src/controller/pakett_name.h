#pragma once
// The file name a received Pakett is saved under.

#include <string>

#include "support/error.h"

namespace tessel {

// The name carried in the data: when the ninth byte holds n with 0 < n < 36,
// the n bytes from the tenth on (fewer when the data end earlier); "untitled"
// otherwise.
std::string PakettName(const ByteString& data);

// The name as a plain file name that cannot choose a folder: path separators,
// control characters and a leading dot are replaced by "_", so ".." and
// "a/../b" stay inside the folder; then made a name Windows can hold
// (PortableFileName). An empty result becomes "untitled".
std::string SafeFileName(const std::string& name);

// folder/name, or when that exists the name numbered before its extension
// (PROG-2.PAK, PROG-3.PAK, ...; a name without one, or whose only dot leads
// it, gets the number at its end): a received file never replaces one
// already there.
std::string UnusedPath(const std::string& folder, const std::string& name);

}  // namespace tessel
