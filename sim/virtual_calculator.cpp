/*
 * Builds link options and actions through named constructors, opens the line that matches the
 * link's kind, and runs a list of actions on a worker thread of its own. Start launches the
 * worker, which runs each action through RunAction, merges the results and stops at the first
 * failure, then stores the merged result under the mutex and wakes the `done` condition. WaitFor
 * blocks on that condition, and result() copies the stored result under the same mutex. Stop,
 * Unplug and Replug go straight to the line, so another thread can use them to act on the role
 * that is running.
 */
#include "sim/virtual_calculator.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include "sim/line_backends.h"
#include "sim/roles.h"

namespace tessel::sim {

LinkOptions LinkOptions::SerialPair(int baud) {
  LinkOptions o;
  o.kind = Kind::SerialPair;
  o.baud = baud;
  return o;
}

LinkOptions LinkOptions::Tty(const std::string& path, int baud) {
  LinkOptions o;
  o.kind = Kind::Tty;
  o.path = path;
  o.baud = baud;
  return o;
}

LinkOptions LinkOptions::OnFd(int fd, int baud) {
  LinkOptions o;
  o.kind = Kind::Fd;
  o.fd = fd;
  o.baud = baud;
  return o;
}

LinkOptions LinkOptions::Usb(const std::string& folder) {
  LinkOptions o;
  o.kind = Kind::Usb;
  o.path = folder;
  return o;
}

Action Action::SendFiles(std::vector<std::string> files) {
  Action a;
  a.role = Role::SendFiles;
  a.files = std::move(files);
  return a;
}

Action Action::GetFile(std::string name, std::string outDir) {
  Action a;
  a.role = Role::GetFile;
  a.name = std::move(name);
  a.out = std::move(outDir);
  return a;
}

// The one file goes into `files`, which RunAction requires to hold exactly one entry.
Action Action::SendPakett(std::string file, bool oneK) {
  Action a;
  a.role = Role::SendPakett;
  a.files = {std::move(file)};
  a.oneK = oneK;
  return a;
}

Action Action::RequestFile(bool crc, std::string outFile) {
  Action a;
  a.role = Role::RequestFile;
  a.crc = crc;
  a.out = std::move(outFile);
  return a;
}

Action Action::Screen(std::string source, bool banded) {
  Action a;
  a.role = Role::Screen;
  a.screen = std::move(source);
  a.banded = banded;
  return a;
}

Action Action::RomLoader(std::string outFile) {
  Action a;
  a.role = Role::RomLoader;
  a.out = std::move(outFile);
  return a;
}

Action Action::ErrorPacket(std::string text) {
  Action a;
  a.role = Role::Error;
  a.text = std::move(text);
  return a;
}

Action Action::MessagePacket(std::string text) {
  Action a;
  a.role = Role::Message;
  a.text = std::move(text);
  return a;
}

// Only the Usb kind gets a UsbLine; SerialPair, Tty and Fd all go to SerialLine.
std::unique_ptr<Line> OpenLine(const LinkOptions& options) {
  if (options.kind == LinkOptions::Kind::Usb)
    return std::make_unique<UsbLine>(options);
  return std::make_unique<SerialLine>(options);
}

// Each case returns the role's own Result. Any std::exception thrown by a role, by the one-file
// check or for an unknown role becomes a failed Result whose summary is the exception text, so a
// caller gets a Result instead of an exception.
Result RunAction(Line& line, const Action& a, const Timing& t) {
  try {
    switch (a.role) {
      case Action::Role::SendFiles:
        return KermitSendFiles(line, a.files, t);
      case Action::Role::GetFile:
        return KermitGetFile(line, a.name, a.out, t);
      case Action::Role::SendPakett:
        if (a.files.size() != 1)
          throw Error("send-pakett takes one file");
        return XmodemSendPakett(line, a.files.front(), a.oneK, t);
      case Action::Role::RequestFile:
        return XmodemRequestFile(line, a.crc, a.out, t);
      case Action::Role::Screen:
        return SendScreenDump(line, a.screen, a.banded, t);
      case Action::Role::RomLoader:
        return RunRomLoader(line, a.out, t);
      case Action::Role::Error:
        return KermitErrorPacket(line, a.text, t);
      case Action::Role::Message:
        return KermitMessagePacket(line, a.text, t);
    }
    // Reached only when `role` holds a value outside the enum's cases.
    throw Error("unknown action");
  } catch (const std::exception& e) {  // tessel::Error, and file system errors
    Result r;
    r.success = false;
    r.summary = e.what();
    return r;
  }
}

// Shared by the public members and the worker thread. `mutex` guards `result` and `started`.
// `timing` and `line` are set in the constructor and then only read.
struct VirtualCalculator::State {
  Timing timing;
  std::unique_ptr<Line> line;
  std::thread worker;
  mutable std::mutex mutex;
  std::condition_variable done;
  Result result;
  bool started = false;
};

VirtualCalculator::VirtualCalculator(const LinkOptions& link, const Timing& timing)
    : state_(std::make_unique<State>()) {
  state_->timing = timing;
  state_->line = OpenLine(link);
}

// Stop comes first so that a role blocked waiting on the line returns. Otherwise the join could
// sit through the role's full time-outs.
VirtualCalculator::~VirtualCalculator() {
  Stop();
  if (state_->worker.joinable())
    state_->worker.join();
}

std::string VirtualCalculator::PortName() const {
  return state_->line->PortName();
}

void VirtualCalculator::Start(std::vector<Action> actions) {
  State& s = *state_;
  {
    std::lock_guard lock(s.mutex);
    // `started` is set under the lock before the thread exists, so a second Start throws even
    // while the first run is still going.
    if (s.started)
      throw Error("a virtual calculator runs its actions once");
    s.started = true;
  }
  // Captures the State by reference, which is sound only because the destructor joins this thread
  // before the State is freed.
  s.worker = std::thread([&s, actions = std::move(actions)] {
    Result all;
    all.success = true;
    for (const Action& a : actions) {
      Result r = RunAction(*s.line, a, s.timing);
      // Summaries "a" and then "b" give "a\nb". An action with an empty summary still adds its
      // separator.
      all.summary += (all.summary.empty() ? "" : "\n") + r.summary;
      all.savedFiles.insert(all.savedFiles.end(), r.savedFiles.begin(), r.savedFiles.end());
      // The receiving roles always replace `data`, even when they got no bytes, so an empty
      // GetFile after a RequestFile leaves `data` empty.
      if (!r.data.empty() || a.role == Action::Role::GetFile ||
          a.role == Action::Role::RequestFile || a.role == Action::Role::RomLoader)
        all.data = r.data;
      if (!r.sent.empty())
        all.sent = r.sent;
      // The failed action's result is merged first, so its reason is the last line of the summary.
      if (!r.success) {
        all.success = false;
        break;
      }
    }
    std::lock_guard lock(s.mutex);
    // `finished` is set in the same locked step as the result, so anyone who sees it true also
    // sees the complete Result.
    all.finished = true;
    s.result = std::move(all);
    s.done.notify_all();
  });
}

bool VirtualCalculator::WaitFor(int timeoutMs) {
  std::unique_lock lock(state_->mutex);
  // The predicate covers a run that finished before the call and also spurious wakeups. The call
  // returns false if `timeoutMs` passes while the worker still runs.
  return state_->done.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                               [&] { return state_->result.finished; });
}

Result VirtualCalculator::result() const {
  std::lock_guard lock(state_->mutex);
  return state_->result;
}

void VirtualCalculator::Stop() {
  state_->line->Stop();
}
void VirtualCalculator::Unplug() {
  state_->line->Unplug();
}
void VirtualCalculator::Replug() {
  state_->line->Replug();
}
Line& VirtualCalculator::line() {
  return *state_->line;
}

}  // namespace tessel::sim
