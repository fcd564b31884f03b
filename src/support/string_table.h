#pragma once
// The program's user-visible texts that lower layers share. Protocol literals
// stay beside their protocol; these are the translatable ones.

namespace tessel::text {

inline constexpr const char* kConnectionError =
    "Connection Error.\r\nPlease check your connections.";
inline constexpr const char* kError = "Error";
inline constexpr const char* kBytes = " bytes";
inline constexpr const char* kBytesPerSecond = " bytes/s";
inline constexpr const char* kKbytes = " Kbytes";
inline constexpr const char* kKbytesPerSecond = " Kbytes/s";

}  // namespace tessel::text
