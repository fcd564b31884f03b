#include "cli_process.h"

#include <filesystem>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

namespace tessel::testing {
namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

CliProcess::CliProcess(const std::vector<std::string>& args, const std::string& usbRoot) {
  int out[2];
  int err[2];
  if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0)
    std::abort();
  pid_ = ::fork();
  if (pid_ == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    ::dup2(err[1], STDERR_FILENO);
    int devNull = ::open("/dev/null", O_RDONLY);
    ::dup2(devNull, STDIN_FILENO);
    ::setenv("TESSEL_USB_ROOT", usbRoot.c_str(), 1);
    // A file replaced goes to this trash, beside the test's other folders.
    ::setenv("XDG_DATA_HOME", (std::filesystem::path(usbRoot).parent_path() / "data").c_str(), 1);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(TESSEL_CLI_EXE));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(TESSEL_CLI_EXE, argv.data());
    ::_exit(127);
  }
  ::close(out[1]);
  ::close(err[1]);
  outReader_ = std::thread([this, fd = out[0]] { Collect(fd, out_); });
  errReader_ = std::thread([this, fd = err[0]] { Collect(fd, err_); });
}

CliProcess::~CliProcess() {
  if (Wait(0) == -1) {
    ::kill(pid_, SIGKILL);
    Wait(5000);
  }
  if (outReader_.joinable())
    outReader_.join();
  if (errReader_.joinable())
    errReader_.join();
}

void CliProcess::Collect(int fd, std::string& into) {
  char buf[4096];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n <= 0)
      break;
    std::lock_guard lock(mutex_);
    into.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
}

bool CliProcess::WaitForOutput(const std::string& text, int timeoutMs) {
  auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    if (Out().find(text) != std::string::npos)
      return true;
    if (Clock::now() > deadline || status_ != -1)
      return Out().find(text) != std::string::npos;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

int CliProcess::Wait(int timeoutMs) {
  if (status_ != -1)
    return status_;
  auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    int raw = 0;
    pid_t done = ::waitpid(pid_, &raw, WNOHANG);
    if (done == pid_) {
      // Everything it wrote is collected before its status counts.
      outReader_.join();
      errReader_.join();
      status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
      return status_;
    }
    if (Clock::now() >= deadline)
      return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

void CliProcess::Interrupt() {
  ::kill(pid_, SIGINT);
}

std::string CliProcess::Out() const {
  std::lock_guard lock(mutex_);
  return out_;
}

std::string CliProcess::Err() const {
  std::lock_guard lock(mutex_);
  return err_;
}

}  // namespace tessel::testing
