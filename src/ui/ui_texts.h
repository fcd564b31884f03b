/*
 * Declares the main window's texts as Text constants in the "MainWindow" context, and kAppTitle as
 * a plain string kept out of translation. Translated looks each text up by context and English
 * source, so a changed source string no longer matches existing catalogues. Ampersands mark access
 * keys, callers fill %1 and %2, and most texts of several lines break with "\r\n".
 */
#pragma once
// The window's user-visible texts. Captions of menus and hints are the
// system's own; line breaks are "\r\n" as in the string table.

#include "support/translation.h"

namespace tessel::text {

// The program's name, never translated: the settings are filed under it.
inline constexpr const char* kAppTitle = "Tessel";
inline constexpr Text kMainCaption =
    TESSEL_TEXT("MainWindow", "Vela Q8s,Q7s,Q7+Calculator Connectivity Kit");
// Laid out with leading spaces and empty lines between the numbered points.
inline constexpr Text kDisconnectedPrompt = TESSEL_TEXT(
    "MainWindow",
    "The calculator appears to be disconnected. \r\n\r\nPlease ensure that:\r\n\r\n"
    "   1. The calculator is turned on,\r\n\r\n   2. The connection is good\r\n"
    "        (unplug and replug the calculator),\r\n\r\n   3. The batteries are good\r\n"
    "        (check if the warning indicator is set).");
inline constexpr Text kConnectUsing = TESSEL_TEXT("MainWindow", "Connect using:");
// %1 the keys that open the list.
inline constexpr Text kHintConnection =
    TESSEL_TEXT("MainWindow", "Choose how the calculator is connected (%1)");

// Names a screen reader reads for controls that show no text of their own.
inline constexpr Text kFolderTreeName = TESSEL_TEXT("MainWindow", "Folders");
inline constexpr Text kFileListName = TESSEL_TEXT("MainWindow", "Files");
inline constexpr Text kSearchAnimationName =
    TESSEL_TEXT("MainWindow", "Looking for the calculator");
// The status dialog's progress bar takes this as its accessible name.
inline constexpr Text kProgressName = TESSEL_TEXT("MainWindow", "Progress");
inline constexpr Text kLogEntriesName = TESSEL_TEXT("MainWindow", "Log entries");

inline constexpr Text kToolExit = TESSEL_TEXT("MainWindow", "Exit");
inline constexpr Text kHintNewFolder = TESSEL_TEXT("MainWindow", "Create a new folder");
inline constexpr Text kHintScrnCapture = TESSEL_TEXT("MainWindow", "View screen capture window.");
inline constexpr Text kHintRcve = TESSEL_TEXT("MainWindow", "Receive Pakett (By Wire) to the PC");
inline constexpr Text kHintExit = TESSEL_TEXT("MainWindow", "Disconnect and Exit program.");
inline constexpr Text kHintLog = TESSEL_TEXT("MainWindow", "Show log window");
inline constexpr Text kHintDelete =
    TESSEL_TEXT("MainWindow", "Move the folder or file to the trash");
inline constexpr Text kHintCaptureScreen =
    TESSEL_TEXT("MainWindow", "View the Screen Capture Window");
// Caption and hint come as a pair; kHintNotify spells out when a notice appears: a file arriving
// while the program is in the background.
inline constexpr Text kMenuNotify = TESSEL_TEXT("MainWindow", "Notify When Files Arrive");
inline constexpr Text kHintNotify = TESSEL_TEXT(
    "MainWindow",
    "Show a desktop notification when the calculator sends a file while Tessel is in the "
    "background");
// %1 the file's name.
inline constexpr Text kNoticeFileReceived =
    TESSEL_TEXT("MainWindow", "%1 received from the calculator");
// %1 the folder the file was saved in.
inline constexpr Text kNoticeSavedIn = TESSEL_TEXT("MainWindow", "Saved in %1");

// The "&" before F makes F the menu's access key; a literal ampersand needs "&&", as
// RefreshRecentFolders writes for paths.
inline constexpr Text kMenuFile = TESSEL_TEXT("MainWindow", "&File");
// Delete, New Folder and the other captions without "&" get no access key from their text.
inline constexpr Text kMenuDelete = TESSEL_TEXT("MainWindow", "Delete");
// Rena&me marks m as the access key rather than the first letter.
inline constexpr Text kMenuRename = TESSEL_TEXT("MainWindow", "Rena&me");
inline constexpr Text kMenuNewFolder = TESSEL_TEXT("MainWindow", "New Folder");
inline constexpr Text kMenuCaptureScreen = TESSEL_TEXT("MainWindow", "Screen Capture");
inline constexpr Text kMenuRcveByWire = TESSEL_TEXT("MainWindow", "Receive Pakett (By Wire)");
inline constexpr Text kMenuLog = TESSEL_TEXT("MainWindow", "Log");
inline constexpr Text kMenuRefresh = TESSEL_TEXT("MainWindow", "Refresh");
// E&xit marks x; kToolExit, the tool text, carries no access key.
inline constexpr Text kMenuExit = TESSEL_TEXT("MainWindow", "E&xit");
inline constexpr Text kMenuRom = TESSEL_TEXT("MainWindow", "ROM");
inline constexpr Text kMenuDownloadRom = TESSEL_TEXT("MainWindow", "Download Calculator ROM...");
inline constexpr Text kMenuHelp = TESSEL_TEXT("MainWindow", "&Help");
inline constexpr Text kMenuContentsHelp = TESSEL_TEXT("MainWindow", "Contents and Index");
inline constexpr Text kMenuCommHelp = TESSEL_TEXT("MainWindow", "Communications Topics");
inline constexpr Text kMenuTroubleHelp = TESSEL_TEXT("MainWindow", "Trouble Shooting");
inline constexpr Text kMenuLanguage = TESSEL_TEXT("MainWindow", "Language");
inline constexpr Text kSystemLanguage = TESSEL_TEXT("MainWindow", "System default");
// Tells the user that a language choice does not change the open window.
inline constexpr Text kLanguageAtNextStart =
    TESSEL_TEXT("MainWindow", "The new language is used from the next start of Tessel.");
inline constexpr Text kMenuAbout = TESSEL_TEXT("MainWindow", "About");

// %1 the folder's path.
inline constexpr Text kFolderMissing =
    TESSEL_TEXT("MainWindow", "Error, the folder \"%1\" does not exist.");

// The status dialog's Cancel button; kept apart from kCancel in "Transfers", so each context is
// translated on its own.
inline constexpr Text kStatusCancel = TESSEL_TEXT("MainWindow", "Cancel");
inline constexpr Text kLogCaption = TESSEL_TEXT("MainWindow", "Tessel — Log");
inline constexpr Text kClearLog = TESSEL_TEXT("MainWindow", "Clear Log");
inline constexpr Text kOk = TESSEL_TEXT("MainWindow", "OK");
// Edit command names without "&", so these texts give them no access keys.
inline constexpr Text kUndo = TESSEL_TEXT("MainWindow", "Undo");
inline constexpr Text kCut = TESSEL_TEXT("MainWindow", "Cut");
inline constexpr Text kCopy = TESSEL_TEXT("MainWindow", "Copy");
inline constexpr Text kPaste = TESSEL_TEXT("MainWindow", "Paste");
inline constexpr Text kDelete = TESSEL_TEXT("MainWindow", "Delete");
inline constexpr Text kSelectAll = TESSEL_TEXT("MainWindow", "Select All");
// Breaks with a bare "\n", unlike the "\r\n" texts.
inline constexpr Text kAboutProduct =
    TESSEL_TEXT("MainWindow", "Q7, Q7+, Q7s and Q8s\nConnectivity Kit");
// %1 the major and minor version, %2 the build number.
inline constexpr Text kAboutVersion = TESSEL_TEXT("MainWindow", "Version %1 Build %2");

// Has no placeholder; it points to the command-line capture instead of a window.
inline constexpr Text kNoCaptureWindow = TESSEL_TEXT(
    "MainWindow",
    "The calculator sent its screen, which this window cannot show yet: use tessel-cli capture.");
// %1 what went wrong.
inline constexpr Text kPollConnectFailed =
    TESSEL_TEXT("MainWindow", "%1 The kit tries again every 5 seconds.");
// Written for Yes and No answers: No lets the transfer finish.
inline constexpr Text kCloseDuringTransfer =
    TESSEL_TEXT("MainWindow",
                "A transfer is still running. Cancel it and close Tessel?\r\n"
                "Choose No to let the transfer finish.");
// %1 the file's name or path.
inline constexpr Text kDroppedFileExists =
    TESSEL_TEXT("MainWindow", "\"%1\" already exists in this folder. Replace it?");
// Uses %1 as kDroppedFileExists does, the dropped item's name or path.
inline constexpr Text kDropNotAFile = TESSEL_TEXT(
    "MainWindow", "\"%1\" is not a file: only files can be dropped here, a folder is not copied.");
inline constexpr Text kDroppedFileCopied = TESSEL_TEXT("MainWindow", "Copied to %1");
// %1 the file's path, %2 why.
inline constexpr Text kDropCopyFailed = TESSEL_TEXT(
    "MainWindow",
    "The file could not be copied into the folder: %1 (%2).\r\nCheck that the folder may be "
    "written and has room, then drop the file again.");
// A status line, not a question: closing waits for the cancelled transfer to end.
inline constexpr Text kClosingAfterTransfer = TESSEL_TEXT(
    "MainWindow", "Closing: the transfer is being cancelled; the window closes when it has ended.");

// %1 the settings file, %2 why.
inline constexpr Text kUsbIdSettingUnused =
    TESSEL_TEXT("MainWindow", "The setting UsbId in %1 is not used: %2");
// %1 the settings file.
inline constexpr Text kSettingsNotSaved = TESSEL_TEXT(
    "MainWindow",
    "The settings could not be saved to %1. Check that the folder exists and may be written.");

}  // namespace tessel::text
