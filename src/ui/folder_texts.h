#pragma once
// Texts of the folder commands. "%1", "%2" are filled in with QString::arg.

namespace tessel::text {

inline constexpr const char* kNewFolderName = "New Folder";
inline constexpr const char* kErrorCaption = "Error";
inline constexpr const char* kDeleteCaption = "Delete";
inline constexpr const char* kOpenInFileManager = "Open in File Manager";

inline constexpr const char* kTransferFolderName = "Tessel";
// The folder tree's row for the whole file system, below the places.
inline constexpr const char* kFileSystemPlace = "File System";
inline constexpr const char* kTransferFolderFailed =
    "The folder \"%1\" for transfers could not be created. Select a folder for transfers in "
    "the folder tree.";
inline constexpr const char* kCreateFolderFailed =
    "The folder \"%1\" could not be created: %2.\r\nCheck that you may write to \"%3\".";
inline constexpr const char* kNameHasSeparator =
    "\"%1\" cannot be used as a name: a name cannot contain \"/\". Choose another name.";
inline constexpr const char* kNameHasBadCharacter =
    "\"%1\" cannot be used as a name: it contains a character that names of files may not "
    "hold here. Choose another name.";
inline constexpr const char* kNameHasControl =
    "The name cannot be used: it contains a control character. Choose another name.";
inline constexpr const char* kNameIsDots = "\"%1\" cannot be used as a name. Choose another name.";
inline constexpr const char* kNameExists =
    "A folder or file named \"%1\" already exists in \"%2\". Choose another name.";
inline constexpr const char* kRenameFailed = "\"%1\" could not be renamed to \"%2\": %3.";
inline constexpr const char* kNoLongerExists =
    "\"%1\" no longer exists. It may have been moved or deleted outside Tessel.";

inline constexpr const char* kConfirmDeleteFolder =
    "Move the folder \"%1\" and everything in it to the trash?";
inline constexpr const char* kConfirmDeleteFile = "Move the file \"%1\" to the trash?";
inline constexpr const char* kDeleteRefusedRoot =
    "\"%1\" is the top of the file system and is not deleted from Tessel.";
inline constexpr const char* kDeleteRefusedHome =
    "\"%1\" is your home folder and is not deleted from Tessel.";
inline constexpr const char* kDeleteRefusedRelative =
    "\"%1\" is not a full path, so Tessel does not know which item to delete. Select it in the "
    "folder tree or the list and try again.";
inline constexpr const char* kTrashFailed =
    "\"%1\" could not be moved to the trash: %2.\r\nNothing was deleted. If this system has no "
    "trash for that folder, delete the item in your file manager.";
inline constexpr const char* kOpenFailed =
    "No file manager could be started to show \"%1\". Open the folder in your file manager by "
    "hand.";

}  // namespace tessel::text
