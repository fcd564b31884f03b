/*
 * Runs a command through /bin/sh in a child process that leads its own process group and works in
 * the given folder. Its standard input is /dev/null and its output and errors go to a log file
 * there. Wait polls every 20 ms and kills the whole group at the deadline. The destructor sends
 * SIGTERM to the group first, then waits up to a second.
 */
#include "peer_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace tessel::testing {

PeerProcess::PeerProcess(const std::string& shellCommand, const std::string& folder) {
  // The pid and clock ticks keep logs of different peers in one folder apart.
  log_ = folder + "/peer-" + std::to_string(::getpid()) + "-" +
         std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()) + ".log";
  pid_ = ::fork();
  if (pid_ < 0)
    throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    ::setpgid(0, 0);
    int fd = ::open(log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int null = ::open("/dev/null", O_RDONLY);
    if (fd >= 0) {
      ::dup2(fd, 1);
      ::dup2(fd, 2);
    }
    if (null >= 0)
      ::dup2(null, 0);
    // Exit code 126 marks a folder that cannot be entered, and 127 a failed exec.
    if (::chdir(folder.c_str()) != 0)
      ::_exit(126);
    ::execl("/bin/sh", "sh", "-c", shellCommand.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
}

PeerProcess::~PeerProcess() {
  if (pid_ > 0) {
    ::kill(-pid_, SIGTERM);  // lets a Kermit remove its lock file
    if (Wait(1000) < 0)
      return;
  }
}

int PeerProcess::Wait(int timeoutMs) {
  if (pid_ <= 0)
    return -1;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    int status = 0;
    pid_t r = ::waitpid(pid_, &status, WNOHANG);
    if (r == pid_) {
      pid_ = -1;
      ::kill(-r, SIGKILL);  // whatever it left behind in its group
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      ::kill(-pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
      pid_ = -1;
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

std::string PeerProcess::Log() const {
  std::ifstream in(log_);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string ShellQuote(const std::string& word) {
  std::string q = "'";
  for (char c : word) {
    if (c == '\'')
      q += "'\\''";
    else
      q += c;
  }
  return q + "'";
}

}  // namespace tessel::testing
