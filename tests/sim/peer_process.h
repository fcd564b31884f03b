#pragma once
// A real peer program (C-Kermit, G-Kermit, lrzsz, the tessel-sim command)
// run through /bin/sh in a folder, its output kept in a log for failures.

#include <string>

namespace tessel::testing {

class PeerProcess {
 public:
  PeerProcess(const std::string& shellCommand, const std::string& folder);
  ~PeerProcess();  // kills the peer if it still runs
  PeerProcess(const PeerProcess&) = delete;
  PeerProcess& operator=(const PeerProcess&) = delete;

  // Exit status, or -1 when it was still running at the deadline (then killed).
  int Wait(int timeoutMs);
  std::string Log() const;  // what it printed, stdout and stderr together

 private:
  int pid_ = -1;
  std::string log_;
};

// Quotes a word for /bin/sh.
std::string ShellQuote(const std::string& word);

}  // namespace tessel::testing
