#pragma once
// One running window per user: a lock file named "vozedovederuzazoze" in the
// user's runtime folder, held until the process ends. A lock left behind by a
// process that died is taken over.
//
// Threads: the UI thread only.

#include <memory>

class QLockFile;

namespace tessel {

class SingleInstance {
 public:
  SingleInstance();
  ~SingleInstance();
  // False when another instance holds the lock.
  bool Acquired() const { return acquired_; }

 private:
  std::unique_ptr<QLockFile> lock_;
  bool acquired_ = false;
};

}  // namespace tessel
