/*
 * Windows side of the native file calls. UTF-8 paths are widened for the wide-character API, and
 * HANDLEs travel as the integer FileHandle, with INVALID_HANDLE_VALUE mapped to kNoFile. Errors
 * are GetLastError() codes that ErrorText words. Reads and writes split sizes to fit the DWORD
 * counts the API takes, and a durable replace is one write-through move.
 */
#include <windows.h>

#include "support/native_file.h"
#include "support/wide_text.h"

namespace tessel::native {
namespace {

HANDLE Handle(FileHandle file) {
  return reinterpret_cast<HANDLE>(file);
}

FileHandle FromHandle(HANDLE handle) {
  // Every failed open returns kNoFile, the value the shared code tests for, not the handle's own
  // invalid value.
  return handle == INVALID_HANDLE_VALUE ? kNoFile : reinterpret_cast<FileHandle>(handle);
}

}  // namespace

bool IsFolder(const std::string& path) {
  const DWORD attributes = ::GetFileAttributesW(Wide(path).c_str());
  // A path naming nothing gives INVALID_FILE_ATTRIBUTES, so it counts as no folder.
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

int IsAFolderError() {
  return ERROR_DIRECTORY;  // "The directory name is invalid"
}

FileHandle CreateNew(const std::string& path, const std::string&, int& error, bool& exists) {
  // CREATE_NEW fails on any name that is taken, a link's included; a new
  // file takes the folder's permissions, as one that replaced another would.
  HANDLE file = ::CreateFileW(Wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    error = static_cast<int>(::GetLastError());
    // Either code counts as a taken name, so the caller can tell a clash from other failures.
    exists = error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS;
  }
  return FromHandle(file);
}

FileHandle OpenToRead(const std::string& path, int& error) {
  HANDLE file = ::CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE)
    error = static_cast<int>(::GetLastError());
  return FromHandle(file);
}

long Read(FileHandle file, char* buf, size_t size, int& error) {
  DWORD n = 0;
  // One call reads at most 0x40000000 bytes so the size fits a DWORD; a larger request gets a
  // short count.
  const DWORD want = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
  if (!::ReadFile(Handle(file), buf, want, &n, nullptr)) {
    error = static_cast<int>(::GetLastError());
    return -1;
  }
  return static_cast<long>(n);
}

bool WriteAll(FileHandle file, std::string_view data, int& error) {
  while (!data.empty()) {
    DWORD n = 0;
    // Each write is capped the same way, and the loop sends the rest until the view is empty.
    const DWORD want = data.size() > 0x40000000 ? 0x40000000 : static_cast<DWORD>(data.size());
    if (!::WriteFile(Handle(file), data.data(), want, &n, nullptr)) {
      error = static_cast<int>(::GetLastError());
      return false;
    }
    data.remove_prefix(n);
  }
  return true;
}

int FlushAndClose(FileHandle file) {
  // A flush error is kept ahead of a close error, and the handle is closed either way.
  int err = ::FlushFileBuffers(Handle(file)) ? 0 : static_cast<int>(::GetLastError());
  if (!::CloseHandle(Handle(file)) && err == 0)
    err = static_cast<int>(::GetLastError());
  return err;
}

void Close(FileHandle file) {
  ::CloseHandle(Handle(file));
}

int ReplaceDurably(const std::string& from, const std::string& to) {
  // Write-through: the rename is on the disk when the call returns.
  if (!::MoveFileExW(Wide(from).c_str(), Wide(to).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return static_cast<int>(::GetLastError());
  return 0;
}

void Remove(const std::string& path) {
  ::DeleteFileW(Wide(path).c_str());
}

std::string ErrorText(int error) {
  return WindowsErrorText(static_cast<unsigned long>(error));
}

std::string ProgramPath() {
  // GetModuleFileNameW fills the whole buffer when the path is cut short, so n equal to the size
  // means retry with twice the room: 260, then 520, and so on.
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n == 0)
      return {};
    if (n < path.size())
      return Narrow(std::wstring_view(path.data(), n));
    path.resize(path.size() * 2);
  }
}

}  // namespace tessel::native
