/*
 * Runs a program as a child process for tests and gathers what it writes. The constructor lays the
 * given settings over this process's environment and spawns the child. The child's stdout goes to
 * a pipe or a file, its stderr to a pipe, and its stdin reads /dev/null. One reader thread per
 * pipe then appends into out_ or err_ under mutex_. Wait polls waitpid and, once the child has
 * exited, joins both readers so the collected text is complete before the status is cached in
 * status_. WaitFor polls Out() or Err() for a text, and the destructor kills a child that has not
 * exited.
 */
#include "cli_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace tessel::testing {
namespace {

using Clock = std::chrono::steady_clock;

// Puts the executable named by TESSEL_CLI_EXE in front of the arguments, so it becomes argv[0],
// which posix_spawnp runs; {"present"} becomes {TESSEL_CLI_EXE, "present"}.
std::vector<std::string> TesselCli(const std::vector<std::string>& args) {
  std::vector<std::string> command = {TESSEL_CLI_EXE};
  command.insert(command.end(), args.begin(), args.end());
  return command;
}

}  // namespace

// A file replaced goes to the trash under XDG_DATA_HOME: beside the test's
// other folders.
CliProcess::CliProcess(const std::vector<std::string>& args, const std::string& usbRoot,
                       const std::string& outputFile)
    : CliProcess(
          TesselCli(args),
          std::vector<std::string>{
              "TESSEL_USB_ROOT=" + usbRoot,
              "XDG_DATA_HOME=" + (std::filesystem::path(usbRoot).parent_path() / "data").string()},
          outputFile) {}

CliProcess::CliProcess(const std::vector<std::string>& command,
                       const std::vector<std::string>& environment, const std::string& outputFile)
    : outputFile_(outputFile) {
  // Both pipes are close-on-exec, so the child keeps only the ends that its file actions dup2 onto
  // its standard streams, because dup2 clears the flag on the copy.
  int out[2];
  int err[2];
  if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0)
    std::abort();
  // Spawned, not forked: this process has threads, and under umockdev's
  // preload even open() takes a lock that one of them may hold at the fork,
  // which left the child hanging before it ran the program.
  std::vector<std::string> settings;
  // Keeps each inherited setting unless `environment` sets the same name; PATH=/bin stays when
  // `environment` holds only TESSEL_USB_ROOT and XDG_DATA_HOME.
  for (char** entry = environ; *entry; ++entry) {
    const std::string setting = *entry;
    // The name keeps its '=', so "PATHX=" cannot override "PATH". An entry without '=' gives npos
    // + 1 == 0, an empty name that every entry of `environment` matches, so it is dropped whenever
    // `environment` is not empty.
    const std::string name = setting.substr(0, setting.find('=') + 1);
    bool overridden = false;
    for (const auto& mine : environment) overridden |= mine.rfind(name, 0) == 0;
    if (!overridden)
      settings.push_back(setting);
  }
  // The added settings come last, and the filter above leaves no name set both by this process and
  // by `environment`.
  settings.insert(settings.end(), environment.begin(), environment.end());
  std::vector<char*> envp;
  // envp and argv point into `settings` and `args`, which must stay alive until posix_spawnp
  // returns; copying `command` gives the writable char* that spawn's signature takes.
  for (auto& setting : settings) envp.push_back(setting.data());
  envp.push_back(nullptr);
  std::vector<std::string> args = command;
  std::vector<char*> argv;
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // With an output file the child opens it itself and truncates it, so the out pipe's write end
  // goes unused and its reader sees end-of-file as soon as the parent closes it.
  if (outputFile_.empty())
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  else
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile_.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // posix_spawnp returns an error number instead of setting errno, which is why strerror takes
  // `spawned`.
  const int spawned = ::posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    std::fprintf(stderr, "cannot start %s: %s\n", argv[0], std::strerror(spawned));
    std::abort();
  }
  ::close(out[1]);
  ::close(err[1]);
  // The parent's write ends were closed just before this; otherwise the readers would never see
  // end-of-file. Each reader owns its read end and closes it.
  outReader_ = std::thread([this, fd = out[0]] { Collect(fd, out_); });
  errReader_ = std::thread([this, fd = err[0]] { Collect(fd, err_); });
}

// Wait(0) reaps a child that has already exited without blocking. A child still running is killed
// and given five seconds to be reaped. The joinable checks cover readers that Wait has already
// joined.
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

// Reads until read returns 0 or less, appending each chunk under mutex_ so Out() and Err() never
// see a half-appended string.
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
  return WaitFor(&CliProcess::Out, text, timeoutMs);
}

bool CliProcess::WaitForError(const std::string& text, int timeoutMs) {
  return WaitFor(&CliProcess::Err, text, timeoutMs);
}

// `stream` is Out or Err, so one loop serves both waits. At the deadline, or once Wait has set
// status_, the text is checked once more, because output may have arrived during the last sleep.
bool CliProcess::WaitFor(std::string (CliProcess::*stream)() const, const std::string& text,
                         int timeoutMs) {
  auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    if ((this->*stream)().find(text) != std::string::npos)
      return true;
    if (Clock::now() > deadline || status_ != -1)
      return (this->*stream)().find(text) != std::string::npos;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

int CliProcess::Wait(int timeoutMs) {
  // A cached status is returned at once, since waitpid cannot report a child a second time once it
  // has been reaped.
  if (status_ != -1)
    return status_;
  auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    int raw = 0;
    // WNOHANG makes waitpid return 0 while the child runs, so the loop polls every 20 ms until the
    // deadline; Wait(0) is a single check.
    pid_t done = ::waitpid(pid_, &raw, WNOHANG);
    if (done == pid_) {
      // Everything it wrote is collected before its status counts.
      outReader_.join();
      errReader_.join();
      // A normal exit gives its exit code; otherwise the result is 128 plus the signal, as a shell
      // reports it: SIGINT (2) gives 130 and SIGKILL (9) gives 137.
      status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
      return status_;
    }
    if (Clock::now() >= deadline)
      return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

// Returns without waiting; whether and how the child exits is up to its own handling of SIGINT.
void CliProcess::Interrupt() {
  ::kill(pid_, SIGINT);
}

std::string CliProcess::Out() const {
  // With an output file, each call reads the file from disk and shows what the child has written
  // to it so far; out_ stays empty then.
  if (!outputFile_.empty()) {
    std::ifstream in(outputFile_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Returns a copy under the lock, since a reader thread may be appending.
  std::lock_guard lock(mutex_);
  return out_;
}

std::string CliProcess::Err() const {
  std::lock_guard lock(mutex_);
  return err_;
}

}  // namespace tessel::testing
