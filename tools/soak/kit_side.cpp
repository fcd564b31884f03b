/*
 * Backs the soak's kit side. The dialog keeps its last text under a mutex, counts kind-3 calls as
 * ends that also hide it, and fires OnStep only on new furthest progress. The helpers poll: one
 * reopens a port until it succeeds or time runs out, the other waits for the thread count to fall
 * back.
 */
#include "kit_side.h"

#include <dirent.h>

#include "link/link_helpers.h"
#include "support/ticks.h"

namespace tessel::soak {

void SoakDialog::Start(const std::string& caption, bool) {
  std::lock_guard lock(mutex_);
  lastText_ = caption;
  SetVisible(true);
}

void SoakDialog::UpdateProgress(const std::string& text, int kind, int position, int, int) {
  // Only a position beyond every earlier one counts, so repeated progress at the same position
  // fires no OnStep.
  if (kind == kProgress && position > furthest_) {
    furthest_ = position;
    if (OnStep)
      OnStep();
  }
  if (kind == 3) {
    ++ends_;
    SetVisible(false);
  }
  if (!text.empty()) {
    std::lock_guard lock(mutex_);
    lastText_ = text;
  }
}

std::string SoakDialog::LastText() const {
  std::lock_guard lock(mutex_);
  return lastText_;
}

bool OpenWithin(TPortRec& port, const std::string& name, int timeoutMs) {
  const uint32_t start = GetTickCount();
  for (;;) {
    try {
      OpenPort(port, name, 9600);
      return true;
    } catch (const Error&) {
      if (GetTickCount() - start > static_cast<uint32_t>(timeoutMs))
        return false;
      Delay(100);
    }
  }
}

int ThreadCount() {
  int count = 0;
  // Each task entry is one thread; skipping names that start with '.' drops . and ..
  if (DIR* dir = ::opendir("/proc/self/task")) {
    while (dirent* entry = ::readdir(dir)) count += entry->d_name[0] != '.';
    ::closedir(dir);
  }
  return count;
}

bool ThreadsBackTo(int count, int timeoutMs) {
  const uint32_t start = GetTickCount();
  while (ThreadCount() > count) {
    if (GetTickCount() - start > static_cast<uint32_t>(timeoutMs))
      return false;
    Delay(20);
  }
  return true;
}

}  // namespace tessel::soak
