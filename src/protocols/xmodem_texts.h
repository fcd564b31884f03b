#pragma once
// User-visible texts of the XModem receive, the block send, the ROM stream and
// the screen capture, kept together so a translation finds them in one place.

namespace tessel::text {

inline constexpr const char* kCopying = "Copying ";
inline constexpr const char* kSending = "Sending ";
inline constexpr const char* kNotReady = "Q8s,Q7s,Q7+,Q7 is not ready";
inline constexpr const char* kReceiveCancelled = "The receive was cancelled.";
inline constexpr const char* kNoBlockReceived =
    "The calculator ended the send without any data, so there is no Pakett to save. Choose the "
    "Pakett on the calculator and send it again.";
// %s: the bound, as "64 MiB" or "N bytes".
inline constexpr const char* kReceivedTooMuch =
    "The calculator sent more than %s, more than any calculator holds, so the receive was "
    "stopped and nothing was kept. Check that the calculator is what sends on this connection, "
    "and send the Pakett again.";
inline constexpr const char* kSendByWireTitle = "Send file to Q8s, Q7/Q7+ (By Wire)";

inline constexpr const char* kConnecting = "Connecting ...";
inline constexpr const char* kUnableToOpenFile = "Unable to open file %s";
inline constexpr const char* kWinErr = " - WinErr=%d";
inline constexpr const char* kCannotReadFile = "Cannot read from file %s";
inline constexpr const char* kImageTooLarge =
    "The image file %s is 4 GiB or larger; the calculator cannot take it. Choose a valid ROM "
    "image.";
inline constexpr const char* kRomWriteFailed =
    "The link refused the ROM image at byte %lld of %lld. The calculator holds a partial "
    "image: put it back into its loading mode and download the image again.";
inline constexpr const char* kRomWriteStalled =
    "The link took no data for 10 seconds at byte %lld of %lld. The calculator holds a "
    "partial image: put it back into its loading mode and download the image again.";

inline constexpr const char* kUnableToOpenComms =
    "The connectivity kit is unable to open communications to: ";

}  // namespace tessel::text
