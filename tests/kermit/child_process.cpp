/*
 * Forks a peer program with its standard streams redirected, then tracks whether it has ended.
 * Exited polls without blocking and records the exit code once, Kill ends the child by force and
 * reaps it, and the destructor kills any child not yet seen to exit. ProgramInstalled asks the
 * shell whether a name resolves to a command.
 */
#include "child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace tessel::testing {

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::string& workDir,
                           const std::string& logFile, const std::string& stdio) {
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_ = ::fork();
  if (pid_ < 0)
    throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    ::setsid();  // a fresh session, so the pty can become the child's terminal
    // In the forked child, _exit is used rather than exit, so none of the parent's stdio buffers
    // are flushed a second time; 126 reaches the parent through ExitCode.
    if (::chdir(workDir.c_str()) != 0)
      ::_exit(126);
    int log = ::open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int io = ::open(stdio.empty() ? "/dev/null" : stdio.c_str(), O_RDWR);
    if (log < 0 || io < 0)
      ::_exit(126);
    ::dup2(io, 0);
    ::dup2(stdio.empty() ? log : io, 1);
    ::dup2(log, 2);
    ::execvp(args[0], args.data());
    ::_exit(127);
  }
}

ChildProcess::~ChildProcess() {
  if (!Exited())
    Kill();
}

bool ChildProcess::Exited() {
  if (exited_)
    return true;
  int status = 0;
  // waitpid with WNOHANG returns 0 while the child still runs, so only a return equal to pid_
  // counts as an end; a child ended by a signal leaves ExitCode at -1.
  if (::waitpid(pid_, &status, WNOHANG) != pid_)
    return false;
  exited_ = true;
  exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return true;
}

void ChildProcess::Kill() {
  if (exited_)
    return;
  ::kill(pid_, SIGKILL);
  int status = 0;
  ::waitpid(pid_, &status, 0);
  exited_ = true;
}

bool ProgramInstalled(const std::string& name) {
  return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

}  // namespace tessel::testing
