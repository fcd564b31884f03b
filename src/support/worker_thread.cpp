/*
 * Runs a derived class's Execute on its own thread, records the message of any exception that
 * escapes it, and marks the object finished before waking the UI bridge. WaitFor joins that
 * thread; on the UI thread it first keeps serving hand-overs so that a worker blocked in
 * Synchronize can complete.
 */
#include "support/worker_thread.h"
#include "support/string_table.h"

#include <chrono>

namespace tessel {

WorkerThread::WorkerThread(UiBridge& bridge) : bridge_(bridge) {}

WorkerThread::~WorkerThread() {
  if (thread_.joinable()) {
    Terminate();
    WaitFor();
  }
}

void WorkerThread::Start() {
  // Started at most once: a running or finished worker is not started again.
  if (thread_.joinable() || finished_)
    return;
  thread_ = std::thread([this] { Run(); });
}

void WorkerThread::Run() {
  try {
    Execute();
  } catch (const std::exception& e) {
    fatalMessage_ = e.what();
  } catch (...) {
    fatalMessage_ = Tr(text::kThreadFailed);
  }
  // Stored after fatalMessage_, so a reader who sees finished_ set also sees the message.
  finished_.store(true);
  bridge_.Wake();
}

void WorkerThread::WaitFor() {
  if (!thread_.joinable())
    return;
  if (thread_.get_id() == std::this_thread::get_id())
    return;  // a worker cannot wait for itself
  if (bridge_.IsUiThread()) {
    while (!finished_.load()) {
      bridge_.ProcessMessages();
      if (finished_.load())
        break;
      bridge_.WaitForMessages(std::chrono::milliseconds(20));
    }
    bridge_.ProcessMessages();
  }
  thread_.join();
}

std::string WorkerThread::FatalMessage() const {
  return finished_.load() ? fatalMessage_ : std::string();
}

}  // namespace tessel
