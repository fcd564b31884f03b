#pragma once
// The few file calls that differ between POSIX and Windows, beneath files.cpp
// (files_posix.cpp, files_win32.cpp). Paths are UTF-8. Errors are the
// platform's own codes (errno, or GetLastError() on Windows); ErrorText words
// them as the system does.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tessel::native {

using FileHandle = std::intptr_t;
inline constexpr FileHandle kNoFile = -1;

// Whether the path names a folder (false when it names nothing).
bool IsFolder(const std::string& path);
// The code that says a path is a folder where a file was meant.
int IsAFolderError();

// Creates the file, failing when anything at all has that name (a link
// included, which is never followed). A file that replaces `like` gets its
// permissions where the system keeps them. `exists` tells whether the name
// was taken.
FileHandle CreateNew(const std::string& path, const std::string& like, int& error, bool& exists);
FileHandle OpenToRead(const std::string& path, int& error);
// The count read, 0 at the end, or -1 with `error` set.
long Read(FileHandle file, char* buf, size_t size, int& error);
bool WriteAll(FileHandle file, std::string_view data, int& error);
// Flushes the contents to the disk and closes; 0 or the error.
int FlushAndClose(FileHandle file);
void Close(FileHandle file);

// Renames `from` over `to`, so that once it returns the new name and its
// contents survive a power cut; 0 or the error.
int ReplaceDurably(const std::string& from, const std::string& to);
void Remove(const std::string& path);

std::string ErrorText(int error);

// The running program's file.
std::string ProgramPath();

}  // namespace tessel::native
