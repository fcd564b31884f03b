// The tessel program as a process: one instance per user, and an ordinary
// close (settings saved, exit code 0) on SIGTERM.

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <QSettings>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/version.h"
#include "testlib/temp_dir.h"

// The test's own environment, copied into every child except HOME.
extern char** environ;

namespace tessel::testing {
namespace {

// Each test owns a temporary folder with a runtime folder and a home folder. Any child a test
// leaves running is killed and reaped in the destructor.
class AppProcessTest : public ::testing::Test {
 protected:
  AppProcessTest() {
    std::filesystem::create_directories(dir.path() / "runtime");
    ::chmod((dir.path() / "runtime").c_str(), 0700);
    std::filesystem::create_directories(dir.path() / "pc");
  }
  ~AppProcessTest() override {
    for (pid_t pid : children) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
  }

  pid_t Start() {
    std::vector<std::string> env;
    // The real HOME is removed here and replaced below, so the child never touches the user's
    // home.
    for (char** e = environ; *e; ++e)
      if (std::string_view(*e).substr(0, 5) != "HOME=")
        env.emplace_back(*e);
    env.push_back("HOME=" + (dir / "pc"));  // its Tessel folder is shown at first start
    env.push_back("QT_QPA_PLATFORM=offscreen");
    env.push_back("XDG_RUNTIME_DIR=" + (dir / "runtime"));
    // QSettings writes here, and the test reads the saved file from this folder afterwards.
    env.push_back("XDG_CONFIG_HOME=" + (dir / "config"));
    env.push_back("TESSEL_USB_ROOT=" + dir.path().string());
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string exe = TESSEL_APP_EXE;
    char* argv[] = {exe.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only the child changes directory; the test process keeps its own.
    posix_spawn_file_actions_addchdir_np(&actions, (dir / "pc").c_str());
    pid_t pid = 0;
    EXPECT_EQ(posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    children.push_back(pid);
    return pid;
  }

  // The exit status, or -1 while it still runs at the deadline.
  int WaitExit(pid_t pid, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // A do-while, so even a zero timeout makes one non-blocking check with WNOHANG, and Running
    // relies on that.
    do {
      int status = 0;
      if (::waitpid(pid, &status, WNOHANG) == pid) {
        // A reaped child leaves the list, so the destructor never kills a pid that has already
        // been waited for.
        std::erase(children, pid);
        // A child ended by a signal reports 128 plus the signal number, as a shell does: SIGKILL
        // gives 137.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } while (std::chrono::steady_clock::now() < deadline);
    return -1;
  }

  // A zero timeout means one check only; a child found to have exited is reaped here too.
  bool Running(pid_t pid) { return WaitExit(pid, 0) == -1; }

  TempDir dir;
  std::vector<pid_t> children;
};

TEST_F(AppProcessTest, ASecondInstanceEndsAtOnceAndTheFirstClosesOnSigterm) {
  const pid_t first = Start();
  // The first instance holds its lock once its lock file exists.
  const auto lock = dir.path() / "runtime" / "vozedovederuzazoze";
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!std::filesystem::exists(lock) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ASSERT_TRUE(std::filesystem::exists(lock));

  // A second instance started while the lock is held should exit on its own with code 0 and leave
  // the first one running.
  const pid_t second = Start();
  EXPECT_EQ(WaitExit(second, 20000), 0);
  EXPECT_TRUE(Running(first));

  ::kill(first, SIGTERM);
  // SIGTERM should take the ordinary close path, so the exit code is 0 and the settings below are
  // written.
  EXPECT_EQ(WaitExit(first, 20000), 0);
  QSettings settings(QString::fromStdString(dir / "config/Varnholt/Tessel.conf"),
                     QSettings::IniFormat);
  EXPECT_EQ(settings.value("dir").toString().toStdString(), (dir.path() / "pc/Tessel").string());
  EXPECT_EQ(settings.value("DirWidthSplit").toString(), "180");
}

// --help and --version are answered before Qt starts: no display is needed,
// and help2man can make the manual page from them at build time.
TEST(AppCommandLine, HelpAndVersionAnswerWithoutADisplay) {
  struct Case {
    const char* args;
    std::string says;
  } cases[] = {
      {"--version", std::string("tessel ") + kVersion + "\n"},
      {"--help", "Usage: tessel [OPTION] [CONNECTION]"},
      {"-h", "CONNECTION is Rirar7+"},
      {"COM2 --version", std::string("tessel ") + kVersion + "\n"},
  };
  for (const Case& c : cases) {
    // env -u clears every display variable, so any attempt to start Qt would fail; 2>&1 collects
    // both streams through the pipe.
    const std::string command =
        std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ") + TESSEL_APP_EXE +
        " " + c.args + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[4096];
    // Reads until EOF, which comes once the child closes its output.
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    // pclose returns the child's wait status, which WIFEXITED and WEXITSTATUS then decode.
    const int status = ::pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.args << "\n" << out;
    // An expected text ending in a newline must equal the whole output; any other expected text
    // only has to appear somewhere in it.
    if (c.says.back() == '\n')
      EXPECT_EQ(out, c.says) << c.args;
    else
      EXPECT_NE(out.find(c.says), std::string::npos) << c.args << "\n" << out;
  }
}

}  // namespace
}  // namespace tessel::testing
