#pragma once
// Whole-file helpers. All raise tessel::Error with the system's message and the
// file name on failure.

#include <string>
#include <string_view>

#include "support/error.h"

namespace tessel {

// Folder of the running program, without a trailing separator.
std::string ExeDir();

// Writes the bytes as they are. The target is replaced only once the new
// contents are safely on disk (temporary file in the same folder, flushed,
// renamed over it): a failure leaves an existing file untouched and no
// temporary behind.
void SaveStringToFile(std::string_view data, const std::string& fileName);

// Every byte of the file.
ByteString LoadFileToString(const std::string& fileName);

}  // namespace tessel
