/*
 * Declares the translatable texts of the transfers as Text constants under the "Transfers"
 * context; Tr fills their %N placeholders from the arguments it is given.
 */
#pragma once
// User-visible texts of the XModem receive, the block send, the ROM stream and
// the screen capture, kept together so a translation finds them in one place.

#include "support/translation.h"

namespace tessel::text {

// %1 is the receive's caption; the XModem receiver opens its status dialog with this text.
inline constexpr Text kCopying = TESSEL_TEXT("Transfers", "Copying %1");
inline constexpr Text kSending = TESSEL_TEXT("Transfers", "Sending %1");
// The receiver's failure when more than kMaxBadHeaders header bytes for one block are bad and no
// early EOT was seen; it takes no argument.
inline constexpr Text kNotReady = TESSEL_TEXT("Transfers", "Q8s,Q7s,Q7+,Q7 is not ready");
// Becomes the failure text when the dialog is hidden or the thread is terminated during a receive,
// after the CAN bytes have gone out.
inline constexpr Text kReceiveCancelled = TESSEL_TEXT("Transfers", "The receive was cancelled.");
// Chosen instead of kNotReady when an EOT arrived before any block was accepted.
inline constexpr Text kNoBlockReceived = TESSEL_TEXT(
    "Transfers",
    "The calculator ended the send without any data, so there is no Pakett to save. Choose the "
    "Pakett on the calculator and send it again.");
// %1: the bound, as "64 MiB" or "N bytes".
inline constexpr Text kReceivedTooMuch = TESSEL_TEXT(
    "Transfers",
    "The calculator sent more than %1, more than any calculator holds, so the receive was "
    "stopped and nothing was kept. Check that the calculator is what sends on this connection, "
    "and send the Pakett again.");
// A title with no placeholder; each block-send text below takes the file's name as %1.
inline constexpr Text kSendByWireTitle =
    TESSEL_TEXT("Transfers", "Send file to Q8s, Q7/Q7+ (By Wire)");
// How a send the calculator asked for ended short of a whole file; %1: the file's name.
inline constexpr Text kBlockSendNotStarted = TESSEL_TEXT(
    "Transfers",
    "%1 was not sent: the calculator did not start to take it after it was chosen. Ask for "
    "the file again on the calculator.");
inline constexpr Text kBlockSendGaveUp = TESSEL_TEXT(
    "Transfers",
    "%1 did not arrive whole: the calculator stopped acknowledging it. Check the cable and ask "
    "for the file again on the calculator.");
inline constexpr Text kBlockSendCancelled = TESSEL_TEXT(
    "Transfers",
    "The calculator cancelled the transfer of %1; it did not arrive whole. If that was not "
    "meant, ask for the file again on the calculator.");
inline constexpr Text kBlockSendStopped = TESSEL_TEXT(
    "Transfers",
    "The transfer of %1 was stopped on the PC before it finished. Ask for the file again on "
    "the calculator.");
inline constexpr Text kBlockSendLinkFailed = TESSEL_TEXT(
    "Transfers",
    "%1 did not arrive whole: the connection failed. Check the cable and ask for the file "
    "again on the calculator.");
// %1: the file's name; %2: why it could not be read.
inline constexpr Text kBlockSendUnreadable = TESSEL_TEXT(
    "Transfers",
    "%1 could not be read (%2). Choose a file you can read when the calculator asks again.");

inline constexpr Text kConnecting = TESSEL_TEXT("Transfers", "Connecting ...");
inline constexpr Text kUnableToOpenFile = TESSEL_TEXT("Transfers", "Unable to open file %1");
// Begins with a space and a dash, so it can follow another message directly; the caller fills %1.
inline constexpr Text kWinErr = TESSEL_TEXT("Transfers", " - WinErr=%1");
inline constexpr Text kCannotReadFile = TESSEL_TEXT("Transfers", "Cannot read from file %1");
// %1 is the image file's name; the 4 GiB limit is fixed in the text.
inline constexpr Text kImageTooLarge = TESSEL_TEXT(
    "Transfers",
    "The image file %1 is 4 GiB or larger; the calculator cannot take it. Choose a valid ROM "
    "image.");
// %1 is the byte position reached and %2 the image's total size, as in kRomWriteStalled.
inline constexpr Text kRomWriteFailed =
    TESSEL_TEXT("Transfers",
                "The link refused the ROM image at byte %1 of %2. The calculator holds a partial "
                "image: put it back into its loading mode and download the image again.");
// The 10 seconds is fixed text; no placeholder carries it.
inline constexpr Text kRomWriteStalled =
    TESSEL_TEXT("Transfers",
                "The link took no data for 10 seconds at byte %1 of %2. The calculator holds a "
                "partial image: put it back into its loading mode and download the image again.");

// %1 is what the text says communications could not be opened to.
inline constexpr Text kUnableToOpenComms =
    TESSEL_TEXT("Transfers", "The connectivity kit is unable to open communications to: %1");

inline constexpr Text kPictureNotCompressed =
    TESSEL_TEXT("Transfers", "The picture could not be compressed.");
// %1 the name asked for.
inline constexpr Text kPictureNameRefused =
    TESSEL_TEXT("Transfers", "Cannot save the screen as %1: name a .png or .bmp file.");

}  // namespace tessel::text
