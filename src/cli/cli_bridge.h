#pragma once
// The headless front end's UI thread: hand-overs as in any headless run, plus
// Ctrl-C. The signal handler only sets a flag; the UI thread notices it within
// one wait slice (while serving hand-overs, also inside a controller's wait
// for a worker) and runs the command's interrupt handler there.
//
// Threads: everything on the UI thread, except that SIGINT and SIGTERM may
// arrive on any thread.

#include <chrono>
#include <functional>

#include "support/ui_bridge.h"

namespace tessel::cli {

class CliUiBridge : public HeadlessUiBridge {
 public:
  // Installs itself as the process's bridge and the SIGINT/SIGTERM handler.
  CliUiBridge();
  ~CliUiBridge() override;

  void ProcessMessages() override;
  void WaitForMessages(std::chrono::milliseconds limit) override;

  // Runs on the UI thread once for each Ctrl-C, from ProcessMessages.
  void SetInterruptHandler(std::function<void()> handler) { onInterrupt_ = std::move(handler); }
  bool Interrupted() const;  // a Ctrl-C has come (handled or not)

  // Serves hand-overs for about `limit`, returning early on a Ctrl-C.
  void Pause(std::chrono::milliseconds limit);

  // For tests: as if Ctrl-C had been pressed.
  static void RaiseInterrupt();

 private:
  std::function<void()> onInterrupt_;
  unsigned handled_ = 0;
};

}  // namespace tessel::cli
