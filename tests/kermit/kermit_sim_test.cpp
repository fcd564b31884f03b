// The virtual calculator against our server, over a pty and over the socket
// USB device.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "link/port.h"
#include "protocols/kermit_server.h"
#include "sim/virtual_calculator.h"
#include "support/files.h"
#include "testlib/pty_pair.h"
#include "testlib/recording_status_dialog.h"
#include "testlib/temp_dir.h"

namespace tessel::testing {
namespace {

namespace fs = std::filesystem;

// Each test in the suite runs once per cable.
enum class Cable { Serial, Usb };

// Suffix for the instance names, so a failure shows which cable it ran on.
std::string CableName(const ::testing::TestParamInfo<Cable>& info) {
  return info.param == Cable::Serial ? "Serial" : "Usb";
}

class KermitSimTest : public ::testing::TestWithParam<Cable> {
 protected:
  // folder is where the server saves and serves files; calcDir holds the files the virtual
  // calculator sends.
  void SetUp() override {
    folder = (dir.path() / "folder").string();
    calcDir = (dir.path() / "calc").string();
    fs::create_directory(folder);
    fs::create_directory(calcDir);
  }

  // The server is stopped and destroyed before the port it was built on is closed. The variable is
  // cleared so the USB root does not reach later tests.
  void TearDown() override {
    if (server) {
      server->Stop();
      server.reset();
    }
    ClosePort(port);
    calc.reset();
    ::unsetenv("TESSEL_USB_ROOT");
  }

  // Both cables share the calculator's timing and faults. On Serial the calculator drives the
  // pty's master, and the server's port opens the slave. On Usb the root is exported before
  // OpenPort is called with the name "RIRAR7+".
  void Connect(const sim::Faults& faults = {}) {
    sim::Timing timing;
    timing.startWaitMs = 10000;
    timing.packetTimeoutMs = 1500;
    timing.maxRetries = 30;
    if (GetParam() == Cable::Serial) {
      sim::LinkOptions link = sim::LinkOptions::OnFd(pty.master(), 0);
      link.faults = faults;
      calc = std::make_unique<sim::VirtualCalculator>(link, timing);
      OpenPort(port, pty.slaveName(), 9600);
      SetShortTimeouts(port);
    } else {
      const std::string root = (dir.path() / "usb").string();
      fs::create_directory(root);
      ::setenv("TESSEL_USB_ROOT", root.c_str(), 1);
      sim::LinkOptions link = sim::LinkOptions::Usb(root);
      link.faults = faults;
      calc = std::make_unique<sim::VirtualCalculator>(link, timing);
      OpenPort(port, "RIRAR7+", 9600);
    }
    // Built last, once the calculator and the port exist, and given the folder before any test
    // traffic.
    server = std::make_unique<TKermit>(dialog, port, bridge);
    server->SetFolder(folder);
  }

  // RunUntil pumps the bridge so the server can work until the calculator reports it is done. The
  // limit is 90 s. On a time-out the expectation fails, but the result is still returned.
  sim::Result Run(std::vector<sim::Action> actions) {
    calc->Start(std::move(actions));
    EXPECT_TRUE(bridge.RunUntil([&] { return calc->WaitFor(0); }, std::chrono::seconds(90)));
    return calc->result();
  }

  // Writes the content into calcDir and returns the full path the calculator is given.
  std::string CalcFile(const std::string& name, const ByteString& content) {
    std::string path = (fs::path(calcDir) / name).string();
    SaveStringToFile(content, path);
    return path;
  }

  HeadlessUiBridge bridge;
  TempDir dir;
  std::string folder, calcDir;
  PtyPair pty;
  std::unique_ptr<sim::VirtualCalculator> calc;
  TPortRec port;
  RecordingStatusDialog dialog;
  std::unique_ptr<TKermit> server;
};

// The same size and seed always give the same bytes, so a failure repeats.
ByteString Content(size_t size, unsigned seed) {
  std::mt19937 random(seed);
  ByteString bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

// Each of the 256 byte values once, in ascending order.
ByteString AllByteValues() {
  ByteString all;
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  return all;
}

// Each file goes up into folder and is then fetched back into "back". Both copies must equal the
// original byte for byte, including the empty file.
TEST_P(KermitSimTest, FilesGoBothWaysByteExact) {
  const std::vector<std::pair<std::string, ByteString>> files = {
      {"ALL BYTES.BIN", AllByteValues()}, {"EMPTY.TXT", ""}, {"BIG.BIN", Content(9000, 1)}};
  Connect();
  std::vector<std::string> paths;
  for (const auto& [name, content] : files) paths.push_back(CalcFile(name, content));
  const std::string back = (dir.path() / "back").string();
  fs::create_directory(back);
  std::vector<sim::Action> actions = {sim::Action::SendFiles(paths)};
  for (const auto& [name, content] : files) actions.push_back(sim::Action::GetFile(name, back));
  sim::Result result = Run(actions);
  ASSERT_TRUE(result.success) << result.summary;
  for (const auto& [name, content] : files) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(LoadFileToString((fs::path(folder) / name).string()) == content);
  }
  for (const auto& [name, content] : files) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(LoadFileToString((fs::path(back) / name).string()) == content);
  }
}

// The file sits one level above the served folder. Asking for "../outside" must report it as
// missing, open no dialog, and write nothing into calcDir.
TEST_P(KermitSimTest, RequestOutsideTheFolderFindsNothing) {
  SaveStringToFile("secret", (dir.path() / "outside").string());
  Connect();
  sim::Result missing = Run({sim::Action::GetFile("../outside", calcDir)});
  EXPECT_FALSE(missing.success);
  EXPECT_NE(missing.summary.find("File does not exist"), std::string::npos) << missing.summary;
  EXPECT_TRUE(dialog.Captions().empty());
  EXPECT_FALSE(fs::exists(fs::path(calcDir) / "outside"));
}

// With a fixed seed, the same packets are damaged or lost on every run. The upload must still
// arrive whole.
TEST_P(KermitSimTest, DamagedLineIsRecoveredByResend) {
  sim::Faults faults;
  faults.corrupt = 0.001;
  faults.drop = 0.0005;
  faults.seed = 5;
  Connect(faults);
  ByteString content = Content(3000, 2);
  sim::Result sent = Run({sim::Action::SendFiles({CalcFile("UP.BIN", content)})});
  ASSERT_TRUE(sent.success) << sent.summary;
  EXPECT_TRUE(LoadFileToString((fs::path(folder) / "UP.BIN").string()) == content);
}

INSTANTIATE_TEST_SUITE_P(Cables, KermitSimTest, ::testing::Values(Cable::Serial, Cable::Usb),
                         CableName);

}  // namespace
}  // namespace tessel::testing
