// tessel-cli.exe, built for Windows, run under Wine as a Windows user runs it:
// a COM port of the Wine prefix names the pty of the virtual calculator (or
// of C-Kermit, through a cable), and every job runs to its end.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "cli_fixture.h"
#include "cli_process.h"
#include "peer_process.h"
#include "sim/cable.h"
#include "sim/line.h"
#include "sim/virtual_calculator.h"
#include "testlib/temp_dir.h"

namespace tessel::testing {
namespace {

namespace fs = std::filesystem;

sim::Timing Patient() {
  sim::Timing t = CliTiming();
  t.startWaitMs = 60000;  // Wine takes a few seconds to start the kit
  return t;
}

class WindowsCli : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* exe = std::getenv("TESSEL_WINDOWS_CLI");
    if (!exe || !*exe)
      GTEST_SKIP() << "TESSEL_WINDOWS_CLI names no tessel-cli.exe: ./test sets it once "
                      "build-windows is built";
    exe_ = exe;
    const char* prefix = std::getenv("WINEPREFIX");
    prefix_ = prefix && *prefix
                  ? fs::path(prefix)
                  : fs::path(exe_).parent_path().parent_path().parent_path() / "wine-prefix";
    ASSERT_TRUE(fs::exists(prefix_ / "dosdevices"))
        << "no Wine prefix at " << prefix_ << ": tools/wine-run makes it";
    fs::create_directories(pc());
    fs::create_directories(calc());
  }
  void TearDown() override {
    if (!com_.empty()) {
      fs::remove(prefix_ / "dosdevices" / com_);
      fs::remove(prefix_ / ("com-e2e-" + com_));
    }
  }

  // A COM port of the prefix that no other run uses, onto the pty; its name.
  std::string ComPortFor(const std::string& pty) {
    if (!com_.empty()) {  // a calculator again: the same port onto its pty
      fs::remove(prefix_ / "dosdevices" / com_);
      fs::create_symlink(pty, prefix_ / "dosdevices" / com_);
      return "COM" + com_.substr(3);
    }
    for (int n = 100; n < 256; ++n) {
      const std::string com = "com" + std::to_string(n);
      if (::mkdir((prefix_ / ("com-e2e-" + com)).c_str(), 0700) != 0)
        continue;
      com_ = com;
      fs::create_symlink(pty, prefix_ / "dosdevices" / com);
      return "COM" + std::to_string(n);
    }
    ADD_FAILURE() << "no free COM port in " << prefix_;
    return {};
  }

  // The Windows name of a Linux path (Wine's drive Z: is the root).
  static std::string WindowsPath(const fs::path& path) {
    std::string name = "Z:" + path.string();
    for (char& c : name)
      if (c == '/')
        c = '\\';
    return name;
  }

  std::unique_ptr<CliProcess> Start(std::vector<std::string> args) {
    args.insert(args.begin(), {"wine", exe_});
    return std::make_unique<CliProcess>(
        args, std::vector<std::string>{"WINEPREFIX=" + prefix_.string(), "WINEDEBUG=-all",
                                       "WINEDLLOVERRIDES=mscoree,mshtml="});
  }

  // Runs the job to its end; the exit status, with what it wrote in `said`.
  int Run(std::vector<std::string> args, std::string* said) {
    auto kit = Start(std::move(args));
    const int status = kit->Wait(120000);
    *said = kit->Out() + kit->Err();
    return status;
  }

  // A virtual calculator (a new one each time: each runs its actions once)
  // on a pty, and the kit's COM port onto it.
  std::string Attach() {
    calculator.reset();
    calculator =
        std::make_unique<sim::VirtualCalculator>(sim::LinkOptions::SerialPair(0), Patient());
    return ComPortFor(calculator->PortName());
  }

  fs::path pc() const { return dir.path() / "pc"; }
  fs::path calc() const { return dir.path() / "calc"; }

  TempDir dir;
  std::unique_ptr<sim::VirtualCalculator> calculator;

 private:
  std::string exe_;
  fs::path prefix_;
  std::string com_;
};

std::string EveryByteValue() {
  std::string bytes;
  for (int round = 0; round < 3; ++round)
    for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
  return bytes;
}

