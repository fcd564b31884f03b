#include "cli_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace tessel::testing {
namespace {

using Clock = std::chrono::steady_clock;

std::vector<std::string> TesselCli(const std::vector<std::string>& args) {
  std::vector<std::string> command = {TESSEL_CLI_EXE};
  command.insert(command.end(), args.begin(), args.end());
  return command;
}

}  // namespace

// A file replaced goes to the trash under XDG_DATA_HOME: beside the test's
// other folders.
CliProcess::CliProcess(const std::vector<std::string>& args, const std::string& usbRoot)
    : CliProcess(TesselCli(args),
                 std::vector<std::string>{
                     "TESSEL_USB_ROOT=" + usbRoot,
                     "XDG_DATA_HOME=" +
                         (std::filesystem::path(usbRoot).parent_path() / "data").string()}) {}

CliProcess::CliProcess(const std::vector<std::string>& command,
                       const std::vector<std::string>& environment) {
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
    for (const auto& setting : environment) ::putenv(const_cast<char*>(setting.c_str()));
    std::vector<char*> argv;
    for (const auto& a : command) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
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
