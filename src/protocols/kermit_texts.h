#pragma once
// Texts of the Kermit server. The E-packet messages go to the calculator as
// they stand; the others are shown to the user.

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

// To the user, through the status dialog.
inline constexpr const char* kReceiving = "Receiving ";
inline constexpr const char* kSending = "Sending ";
inline constexpr const char* kTransferTimedOut = "Transfer timed out";
// After kTransferTimedOut, on the next lines, with the file's name in front.
inline constexpr const char* kTimedOutNotSaved =
    " was not saved: the calculator stopped answering. Send it again.";
inline constexpr const char* kTimedOutNotSent =
    " was not sent whole: the calculator stopped answering. Ask for it again on the calculator.";
// With the file's name in front and the bound ("64 MiB") between the two.
inline constexpr const char* kReceivedTooLarge = " was refused and not saved: it is larger than ";
inline constexpr const char* kTooLargeHint = ", far more than a calculator holds.";
inline constexpr const char* kSaveFailedHint =
    "The file was not saved. Choose a folder you can write to and send it again.";
inline constexpr const char* kCancelledOnPc = "cancelled on the PC";
inline constexpr const char* kCalculatorEnded = "The calculator ended the transfer: ";

}  // namespace tessel::kermit
