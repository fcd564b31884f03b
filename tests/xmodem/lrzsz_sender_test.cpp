// The XModem receiver against lrzsz's sx as the calculator's sender. sx
// answers a NAK start (checksum mode) but not "D", so on a serial link the
// receive begins with the NAK after the first silent wait. sx flushes its
// terminal's input after each reply, so it runs on pipes that socat joins to
// a pty (or to the socket USB device).
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "protocols/xmodem_block.h"
#include "protocols/xmodem_receiver.h"
#include "support/files.h"
#include "support/ticks.h"
#include "testlib/recording_status_dialog.h"
#include "testlib/temp_dir.h"

extern char** environ;

namespace tessel {
namespace {

// A helper process of this test, ended by its own pid.
class Child {
 public:
  explicit Child(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (::posix_spawnp(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
      pid_ = -1;
  }
  ~Child() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  bool Started() const { return pid_ > 0; }

 private:
  pid_t pid_ = -1;
};

bool WaitForPath(const std::string& path, int timeoutMs) {
  for (uint32_t start = GetTickCount(); GetTickCount() - start < static_cast<uint32_t>(timeoutMs);
       Delay(20))
    if (std::filesystem::exists(path))
      return true;
  return false;
}

std::string RandomFile(size_t size, unsigned seed) {
  std::string data(size, '\0');
  for (auto& c : data) {
    seed = seed * 1103515245 + 12345;
    c = static_cast<char>(seed >> 16);
  }
  return data;
}

struct SxCase {
  const char* name;
  bool usb;
  bool oneK;
  size_t size;
};

class ReceiverWithSx : public ::testing::TestWithParam<SxCase> {
 protected:
  void SetUp() override { InstallUiBridge(&bridge); }
  void TearDown() override {
    ClosePort(port);
    InstallUiBridge(nullptr);
    ::unsetenv("TESSEL_USB_ROOT");
  }

  HeadlessUiBridge bridge;
  testing::TempDir dir;
  TPortRec port;
  testing::RecordingStatusDialog dialog;
};

TEST_P(ReceiverWithSx, ReceivesTheFileByteExactPlusThePad) {
  const SxCase& c = GetParam();
  const std::string file = RandomFile(c.size, static_cast<unsigned>(c.size));
  SaveStringToFile(file, dir / "pakett.bin");
  std::string sx = std::string("sx -q ") + (c.oneK ? "-k " : "") + (dir / "pakett.bin");

  std::string linkPath = c.usb ? dir / "Rirar7+" : dir / "tty";
  std::string listen = c.usb ? "UNIX-LISTEN:" + linkPath : "PTY,rawer,echo=0,link=" + linkPath;
  Child socat({"socat", listen, "EXEC:" + sx + ",pipes"});
  ASSERT_TRUE(socat.Started());
  ASSERT_TRUE(WaitForPath(linkPath, 5000)) << "socat did not start";

  if (c.usb) {
    ::setenv("TESSEL_USB_ROOT", dir.path().c_str(), 1);
    OpenPort(port, "RIRAR7+", 9600);
  } else {
    OpenPort(port, linkPath, 9600);
    SetShortTimeouts(port);
  }
  TYModemRX receiver("(Send by wire)", dialog, port, bridge);
  receiver.WaitFor();

  ASSERT_TRUE(receiver.Success()) << receiver.FailureText();
  const ByteString& data = receiver.Data();
  ASSERT_GE(data.size(), file.size());
  EXPECT_EQ(data.substr(0, file.size()), file);
  EXPECT_EQ(data.size() % 128, 0u);
  EXPECT_LT(data.size() - file.size(), 1024u);
  EXPECT_EQ(data.substr(file.size()), std::string(data.size() - file.size(), xmodem::Fill));
}

INSTANTIATE_TEST_SUITE_P(Links, ReceiverWithSx,
                         ::testing::Values(SxCase{"PtyShortBlocks", false, false, 3000},
                                           SxCase{"PtyLongBlocks", false, true, 20000},
                                           SxCase{"PtyLongBlocksExactSize", false, true, 4096},
                                           SxCase{"UsbShortBlocks", true, false, 1000},
                                           SxCase{"UsbLongBlocks", true, true, 20000}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tessel
