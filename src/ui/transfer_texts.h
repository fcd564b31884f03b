/*
 * Declares the transfer texts as Text constants in the "Transfers" context; Translated looks each
 * up by context and English source, so editing a source string makes it a new key that existing
 * catalogues do not match. The callers fill the %1 placeholders.
 */
#pragma once
// Texts of the window's own transfers, the instruction dialog and the screen
// capture window. Line breaks are "\r\n" as in the string table.

#include "support/translation.h"

namespace tessel::text {

inline constexpr Text kInstructionsCaption = TESSEL_TEXT("Transfers", "Set the Calculator");
inline constexpr Text kCancel = TESSEL_TEXT("Transfers", "Cancel");

inline constexpr Text kRcveCaption = TESSEL_TEXT("Transfers", "(Send by wire)");
inline constexpr Text kRcveSaveTitle =
    TESSEL_TEXT("Transfers", "Receive file from Q8s,Q7/Q7+ (By Wire)");
// Names the steps in order: plug in, wait for the window, receive again.
inline constexpr Text kRcveNoDevice = TESSEL_TEXT(
    "Transfers",
    "No calculator on USB: plug it in, wait until the window is ready, then receive again.");
inline constexpr Text kRcveFailed = TESSEL_TEXT(
    "Transfers",
    "The Pakett was not received. Start the send on the calculator and choose Receive Pakett "
    "again.");
// %1 why.
inline constexpr Text kRcveFailedBecause = TESSEL_TEXT(
    "Transfers",
    "The Pakett was not received: %1 Start the send on the calculator and choose Receive Pakett "
    "again.");
// %1 sits on a line of its own between "\r\n" breaks, so a long path or error text stands apart
// from the advice below it.
inline constexpr Text kRcveSaveFailed = TESSEL_TEXT(
    "Transfers",
    "The Pakett could not be saved:\r\n%1\r\n\r\nChoose another folder or name in the next "
    "dialog, or Cancel there to drop the Pakett.");
inline constexpr Text kRcveSaved = TESSEL_TEXT("Transfers", "Pakett saved as %1");
inline constexpr Text kRcveDropped = TESSEL_TEXT("Transfers", "The received Pakett was not saved.");

inline constexpr Text kRomOpenTitle = TESSEL_TEXT("Transfers", "Download ROM");
// A Qt filter list that AskFileName splits at ";;"; its first entry holds two patterns, so
// choosing it leaves the dialog's default suffix as it was.
inline constexpr Text kRomFilter =
    TESSEL_TEXT("Transfers", "ROM Files (*.bin *.BIN);;All Files (*)");
inline constexpr Text kDownloadErrorCaption = TESSEL_TEXT("Transfers", "Download Error");
// %1 stands on a line of its own.
inline constexpr Text kDownloadFailed =
    TESSEL_TEXT("Transfers", "Download of ROM file \r\n%1\r\nfailed.");

inline constexpr Text kCaptureCaption = TESSEL_TEXT("Transfers", "Screen Capture");
// Two paragraphs, parted by an empty line ("\r\n\r\n").
inline constexpr Text kCapturePrompt = TESSEL_TEXT(
    "Transfers",
    "On calculator, press ON and 1 simultaneously to capture the screen. Use the copy button to "
    "copy the picture to the clipboard, then reuse it in documents or editors.\r\n\r\nThis window "
    "opens automatically when the calculator sends a screen.");
inline constexpr Text kImageHint = TESSEL_TEXT("Transfers", "Calculator Screen Image");
inline constexpr Text kBorderLabel = TESSEL_TEXT("Transfers", "Border:   ");
// The ampersand makes C the button's access key; the other buttons here have none.
inline constexpr Text kCopyButton = TESSEL_TEXT("Transfers", "&Copy");
inline constexpr Text kSaveButton = TESSEL_TEXT("Transfers", "Save");
inline constexpr Text kCloseButton = TESSEL_TEXT("Transfers", "Close");
inline constexpr Text kZoomLabel = TESSEL_TEXT("Transfers", "Zoom:");
inline constexpr Text kZoomName = TESSEL_TEXT("Transfers", "Zoom");
// %1 the zoom, a whole number.
inline constexpr Text kZoomFactor = TESSEL_TEXT("Transfers", "%1×");
inline constexpr Text kZoomFit = TESSEL_TEXT("Transfers", "Fit");
// "1×" is the form kZoomFactor gives for a zoom of 1.
inline constexpr Text kZoomHint =
    TESSEL_TEXT("Transfers",
                "How large the picture is shown, copied, saved and dragged into other programs: "
                "1× is one dot for each pixel of the calculator, Fit as large as fits on this "
                "screen.");
// %1 why the folder could not be made.
inline constexpr Text kDragFolderFailed = TESSEL_TEXT(
    "Transfers",
    "The picture cannot be dragged: no folder for its file could be made (%1). Save it or copy "
    "it instead.");
inline constexpr Text kSavePictureTitle = TESSEL_TEXT("Transfers", "Save Screen Capture");
// Each entry has one "(*.ext)" pattern, so when a default suffix is set, choosing Bitmaps in
// AskFileName makes "bmp" the ending of a typed name.
inline constexpr Text kPictureFilter =
    TESSEL_TEXT("Transfers", "PNG pictures (*.png);;Bitmaps (*.bmp)");
// Shares its point with kCaptureHoldsLink: while this window stays open, no files come in.
inline constexpr Text kCaptureWaiting = TESSEL_TEXT(
    "Transfers",
    "Waiting for a screen (ON and 1 on the calculator). Close this window so the calculator can "
    "send files.");
inline constexpr Text kCaptureLogged =
    TESSEL_TEXT("Transfers", "Screen received from the calculator");
// This text and kCaptureUnplugged both offer closing and reopening the window as the way to wait
// for another screen.
inline constexpr Text kCaptureEnded = TESSEL_TEXT(
    "Transfers",
    "The screen receive has stopped: close and reopen this window to wait for another.");
inline constexpr Text kCaptureHoldsLink = TESSEL_TEXT(
    "Transfers",
    "Screen Capture is open: the calculator can send its screen, but no files until it is "
    "closed.");
inline constexpr Text kCaptureReceived = TESSEL_TEXT("Transfers", "Screen received at %1.");
inline constexpr Text kCaptureNoDevice =
    TESSEL_TEXT("Transfers", "The calculator is not connected: plug it in to receive its screen.");
inline constexpr Text kCaptureUnplugged = TESSEL_TEXT(
    "Transfers", "The calculator was unplugged: close and reopen this window for more screens.");
// %1 why the receive stopped.
inline constexpr Text kCaptureStopped =
    TESSEL_TEXT("Transfers", "%1 Close and reopen this window to try again.");
inline constexpr Text kPictureSaved = TESSEL_TEXT("Transfers", "Picture saved as %1");
// Like kRcveSaveFailed, %1 stands alone between line breaks; here the user saves again instead of
// getting a next dialog.
inline constexpr Text kPictureSaveFailed = TESSEL_TEXT(
    "Transfers",
    "The picture could not be saved:\r\n%1\r\n\r\nChoose another folder or name and save again.");

inline constexpr Text kReplaceCaption = TESSEL_TEXT("Transfers", "Confirm Save As");
// ConfirmReplace fills %1 with the full path it asks about, under kReplaceCaption.
inline constexpr Text kReplaceQuestion =
    TESSEL_TEXT("Transfers", "%1 already exists.\r\nDo you want to replace it?");

}  // namespace tessel::text
