/*
 * Converts between UTF-8 and UTF-16 with the Windows calls, each in two passes: the first asks for
 * the length, the second fills a string of exactly that size. Empty input returns empty without
 * calling them. WindowsErrorText asks the system for an error's wording and trims it so it can sit
 * inside a longer message.
 */
#include <windows.h>

#include "support/wide_text.h"

namespace tessel {

std::wstring Wide(std::string_view utf8) {
  if (utf8.empty())
    return {};
  // An explicit length means the input needs no terminating null and the result carries none.
  const int size = static_cast<int>(utf8.size());
  const int n = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring wide(static_cast<size_t>(n), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), n);
  return wide;
}

std::string Narrow(std::wstring_view utf16) {
  if (utf16.empty())
    return {};
  const int size = static_cast<int>(utf16.size());
  const int n = ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<size_t>(n), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, narrow.data(), n, nullptr, nullptr);
  return narrow;
}

std::string WindowsErrorText(unsigned long error) {
  wchar_t* text = nullptr;
  const DWORD n = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  // The system allocated the buffer because of FORMAT_MESSAGE_ALLOCATE_BUFFER, so the text is
  // copied out before LocalFree releases it.
  std::wstring words = n > 0 && text ? std::wstring(text, n) : L"";
  if (text)
    ::LocalFree(text);
  // The system ends its sentences with a full stop and a line break; the
  // kit's messages go on after the words.
  while (!words.empty() && (words.back() == L'\n' || words.back() == L'\r' ||
                            words.back() == L' ' || words.back() == L'.'))
    words.pop_back();
  // When the system knows no wording for the code, e.g. 12345, the result is "Windows error
  // 12345".
  if (words.empty())
    return "Windows error " + std::to_string(error);
  return Narrow(words);
}

}  // namespace tessel
