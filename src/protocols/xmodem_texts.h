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
// How a send the calculator asked for ended short of a whole file; %s: the file's name.
inline constexpr const char* kBlockSendNotStarted =
    "%s was not sent: the calculator did not start to take it after it was chosen. Ask for "
    "the file again on the calculator.";
inline constexpr const char* kBlockSendGaveUp =
    "%s did not arrive whole: the calculator stopped acknowledging it. Check the cable and ask "
    "for the file again on the calculator.";
inline constexpr const char* kBlockSendCancelled =
    "The calculator cancelled the transfer of %s; it did not arrive whole. If that was not "
    "meant, ask for the file again on the calculator.";
inline constexpr const char* kBlockSendStopped =
    "The transfer of %s was stopped on the PC before it finished. Ask for the file again on "
    "the calculator.";
inline constexpr const char* kBlockSendLinkFailed =
    "%s did not arrive whole: the connection failed. Check the cable and ask for the file "
    "again on the calculator.";
// First %s: the file's name; second: why it could not be read.
inline constexpr const char* kBlockSendUnreadable =
    "%s could not be read (%s). Choose a file you can read when the calculator asks again.";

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
