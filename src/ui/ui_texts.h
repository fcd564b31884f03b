#pragma once
// The window's user-visible texts. Captions of menus and hints are the
// system's own; line breaks are "\r\n" as in the string table.

namespace tessel::text {

inline constexpr const char* kAppTitle = "Tessel";
inline constexpr const char* kMainCaption = "Vela Q8s,Q7s,Q7+Calculator Connectivity Kit";
inline constexpr const char* kDisconnectedPrompt =
    "The calculator appears to be disconnected. \r\n\r\nPlease ensure that:\r\n\r\n"
    "   1. The calculator is turned on,\r\n\r\n   2. The connection is good\r\n"
    "        (unplug and replug the calculator),\r\n\r\n   3. The batteries are good\r\n"
    "        (check if the warning indicator is set).";
inline constexpr const char* kConnectUsing = "Connect using:";

inline constexpr const char* kHintNewFolder = "Create a new folder";
inline constexpr const char* kHintScrnCapture = "View screen capture window.";
inline constexpr const char* kHintRcve = "Receive Pakett (By Wire) to the PC";
inline constexpr const char* kHintExit = "Disconnect and Exit program.";
inline constexpr const char* kHintLog = "Show log window";
inline constexpr const char* kHintDelete = "Move the folder or file to the trash";
inline constexpr const char* kHintCaptureScreen = "View the Screen Capture Window";

inline constexpr const char* kMenuFile = "&File";
inline constexpr const char* kMenuDelete = "Delete";
inline constexpr const char* kMenuRename = "Rena&me";
inline constexpr const char* kMenuNewFolder = "New Folder";
inline constexpr const char* kMenuCaptureScreen = "Screen Capture";
inline constexpr const char* kMenuRcveByWire = "Receive Pakett (By Wire)";
inline constexpr const char* kMenuLog = "Log";
inline constexpr const char* kMenuExit = "E&xit";
inline constexpr const char* kMenuRom = "ROM";
inline constexpr const char* kMenuDownloadRom = "Download Calculator ROM...";
inline constexpr const char* kMenuHelp = "&Help";
inline constexpr const char* kMenuContentsHelp = "Contents and Index";
inline constexpr const char* kMenuCommHelp = "Communications Topics";
inline constexpr const char* kMenuTroubleHelp = "Trouble Shooting";
inline constexpr const char* kMenuAbout = "About";
inline constexpr const char* kMenuNotify = "Notify When Files Arrive";
inline constexpr const char* kHintNotify =
    "Show a desktop notification when the calculator sends a file while Tessel is in the "
    "background";
// %1 the file's name.
inline constexpr const char* kNoticeFileReceived = "%1 received from the calculator";
// %1 the folder the file was saved in.
inline constexpr const char* kNoticeSavedIn = "Saved in %1";

inline constexpr const char* kFolderMissingStart = "Error, the folder ";
inline constexpr const char* kFolderMissingEnd = "\" does not exist.";

inline constexpr const char* kStatusCancel = "Cancel";
inline constexpr const char* kLogCaption = "Tessel — Log";
inline constexpr const char* kClearLog = "Clear Log";
inline constexpr const char* kOk = "OK";
inline constexpr const char* kUndo = "Undo";
inline constexpr const char* kCut = "Cut";
inline constexpr const char* kCopy = "Copy";
inline constexpr const char* kPaste = "Paste";
inline constexpr const char* kDelete = "Delete";
inline constexpr const char* kSelectAll = "Select All";
// %1 the major and minor version, %2 the build number.
inline constexpr const char* kAboutVersion = "Version %1 Build %2";

inline constexpr const char* kNoCaptureWindow =
    "The calculator sent its screen, which this window cannot show yet: use tessel-cli capture.";
inline constexpr const char* kPollConnectFailed = " The kit tries again every 5 seconds.";
inline constexpr const char* kCloseDuringTransfer =
    "A transfer is still running. Cancel it and close Tessel?\r\n"
    "Choose No to let the transfer finish.";
inline constexpr const char* kDroppedFileExists = "\" already exists in this folder. Replace it?";
inline constexpr const char* kDropNotAFile =
    "\" is not a file: only files can be dropped here, a folder is not copied.";
inline constexpr const char* kDroppedFileCopied = "Copied to ";
inline constexpr const char* kDropCopyFailed = "The file could not be copied into the folder: ";
inline constexpr const char* kDropCopyAdvice =
    "\r\nCheck that the folder may be written and has room, then drop the file again.";
inline constexpr const char* kClosingAfterTransfer =
    "Closing: the transfer is being cancelled; the window closes when it has ended.";

}  // namespace tessel::text
