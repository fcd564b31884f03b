/*
 * Holds the texts the user sees from the folder commands, each a Text in the "Folders" context
 * made by TESSEL_TEXT, which the code turns into strings with Tr or Translated, passing the values
 * for the numbered places in order.
 */
#pragma once
// Texts of the folder commands. "%1", "%2" are filled in with QString::arg.

#include "support/translation.h"

namespace tessel::text {

// The stem that FreeFolderName numbers when a folder of this name is already there.
inline constexpr Text kNewFolderName = TESSEL_TEXT("Folders", "New Folder");
// Caption of every failure box the folder commands show through Fail.
inline constexpr Text kErrorCaption = TESSEL_TEXT("Folders", "Error");
inline constexpr Text kDeleteCaption = TESSEL_TEXT("Folders", "Delete");
inline constexpr Text kOpenInFileManager = TESSEL_TEXT("Folders", "Open in File Manager");

// The transfer folder's name in the home folder, the same in every language so
// that a change of language never starts a new one.
inline constexpr const char* kTransferFolderName = "Tessel";
// The folder tree's row for the whole file system, below the places.
inline constexpr Text kFileSystemPlace = TESSEL_TEXT("Folders", "File System");
inline constexpr Text kTransferFolderFailed = TESSEL_TEXT(
    "Folders",
    "The folder \"%1\" for transfers could not be created. Select a folder for transfers in "
    "the folder tree.");
// %1 is the new folder's path, %2 the system's reason and %3 the folder it was to be made in, the
// order CreateFolder passes them.
inline constexpr Text kCreateFolderFailed = TESSEL_TEXT(
    "Folders",
    "The folder \"%1\" could not be created: %2.\r\nCheck that you may write to \"%3\".");
inline constexpr Text kNameHasSeparator = TESSEL_TEXT(
    "Folders",
    "\"%1\" cannot be used as a name: a name cannot contain \"/\". Choose another name.");
inline constexpr Text kNameHasBadCharacter = TESSEL_TEXT(
    "Folders",
    "\"%1\" cannot be used as a name: it contains a character that names of files may not "
    "hold here. Choose another name.");
// Takes no argument: NameProblem passes the name to the other name texts but not to this one.
inline constexpr Text kNameHasControl = TESSEL_TEXT(
    "Folders", "The name cannot be used: it contains a control character. Choose another name.");
inline constexpr Text kNameIsDots =
    TESSEL_TEXT("Folders", "\"%1\" cannot be used as a name. Choose another name.");
// %1 is the wanted name, %2 the folder that already holds something of that name.
inline constexpr Text kNameExists = TESSEL_TEXT(
    "Folders", "A folder or file named \"%1\" already exists in \"%2\". Choose another name.");
// %1 is the old path, %2 the new name, %3 the system's reason.
inline constexpr Text kRenameFailed =
    TESSEL_TEXT("Folders", "\"%1\" could not be renamed to \"%2\": %3.");
// Used by RenameEntry, MoveToTrash and Delete when the item vanished after it was shown.
inline constexpr Text kNoLongerExists = TESSEL_TEXT(
    "Folders", "\"%1\" no longer exists. It may have been moved or deleted outside Tessel.");

// Chosen over kConfirmDeleteFile when the item is a directory and not a symbolic link; %1 is its
// absolute path.
inline constexpr Text kConfirmDeleteFolder =
    TESSEL_TEXT("Folders", "Move the folder \"%1\" and everything in it to the trash?");
inline constexpr Text kConfirmDeleteFile =
    TESSEL_TEXT("Folders", "Move the file \"%1\" to the trash?");
inline constexpr Text kDeleteRefusedRoot =
    TESSEL_TEXT("Folders", "\"%1\" is the top of the file system and is not deleted from Tessel.");
inline constexpr Text kDeleteRefusedHome =
    TESSEL_TEXT("Folders", "\"%1\" is your home folder and is not deleted from Tessel.");
inline constexpr Text kDeleteRefusedRelative = TESSEL_TEXT(
    "Folders",
    "\"%1\" is not a full path, so Tessel does not know which item to delete. Select it in the "
    "folder tree or the list and try again.");
// %1 is the cleaned path, %2 the reason MoveIntoTrash gave.
inline constexpr Text kTrashFailed = TESSEL_TEXT(
    "Folders",
    "\"%1\" could not be moved to the trash: %2.\r\nNothing was deleted. If this system has no "
    "trash for that folder, delete the item in your file manager.");
inline constexpr Text kOpenFailed = TESSEL_TEXT(
    "Folders",
    "No file manager could be started to show \"%1\". Open the folder in your file manager by "
    "hand.");

}  // namespace tessel::text
