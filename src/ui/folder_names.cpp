/*
 * Carries out the file-system work behind the folder commands: checking a name, finding a free
 * one, creating, renaming and moving to the trash. Each failure throws Error with a translated
 * message, so a caller only shows e.what(). RenameEntry runs NameProblem before touching the disk,
 * and MoveToTrash runs DeleteRefusal again, so both checks hold even for a caller that skipped
 * them.
 */
#include "ui/folder_names.h"

#include <fcntl.h>
#include <stdio.h>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "support/error.h"
#include "support/trash.h"
#include "ui/folder_texts.h"
#include "ui/translated.h"

namespace tessel {
namespace {

namespace fs = std::filesystem;

// symlink_status does not follow links, so a dangling link still counts as a taken name.
bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

std::string Clean(const std::string& path) {
  return QDir::cleanPath(QString::fromStdString(path)).toStdString();
}

}  // namespace

std::string NameProblem(const std::string& name) {
  // The check runs over bytes, and every byte of a multi-byte UTF-8 character is 0x80 or above, so
  // only ASCII control characters are refused.
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7f)
      return Tr(text::kNameHasControl);
  if (name == "." || name == "..")
    return Tr(text::kNameIsDots, {name});
  if (name.find('/') != std::string::npos)
    return Tr(text::kNameHasSeparator, {name});
#ifdef _WIN32
  if (name.find_first_of("\\:*?\"<>|") != std::string::npos)
    return Tr(text::kNameHasBadCharacter, {name});
#endif
  return {};
}

std::string FreeFolderName(const std::string& folder, const std::string& stem) {
  std::string name = stem;
  // Example: with "New Folder" and "New Folder (2)" present, n reaches 3 and "New Folder (3)" is
  // returned.
  for (int n = 2; Exists(fs::path(folder) / name); ++n)
    name = stem + " (" + std::to_string(n) + ")";
  return name;
}

std::string CreateFolder(const std::string& folder, const std::string& name) {
  const fs::path path = fs::path(folder) / name;
  std::error_code ec;
  // create_directory returns false with no error code when the folder already exists, so the
  // reason given is then the text of EEXIST.
  if (!fs::create_directory(path, ec)) {
    const std::string reason = ec ? ec.message() : std::strerror(EEXIST);
    throw Error(Tr(text::kCreateFolderFailed, {path.string(), reason, folder}));
  }
  return path.string();
}

std::string RenameEntry(const std::string& path, const std::string& newName) {
  if (const std::string problem = NameProblem(newName); !problem.empty())
    throw Error(problem);
  const fs::path from(Clean(path));
  if (!Exists(from))
    throw Error(Tr(text::kNoLongerExists, {from.string()}));
  const fs::path to = from.parent_path() / newName;
  // The same name again: nothing to do, and no "already exists" error from the check below.
  if (to == from)
    return from.string();
  if (Exists(to))
    throw Error(Tr(text::kNameExists, {newName, from.parent_path().string()}));
#ifdef __linux__
  // Atomic: an item that appears under the new name meanwhile is never replaced.
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
    return to.string();
  // Something took the name between the Exists check and this call.
  if (errno == EEXIST)
    throw Error(Tr(text::kNameExists, {newName, from.parent_path().string()}));
  // Only when the file system or kernel cannot do RENAME_NOREPLACE does the plain rename below
  // run.
  if (errno != EINVAL && errno != ENOSYS)
    throw Error(Tr(text::kRenameFailed, {from.string(), newName, std::strerror(errno)}));
#endif
  std::error_code ec;
  fs::rename(from, to, ec);
  if (ec)
    throw Error(Tr(text::kRenameFailed, {from.string(), newName, ec.message()}));
  return to.string();
}

std::string DefaultTransferFolderPath() {
  return QDir::toNativeSeparators(
             QDir(QDir::homePath()).filePath(QString(text::kTransferFolderName)))
      .toStdString();
}

std::string DefaultTransferFolder() {
  const std::string folder = DefaultTransferFolderPath();
  // mkpath also succeeds when the folder is already there, so only a real failure gives the empty
  // string.
  if (!QDir().mkpath(QString::fromStdString(folder)))
    return {};
  return folder;
}

std::string DeleteRefusal(const std::string& path) {
  if (path.empty() || !QDir::isAbsolutePath(QString::fromStdString(path)))
    return Tr(text::kDeleteRefusedRelative, {path});
  const QString clean = QDir::cleanPath(QString::fromStdString(path));
  if (QDir(clean).isRoot())
    return Tr(text::kDeleteRefusedRoot, {clean.toStdString()});
  const QString home = QDir::cleanPath(QDir::homePath());
  // canonicalFilePath is empty for a missing item, hence the isEmpty test; the canonical
  // comparison catches a path that reaches the home folder through a symbolic link.
  const QString canonical = QFileInfo(clean).canonicalFilePath();
  if (clean == home || (!canonical.isEmpty() && canonical == QFileInfo(home).canonicalFilePath()))
    return Tr(text::kDeleteRefusedHome, {clean.toStdString()});
  return {};
}

void MoveToTrash(const std::string& path) {
  if (const std::string refusal = DeleteRefusal(path); !refusal.empty())
    throw Error(refusal);
  const std::string clean = QDir::cleanPath(QString::fromStdString(path)).toStdString();
  if (!Exists(fs::path(clean)))
    throw Error(Tr(text::kNoLongerExists, {clean}));
  const TrashResult trashed = MoveIntoTrash(clean);
  if (!trashed.moved)
    throw Error(Tr(text::kTrashFailed, {clean, trashed.reason}));
}

}  // namespace tessel
