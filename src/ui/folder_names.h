#pragma once
// The file-system side of the folder commands: names a user may give, the
// free "New Folder" name, creating, renaming and deleting to the trash. Each
// failure throws Error with a message for the user.

#include <string>

namespace tessel {

// The folder transfers go to until the user picks one: a folder of its own in
// the home folder, created here when missing, so a calculator never writes
// among the user's own (hidden) files. Empty when it cannot be created.
std::string DefaultTransferFolder();
// Where that folder is, whether or not it exists yet.
std::string DefaultTransferFolderPath();

// Empty when name may be given to a file or folder, else why not.
std::string NameProblem(const std::string& name);

// stem, or stem + " (n)" for the first n >= 2 that names nothing in folder.
std::string FreeFolderName(const std::string& folder, const std::string& stem);

// Creates folder/name; returns its path.
std::string CreateFolder(const std::string& folder, const std::string& name);

// Renames path within its folder; returns the new path. Never replaces an existing item.
std::string RenameEntry(const std::string& path, const std::string& newName);

// Empty when path may be deleted from the window, else why not.
std::string DeleteRefusal(const std::string& path);

// Moves path to the trash; never deletes it for good.
void MoveToTrash(const std::string& path);

}  // namespace tessel
