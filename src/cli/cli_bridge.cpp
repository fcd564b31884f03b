/*
 * Runs a process's UI thread headlessly and turns SIGINT/SIGTERM into calls on that thread. The
 * signal handler only adds one to a process-wide counter, and `handled_` counts how many of those
 * this bridge has passed to the command's handler. ProcessMessages serves hand-overs and then runs
 * the handler once for each signal not yet passed on. WaitForMessages and Pause wait in short
 * slices, so a pending signal is dispatched soon.
 */
#include "cli/cli_bridge.h"

#include <atomic>

#include "support/terminal.h"

namespace tessel::cli {
namespace {

// Grows by one per signal and is never reset; `handled_` trails it, and the gap is the number
// still to dispatch.
std::atomic<unsigned> interrupts{0};
// Lock-free, so the increment in the signal handler needs no lock that the interrupted thread
// might hold.
static_assert(std::atomic<unsigned>::is_always_lock_free);

extern "C" void OnSignal(int) {
  interrupts.fetch_add(1);
}

constexpr auto kSlice = std::chrono::milliseconds(50);

}  // namespace

CliUiBridge::CliUiBridge() {
  InstallUiBridge(this);
  terminal::OnInterrupt(OnSignal);
  // Starts level with the counter, so signals that came before this bridge are not handed to its
  // handler, though Interrupted() still reports them.
  handled_ = interrupts.load();
}

CliUiBridge::~CliUiBridge() {
  terminal::OnInterrupt(nullptr);
  InstallUiBridge(nullptr);
}

bool CliUiBridge::Interrupted() const {
  return interrupts.load() != 0;
}

void CliUiBridge::RaiseInterrupt() {
  interrupts.fetch_add(1);
}

void CliUiBridge::ProcessMessages() {
  HeadlessUiBridge::ProcessMessages();
  // One handler call per signal: two Ctrl-C before this call run the handler twice, with
  // `handled_` going from n to n+2.
  while (handled_ != interrupts.load()) {
    ++handled_;
    if (onInterrupt_)
      onInterrupt_();
  }
}

void CliUiBridge::WaitForMessages(std::chrono::milliseconds limit) {
  // In slices, so a Ctrl-C is noticed soon; every caller waits in a loop.
  if (handled_ == interrupts.load())
    HeadlessUiBridge::WaitForMessages(std::min(limit, kSlice));
}

void CliUiBridge::Pause(std::chrono::milliseconds limit) {
  // A fixed deadline, so each round waits only for what is left; 300 ms comes to about six waits
  // of at most 50 ms.
  auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    ProcessMessages();
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    // Ends at the deadline, or when a signal arrived after this round's dispatch.
    if (left.count() <= 0 || handled_ != interrupts.load())
      return;
    WaitForMessages(left);
  }
}

}  // namespace tessel::cli
