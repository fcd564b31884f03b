#pragma once
// tessel-cli run as its own process, as a user or a script runs it: its
// output read through pipes (or its standard output written to a file, as a
// shell's redirection does), Ctrl-C sent as SIGINT.

#include <sys/types.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tessel::testing {

class CliProcess {
 public:
  // Starts tessel-cli with the arguments; `usbRoot` becomes TESSEL_USB_ROOT.
  // With `outputFile`, standard output goes to that file, and Out() reads it.
  CliProcess(const std::vector<std::string>& args, const std::string& usbRoot,
             const std::string& outputFile = {});
  // Starts the program of `command` (its path first) with `environment`
  // ("NAME=value") added to this process's.
  CliProcess(const std::vector<std::string>& command, const std::vector<std::string>& environment,
             const std::string& outputFile = {});
  ~CliProcess();  // kills a process still running

  // Waits until standard output holds `text`; false at the deadline or exit.
  bool WaitForOutput(const std::string& text, int timeoutMs);
  // The same for standard error.
  bool WaitForError(const std::string& text, int timeoutMs);
  // Waits for the exit; returns the status, or -1 at the deadline. Once it
  // has returned a status, Out() and Err() hold all the process wrote.
  int Wait(int timeoutMs);
  void Interrupt();  // SIGINT

  std::string Out() const;
  std::string Err() const;

 private:
  void Collect(int fd, std::string& into);
  bool WaitFor(std::string (CliProcess::*stream)() const, const std::string& text, int timeoutMs);

  std::string outputFile_;
  pid_t pid_ = -1;
  int status_ = -1;
  mutable std::mutex mutex_;
  std::string out_;
  std::string err_;
  std::thread outReader_;
  std::thread errReader_;
};

}  // namespace tessel::testing