TEST_F(WindowsCli, KermitBothWaysWithTheVirtualCalculator) {
  const std::string sent = EveryByteValue();
  WriteFile((calc() / "FROMCALC.BIN").string(), sent);
  WriteFile((pc() / "TOCALC.BIN").string(), sent + "back");
  const std::string port = Attach();
  std::string said;
  calculator->Start({sim::Action::SendFiles({(calc() / "FROMCALC.BIN").string()})});
  ASSERT_EQ(Run({"serve", "--port", port, "--folder", WindowsPath(pc()), "--once"}, &said), 0)
      << said;
  ASSERT_TRUE(calculator->WaitFor(30000));
  EXPECT_TRUE(calculator->result().success) << calculator->result().summary;
  EXPECT_EQ(ReadFile((pc() / "FROMCALC.BIN").string()), sent);

  Attach();
  calculator->Start({sim::Action::GetFile("TOCALC.BIN", calc().string())});
  ASSERT_EQ(Run({"serve", "--port", port, "--folder", WindowsPath(pc()), "--once"}, &said), 0)
      << said;
  ASSERT_TRUE(calculator->WaitFor(30000));
  EXPECT_TRUE(calculator->result().success) << calculator->result().summary;
  EXPECT_EQ(ReadFile((calc() / "TOCALC.BIN").string()), sent + "back");
}

TEST_F(WindowsCli, KermitBothWaysWithCKermitAsTheCalculator) {
  sim::Cable cable(9600, {});
  const std::string port = ComPortFor(cable.PortA());
  const std::string sent = EveryByteValue();
  WriteFile((calc() / "CK.BIN").string(), sent);
  WriteFile((pc() / "BACK.BIN").string(), sent + "back");
  std::ofstream(calc() / "both.ksc")
      << "set line " << cable.PortB() << "\nset speed 9600\nset carrier-watch off\n"
      << "set flow none\nset file type binary\nset block-check 1\nset window 1\n"
      << "set send packet-length 94\nset receive packet-length 94\n"
      << "set transfer mode manual\nset file names literal\nset retry-limit 20\n"
      << "cd " << calc().string() << "\npause 3\nsend CK.BIN\nif fail exit 1\n"
      << "get BACK.BIN\nif fail exit 1\nexit 0\n";
  PeerProcess peer("kermit " + (calc() / "both.ksc").string() + " -Y", calc());
  // One serve for both: C-Kermit asks for its file as soon as its send ends.
  auto kit = Start({"serve", "--port", port, "--folder", WindowsPath(pc())});
  EXPECT_EQ(peer.Wait(90000), 0) << peer.Log() << kit->Out() << kit->Err();
  EXPECT_EQ(ReadFile((pc() / "CK.BIN").string()), sent);
  EXPECT_EQ(ReadFile((calc() / "BACK.BIN").string()), sent + "back");
}

TEST_F(WindowsCli, ReceiveByWireFlashAndCapture) {
  const std::string port = Attach();
  std::string pakett = "PAKETT01";
  pakett += static_cast<char>(8);
  pakett += "PROG.PAK" + std::string(1500, 'p');
  WriteFile((calc() / "pakett.bin").string(), pakett);
  std::string said;
  calculator->Start({sim::Action::SendPakett((calc() / "pakett.bin").string())});
  ASSERT_EQ(Run({"receive", "--port", port, "--out", WindowsPath(pc())}, &said), 0) << said;
  ASSERT_TRUE(calculator->WaitFor(30000));
  EXPECT_EQ(ReadFile((pc() / "PROG.PAK").string()).substr(0, pakett.size()), pakett);

  std::string image(6000, '\0');
  for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<char>(i * 7);
  WriteFile((pc() / "os.bin").string(), image);
  Attach();
  calculator->Start({sim::Action::RomLoader()});
  ASSERT_EQ(Run({"flash", "--port", port, "--yes", WindowsPath(pc() / "os.bin")}, &said), 0)
      << said;
  ASSERT_TRUE(calculator->WaitFor(30000));
  EXPECT_EQ(calculator->result().data, image);

  Attach();
  auto capture =
      Start({"capture", "--port", port, "--out", WindowsPath(pc() / "shot.bmp"), "--border", "0"});
  ASSERT_TRUE(capture->WaitForOutput("Press ON and 1", 60000)) << capture->Err();
  calculator->Start({sim::Action::Screen("pattern")});
  ASSERT_EQ(capture->Wait(60000), 0) << capture->Out() << capture->Err();
  const std::string bmp = ReadFile((pc() / "shot.bmp").string());
  ASSERT_GT(bmp.size(), 26u);
  EXPECT_EQ(bmp.substr(0, 2), "BM");
  EXPECT_EQ(static_cast<unsigned char>(bmp[18]), 131);  // width, low byte
}

TEST_F(WindowsCli, APortThatDoesNotExistSaysSo) {
  std::string said;
  EXPECT_EQ(Run({"serve", "--port", "COM199", "--folder", WindowsPath(pc()), "--once"}, &said), 1)
      << said;
  EXPECT_NE(said.find("COM199"), std::string::npos) << said;
  EXPECT_NE(said.find("does not exist"), std::string::npos) << said;
}

}  // namespace
}  // namespace tessel::testing
