#pragma once
// Texts of the window's own transfers, the instruction dialog and the screen
// capture window. Line breaks are "\r\n" as in the string table.

namespace tessel::text {

inline constexpr const char* kInstructionsCaption = "Set the Calculator";
inline constexpr const char* kCancel = "Cancel";

inline constexpr const char* kRcveCaption = "(Send by wire)";
inline constexpr const char* kRcveSaveTitle = "Receive file from Q8s,Q7/Q7+ (By Wire)";
inline constexpr const char* kRcveNoDevice =
    "No calculator on USB: plug it in, wait until the window is ready, then receive again.";
inline constexpr const char* kRcveFailed = "The Pakett was not received";
inline constexpr const char* kRcveFailedHint =
    " Start the send on the calculator and choose Receive Pakett again.";
inline constexpr const char* kRcveSaveFailed =
    "The Pakett could not be saved:\r\n%s\r\n\r\nChoose another folder or name in the next "
    "dialog, or Cancel there to drop the Pakett.";
inline constexpr const char* kRcveSaved = "Pakett saved as ";
inline constexpr const char* kRcveDropped = "The received Pakett was not saved.";

inline constexpr const char* kRomOpenTitle = "Download ROM";
inline constexpr const char* kRomFilesWord = "Files";
inline constexpr const char* kAllFilesWord = "All Files";
inline constexpr const char* kDownloadErrorCaption = "Download Error";
inline constexpr const char* kDownloadFailed = "Download of ROM file \r\n%s\r\nfailed.";

inline constexpr const char* kCaptureCaption = "Screen Capture";
inline constexpr const char* kCapturePrompt =
    "On calculator, press ON and 1 simultaneously to capture the screen. Use the copy button to "
    "copy the picture to the clipboard, then reuse it in documents or editors.\r\n\r\nThis window "
    "opens automatically when the calculator sends a screen.";
inline constexpr const char* kImageHint = "Calculator Screen Image";
inline constexpr const char* kBorderLabel = "Border:   ";
inline constexpr const char* kCopyButton = "&Copy";
inline constexpr const char* kSaveButton = "Save";
inline constexpr const char* kCloseButton = "Close";
inline constexpr const char* kZoomLabel = "Zoom:";
inline constexpr const char* kZoomName = "Zoom";
// %1 the zoom, a whole number.
inline constexpr const char* kZoomFactor = "%1×";
inline constexpr const char* kZoomFit = "Fit";
inline constexpr const char* kZoomHint =
    "How large the picture is shown, copied, saved and dragged into other programs: 1× is "
    "one dot for each pixel of the calculator, Fit as large as fits on this screen.";
// %1 why the folder could not be made.
inline constexpr const char* kDragFolderFailed =
    "The picture cannot be dragged: no folder for its file could be made (%1). Save it or copy "
    "it instead.";
inline constexpr const char* kSavePictureTitle = "Save Screen Capture";
inline constexpr const char* kPictureFilter = "PNG pictures (*.png);;Bitmaps (*.bmp)";
inline constexpr const char* kCaptureWaiting =
    "Waiting for a screen (ON and 1 on the calculator). Close this window so the calculator can "
    "send files.";
inline constexpr const char* kCaptureLogged = "Screen received from the calculator";
inline constexpr const char* kCaptureEnded =
    "The screen receive has stopped: close and reopen this window to wait for another.";
inline constexpr const char* kCaptureHoldsLink =
    "Screen Capture is open: the calculator can send its screen, but no files until it is "
    "closed.";
inline constexpr const char* kCaptureReceived = "Screen received at ";
inline constexpr const char* kCaptureNoDevice =
    "The calculator is not connected: plug it in to receive its screen.";
inline constexpr const char* kCaptureUnplugged =
    "The calculator was unplugged: close and reopen this window for more screens.";
inline constexpr const char* kCaptureStopped = " Close and reopen this window to try again.";
inline constexpr const char* kPictureSaved = "Picture saved as ";
inline constexpr const char* kPictureSaveFailed =
    "The picture could not be saved:\r\n%s\r\n\r\nChoose another folder or name and save again.";

inline constexpr const char* kReplaceCaption = "Confirm Save As";
inline constexpr const char* kReplaceQuestion = "%s already exists.\r\nDo you want to replace it?";

}  // namespace tessel::text
