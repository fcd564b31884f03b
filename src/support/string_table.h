#pragma once
// The program's user-visible texts that lower layers share. Protocol literals
// stay beside their protocol; these are the translatable ones.

#include "support/translation.h"

namespace tessel::text {

inline constexpr Text kConnectionError =
    TESSEL_TEXT("Link", "Connection Error.\r\nPlease check your connections.");
inline constexpr Text kError = TESSEL_TEXT("Link", "Error");
// %1 an error's own words.
inline constexpr Text kErrorWithReason = TESSEL_TEXT("Link", "Error(%1)");
// %1 bytes done, %2 bytes in all, %3 the percentage done, %4 the rate.
inline constexpr Text kProgressBytes = TESSEL_TEXT("Link", "%1/%2 bytes\r\n(%3%)\r\n%4 bytes/s");
inline constexpr Text kProgressKbytes = TESSEL_TEXT("Link", "%1/%2 Kbytes\r\n(%3%)\r\n%4 Kbytes/s");
// %1 bytes so far, %2 the rate; the whole size is not known.
inline constexpr Text kProgressSoFarBytes = TESSEL_TEXT("Link", "%1 bytes\r\n%2 bytes/s");
inline constexpr Text kProgressSoFarKbytes = TESSEL_TEXT("Link", "%1 Kbytes\r\n%2 Kbytes/s");
// %1 a number of bytes.
inline constexpr Text kByteCount = TESSEL_TEXT("Link", "%1 bytes");
inline constexpr Text kMebibyteCount = TESSEL_TEXT("Link", "%1 MiB");

// %1 the file's name, %2 the system's reason.
inline constexpr Text kCannotWrite = TESSEL_TEXT("Files", "Cannot write \"%1\": %2");
inline constexpr Text kCannotOpen = TESSEL_TEXT("Files", "Cannot open \"%1\": %2");
inline constexpr Text kCannotRead = TESSEL_TEXT("Files", "Cannot read \"%1\": %2");
inline constexpr Text kNoFileName = TESSEL_TEXT("Files", "Cannot write a file without a name");
inline constexpr Text kThreadFailed =
    TESSEL_TEXT("Link", "Unexpected failure in a transfer thread");

}  // namespace tessel::text
