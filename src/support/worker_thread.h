#pragma once
// Base of every transfer thread (Kermit server, XModem receiver, ROM sender,
// capture receiver, USB reader).
//
// The owner creates the object, calls Start(), may call Terminate() from any
// thread, and must call WaitFor() before destroying it: a derived class's
// members are gone by the time this base's destructor runs. WaitFor() on the
// UI thread keeps serving hand-overs, so a worker blocked in Synchronize()
// still finishes. The destructor only guards against a forgotten WaitFor().

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "support/ui_bridge.h"

namespace tessel {

class WorkerThread {
 public:
  explicit WorkerThread(UiBridge& bridge = Ui());
  virtual ~WorkerThread();
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  void Start();
  void Terminate() { terminated_.store(true); }
  bool Terminated() const { return terminated_.load(); }
  bool Finished() const { return finished_.load(); }

  // Blocks until Execute() has returned. On the UI thread, serves hand-overs
  // meanwhile. Safe to call more than once, and before Start().
  void WaitFor();

  // The message of an exception that escaped Execute(), or empty.
  std::string FatalMessage() const;

 protected:
  virtual void Execute() = 0;

  // Runs fn on the UI thread and waits for it (see UiBridge::Synchronize).
  void Synchronize(const std::function<void()>& fn) { bridge_.Synchronize(fn); }
  UiBridge& Bridge() { return bridge_; }

 private:
  void Run();

  UiBridge& bridge_;
  std::thread thread_;
  std::atomic<bool> terminated_{false};
  std::atomic<bool> finished_{false};
  std::string fatalMessage_;  // written by the worker before finished_ is set
};

}  // namespace tessel
