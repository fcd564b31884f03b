#pragma once
// The places people keep files, shown first in the folder tree: the transfer
// folder, the home folder, Desktop, Documents and Downloads, the removable
// media mounted under /media and /run/media, then the file system itself.
// And a watch that says when media come or go.
//
// Threads: the UI thread only.

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class QSocketNotifier;
class QTimer;

namespace tessel {

enum class PlaceKind { Transfer, Home, Desktop, Documents, Downloads, Media, FileSystem };

struct Place {
  PlaceKind kind;
  QString path;   // absolute, "/" separators
  QString label;  // as shown
  bool operator==(const Place&) const = default;
};

// A mounted volume: its mount point and its name (the label, may be empty).
struct Volume {
  QString root;
  QString name;
};

// The places in the order they are shown, each folder once, only folders
// that exist (a mounted volume is taken as there). transferFolder may be
// empty; roots are the file system's tops ("/" here, the drives on Windows).
std::vector<Place> UserPlaces(const QString& transferFolder, const std::vector<Volume>& volumes,
                              const QStringList& roots);

// The mounted volumes as the system lists them now.
std::vector<Volume> MountedVolumes();

// Calls changed when a volume is mounted or unmounted: on Linux when the
// mount table changes (no polling), elsewhere by a look every few seconds.
class MountWatch : public QObject {
 public:
  explicit MountWatch(std::function<void()> changed, QObject* parent = nullptr);
  ~MountWatch() override;

 private:
  std::function<void()> changed_;
  int mounts_ = -1;  // the open mount table (Linux)
  QSocketNotifier* notifier_ = nullptr;
  QTimer* timer_ = nullptr;
  std::vector<QString> lastRoots_;
};

}  // namespace tessel
