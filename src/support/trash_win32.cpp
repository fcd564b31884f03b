#include <windows.h>
// After windows.h, which it builds on.
#include <shellapi.h>

#include "support/trash.h"
#include "support/wide_text.h"

namespace tessel {

// The Recycle Bin, through the shell: the same place and the same way back as
// a file deleted in the Explorer.
TrashResult MoveIntoTrash(const std::string& path) {
  std::wstring from = Wide(path);
  if (::GetFileAttributesW(from.c_str()) == INVALID_FILE_ATTRIBUTES)
    return {.reason = "it does not exist"};
  from.push_back(L'\0');  // the shell takes a list, ended by an empty name
  SHFILEOPSTRUCTW operation{};
  operation.wFunc = FO_DELETE;
  operation.pFrom = from.c_str();
  operation.fFlags = FOF_ALLOWUNDO | FOF_NOCONFIRMATION | FOF_SILENT | FOF_NOERRORUI;
  const int failed = ::SHFileOperationW(&operation);
  if (failed != 0 || operation.fAnyOperationsAborted)
    return {.reason = "the Recycle Bin did not take it (error " + std::to_string(failed) + ")"};
  return {.moved = true, .where = "the Recycle Bin"};
}

}  // namespace tessel
