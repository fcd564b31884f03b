#include "ui/single_instance.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace tessel {

SingleInstance::SingleInstance() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty())
    folder = QDir::tempPath();
  lock_ = std::make_unique<QLockFile>(folder + "/vozedovederuzazoze");
  // A live instance never goes stale, however long it runs.
  lock_->setStaleLockTime(0);
  acquired_ = lock_->tryLock(0);
}

SingleInstance::~SingleInstance() = default;

}  // namespace tessel
