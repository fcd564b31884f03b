#pragma once
// A peer program (C-Kermit, G-Kermit) run as a child process for a test.

#include <sys/types.h>

#include <string>
#include <vector>

namespace tessel::testing {

class ChildProcess {
 public:
  // stdio: a device both stdin and stdout are opened on (empty: /dev/null).
  // Everything the program prints goes to logFile as well.
  ChildProcess(const std::vector<std::string>& argv, const std::string& workDir,
               const std::string& logFile, const std::string& stdio = {});
  ~ChildProcess();  // kills it if it still runs

  bool Exited();                              // reaps it without waiting
  int ExitCode() const { return exitCode_; }  // -1 when killed or still running
  void Kill();

 private:
  pid_t pid_ = -1;
  int exitCode_ = -1;
  bool exited_ = false;
};

bool ProgramInstalled(const std::string& name);

}  // namespace tessel::testing
