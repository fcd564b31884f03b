#pragma once
// Texts of the Kermit server. The E-packet messages go to the calculator as
// they stand; the others are shown to the user.

#include "support/translation.h"

namespace tessel::kermit {

// To the calculator, in E packets.
inline constexpr const char* kCanceledByPc = "Canceled by PC";
inline constexpr const char* kFileDoesNotExist = "File does not exist";
inline constexpr const char* kUserCancel = "User cancel";
inline constexpr const char* kTooManyErrors = "Too many errors";
inline constexpr const char* kInvalidFileName = "Invalid file name";
inline constexpr const char* kFileNameTooLong = "File name too long";
inline constexpr const char* kCannotSaveFile = "Cannot save file";
inline constexpr const char* kTransferNotInProgress = "Transfer not in progress";
inline constexpr const char* kFileTooLarge = "File too large";

// To the user, through the status dialog. %1 the file's name.
inline constexpr Text kReceiving = TESSEL_TEXT("Kermit", "Receiving %1");
inline constexpr Text kSending = TESSEL_TEXT("Kermit", "Sending %1");
// %1 the file's name.
inline constexpr Text kTimedOutNotSaved = TESSEL_TEXT(
    "Kermit",
    "Transfer timed out\r\n%1 was not saved: the calculator stopped answering. Send it again.");
inline constexpr Text kTimedOutNotSent =
    TESSEL_TEXT("Kermit",
                "Transfer timed out\r\n%1 was not sent whole: the calculator stopped answering. "
                "Ask for it again on the calculator.");
// %1 the file's name, %2 the bound ("64 MiB").
inline constexpr Text kReceivedTooLarge = TESSEL_TEXT(
    "Kermit",
    "%1 was refused and not saved: it is larger than %2, far more than a calculator holds.");
// %1 why the save failed.
inline constexpr Text kSaveFailed = TESSEL_TEXT(
    "Kermit", "%1\r\nThe file was not saved. Choose a folder you can write to and send it again.");
inline constexpr Text kCancelledOnPc = TESSEL_TEXT("Kermit", "cancelled on the PC");
// %1 the calculator's own words.
inline constexpr Text kCalculatorEnded =
    TESSEL_TEXT("Kermit", "The calculator ended the transfer: %1");

}  // namespace tessel::kermit
