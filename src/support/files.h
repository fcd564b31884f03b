#pragma once
// Whole-file helpers. All raise tessel::Error with the system's message and the
// file name on failure.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "support/error.h"

namespace tessel {

// Paths in UTF-8, as the kit keeps every name, on Windows too (where a
// path's narrow string would be the ANSI code page's).
std::filesystem::path PathFromUtf8(std::string_view utf8);
std::string Utf8(const std::filesystem::path& path);
// folder/name in UTF-8, with the system's separator.
std::string JoinPath(const std::string& folder, const std::string& name);

// Folder of the running program, without a trailing separator.
std::string ExeDir();

// Writes the bytes as they are. The target is replaced only once the new
// contents are safely on disk: they go to a temporary file of a fresh name in
// the same folder (created exclusively, so never through a link planted
// there), which is flushed, renamed over the target, and then the folder is
// flushed too, so that the new name survives a power cut. A failure leaves an
// existing file untouched and no temporary behind.
void SaveStringToFile(std::string_view data, const std::string& fileName);

// The same save for contents that come in pieces: `produce` calls `write`
// with each piece in turn. An exception from `produce` ends the save as a
// failure (and is passed on).
using WriteChunk = std::function<void(std::string_view chunk)>;
void SaveStreamToFile(const std::string& fileName,
                      const std::function<void(const WriteChunk& write)>& produce);

// Copies a file with that save, reading it in pieces, so a large file is
// never held whole.
void CopyFileSafely(const std::string& source, const std::string& target);

// Every byte of the file.
ByteString LoadFileToString(const std::string& fileName);

}  // namespace tessel
