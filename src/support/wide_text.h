#pragma once
// Windows speaks UTF-16 in its wide calls; the kit keeps every text in UTF-8.
#ifdef _WIN32

#include <string>
#include <string_view>

namespace tessel {

std::wstring Wide(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);
// The system's words for an error code of GetLastError(), in UTF-8.
std::string WindowsErrorText(unsigned long error);

}  // namespace tessel

#endif
