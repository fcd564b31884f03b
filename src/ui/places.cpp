/*
 * Lists the places for the folder tree and reports mount changes. UserPlaces passes every
 * candidate through one add step that cleans the path, skips empty or missing folders and any path
 * already listed, so the order of the calls sets both the order shown and which kind and label a
 * shared path keeps. MountWatch calls back from a notifier on the Linux mount table, or else from
 * a five-second poll of the mounted roots.
 */
#include "ui/places.h"

#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTimer>
#include <algorithm>

#ifdef __linux__
#include <fcntl.h>
#include <unistd.h>
#endif

#include "ui/folder_texts.h"
#include "ui/translated.h"

namespace tessel {
namespace {

// One spelling per path, so the duplicate check can compare strings: "C:\Users\a\..\b" becomes
// "C:/Users/b".
QString Clean(const QString& path) {
  return QDir::cleanPath(QDir::fromNativeSeparators(path));
}

// The slash after each prefix keeps a mount point such as "/mediafiles" out.
bool IsRemovableMount(const QString& root) {
  return root.startsWith(QLatin1String("/media/")) || root.startsWith(QLatin1String("/run/media/"));
}

}  // namespace

std::vector<Place> UserPlaces(const QString& transferFolder, const std::vector<Volume>& volumes,
                              const QStringList& roots) {
  std::vector<Place> places;
  const auto add = [&](PlaceKind kind, const QString& folder, const QString& label) {
    if (folder.isEmpty())
      return;
    const QString path = Clean(folder);
    // A mounted volume is there; a standard folder may never have been made.
    if (kind != PlaceKind::Media && !QFileInfo(path).isDir())
      return;
    // Desktop is the home folder itself where the desktop has no folder of its own.
    if (std::any_of(places.begin(), places.end(), [&](const Place& p) { return p.path == path; }))
      return;
    places.push_back({kind, path, label.isEmpty() ? path : label});
  };
  // Added first, so a transfer folder that is also home or a standard folder stays a Transfer
  // place, labelled with its own folder's name.
  add(PlaceKind::Transfer, transferFolder, QFileInfo(Clean(transferFolder)).fileName());
  const QString home = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
  add(PlaceKind::Home, home, QStandardPaths::displayName(QStandardPaths::HomeLocation));
  // Named as the folders are: the desktop names them in the user's language.
  const std::pair<PlaceKind, QStandardPaths::StandardLocation> standard[] = {
      {PlaceKind::Desktop, QStandardPaths::DesktopLocation},
      {PlaceKind::Documents, QStandardPaths::DocumentsLocation},
      {PlaceKind::Downloads, QStandardPaths::DownloadLocation},
  };
  for (const auto& [kind, location] : standard) {
    const QString folder = QStandardPaths::writableLocation(location);
    add(kind, folder, QFileInfo(Clean(folder)).fileName());
  }
  std::vector<Volume> media;
  for (const Volume& volume : volumes)
    if (IsRemovableMount(Clean(volume.root)))
      media.push_back(volume);
  // Sorted by cleaned root, so media keep one order however the system lists them.
  std::sort(media.begin(), media.end(),
            [](const Volume& a, const Volume& b) { return Clean(a.root) < Clean(b.root); });
  for (const Volume& volume : media) {
    const QString root = Clean(volume.root);
    add(PlaceKind::Media, root, volume.name.isEmpty() ? QFileInfo(root).fileName() : volume.name);
  }
  for (const QString& root : roots) {
    const QString path = Clean(root);
    // Only "/" takes the translated name; other tops, such as a Windows drive, show their path
    // with native separators.
    add(PlaceKind::FileSystem, path,
        path == QLatin1String("/") ? Translated(text::kFileSystemPlace)
                                   : QDir::toNativeSeparators(path));
  }
  return places;
}

std::vector<Volume> MountedVolumes() {
  std::vector<Volume> volumes;
  for (const QStorageInfo& storage : QStorageInfo::mountedVolumes())
    if (storage.isValid())
      volumes.push_back({storage.rootPath(), storage.name()});
  return volumes;
}

MountWatch::MountWatch(std::function<void()> changed, QObject* parent)
    : QObject(parent), changed_(std::move(changed)) {
#ifdef __linux__
  // The kernel marks the open mount table when a mount comes or goes.
  mounts_ = ::open("/proc/self/mounts", O_RDONLY | O_CLOEXEC);
  if (mounts_ >= 0) {
    notifier_ = new QSocketNotifier(mounts_, QSocketNotifier::Exception, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { changed_(); });
    return;
  }
#endif
  timer_ = new QTimer(this);
  timer_->setInterval(5000);
  connect(timer_, &QTimer::timeout, this, [this] {
    std::vector<QString> roots;
    for (const Volume& volume : MountedVolumes()) roots.push_back(volume.root);
    if (roots != lastRoots_) {
      // While nothing has been recorded, a new list is only stored as the baseline, so the volumes
      // already mounted at start trigger no callback.
      const bool first = lastRoots_.empty();
      lastRoots_ = std::move(roots);
      if (!first)
        changed_();
    }
  });
  timer_->start();
}

MountWatch::~MountWatch() {
  // The notifier goes before the descriptor it watches is closed; on the polling path it is null,
  // and the timer goes with its QObject parent.
  delete notifier_;
#ifdef __linux__
  if (mounts_ >= 0)
    ::close(mounts_);
#endif
}

}  // namespace tessel
