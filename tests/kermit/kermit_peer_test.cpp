// C-Kermit and G-Kermit as the calculator's side, against our server, over a
// virtual cable of two ptys.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "child_process.h"
#include "link/port.h"
#include "protocols/kermit_server.h"
#include "sim/cable.h"
#include "support/files.h"
#include "testlib/recording_status_dialog.h"
#include "testlib/same_bytes.h"
#include "testlib/temp_dir.h"

namespace tessel::testing {
namespace {

namespace fs = std::filesystem;

// Each test runs once per peer, and PeerName turns the peer into the suffix of the test's name.
enum class Peer { CKermit, GKermit };

std::string PeerName(const ::testing::TestParamInfo<Peer>& info) {
  return info.param == Peer::CKermit ? "CKermit" : "GKermit";
}

ByteString AllByteValues() {
  ByteString all;
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  return all;
}

ByteString RandomBytes(size_t size, unsigned seed) {
  std::mt19937 random(seed);
  ByteString bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

// SetUp skips the test when the peer program is not found by the shell. It then makes two folders
// in a temp dir: folder is the server's, and peerDir is the peer's working directory, so the two
// sides never share files.
class KermitPeerTest : public ::testing::TestWithParam<Peer> {
 protected:
  void SetUp() override {
    const char* program = GetParam() == Peer::CKermit ? "kermit" : "gkermit";
    if (!ProgramInstalled(program))
      GTEST_SKIP() << program << " is not installed";
    folder = (dir.path() / "folder").string();
    peerDir = (dir.path() / "peer").string();
    fs::create_directory(folder);
    fs::create_directory(peerDir);
  }

  // The server is stopped and destroyed before the port it was built on is closed; a skipped test
  // reaches here with no server.
  void TearDown() override {
    if (server) {
      server->Stop();
      server.reset();
    }
    ClosePort(port);
  }

  void Connect(const sim::Faults& faults = {}) {
    // The server opens end A of the cable and the peer uses end B; any faults are applied by the
    // cable between them.
    cable = std::make_unique<sim::Cable>(0, faults);
    OpenPort(port, cable->PortA(), 9600);
    // Short serial read time-outs: a resend after one second instead of three.
    SetShortTimeouts(port);
    server = std::make_unique<TKermit>(dialog, port, bridge);
    server->SetFolder(folder);
  }

  // Runs the peer with the commands that make it send, or get; true when it
  // says the transfer succeeded.
  bool RunPeer(const std::string& commandOrFile, bool get, const std::string& extraCommands = {},
               const std::vector<std::string>& gkermitOptions = {}) {
    const std::string log = (dir.path() / "peer.log").string();
    const std::string packetLog = (dir.path() / "packets.log").string();
    // The old packet log is removed, so a log left by an earlier run is never read as this run's.
    fs::remove(packetLog);
    std::unique_ptr<ChildProcess> child;
    if (GetParam() == Peer::CKermit) {
      const std::string script = (dir.path() / "peer.ksc").string();
      // The script opens end B with no modem or flow control and moves files as binary under their
      // literal names, with no paths. It overwrites on collision, logs packets, and exits 1 on a
      // failed transfer, so the exit code carries the result.
      std::ofstream(script) << "set carrier-watch off\n"
                               "set modem type none\n"
                               "set line "
                            << cable->PortB()
                            << "\n"
                               "set speed 9600\n"
                               "set flow none\n"
                               "set parity none\n"
                               "set transfer mode manual\n"
                               "set file type binary\n"
                               "set file names literal\n"
                               "set send pathnames off\n"
                               "set receive pathnames off\n"
                               "set file collision overwrite\n"
                               "set transfer display brief\n"
                               "log packets "
                            << packetLog << "\n"
                            << extraCommands << (get ? "get {" : "send ") << commandOrFile
                            << (get ? "}" : "") << "\nif fail exit 1\nexit 0\n";
      child = std::make_unique<ChildProcess>(std::vector<std::string>{"kermit", script, "-Y"},
                                             peerDir, log);
    } else {
      // G-Kermit takes its options as arguments and runs with end B as its stdin and stdout; -d
      // writes the packet log, and -g or -s chooses get or send.
      std::vector<std::string> argv = {"gkermit", "-i", "-P", "-S",     "-w",
                                       "-b",      "5",  "-d", packetLog};
      argv.insert(argv.end(), gkermitOptions.begin(), gkermitOptions.end());
      argv.push_back(get ? "-g" : "-s");
      argv.push_back(commandOrFile);
      child = std::make_unique<ChildProcess>(argv, peerDir, log, cable->PortB());
    }
    // Waiting goes through RunUntil so that the server, whose hand-overs run on this thread, keeps
    // serving while the peer works. A peer still running after 90 seconds fails the test and is
    // killed when child is destroyed at the end of this function.
    bool ended = bridge.RunUntil([&] { return child->Exited(); }, std::chrono::seconds(90));
    peerLog = LoadFileToString(log);
    peerPackets = fs::exists(packetLog) ? LoadFileToString(packetLog) : "";
    EXPECT_TRUE(ended) << "the peer did not finish:\n" << peerLog;
    // Success needs both an end in time and exit code 0; a killed peer reports -1.
    return ended && child->ExitCode() == 0;
  }

  // C-Kermit names the file to send in its script; G-Kermit is given a path.
  std::string SendArgument(const std::string& path) const {
    // The braces keep a name with a space, such as all bytes.bin, as a single argument in the
    // C-Kermit script.
    return GetParam() == Peer::CKermit ? "{" + path + "}" : path;
  }

  HeadlessUiBridge bridge;
  TempDir dir;
  std::string folder, peerDir, peerLog, peerPackets;
  std::unique_ptr<sim::Cable> cable;
  TPortRec port;
  RecordingStatusDialog dialog;
  std::unique_ptr<TKermit> server;
};

struct TestFile {
  std::string name;
  ByteString content;
};

std::vector<TestFile> TestFiles() {
  ByteString big;  // about 130 packets: the sequence numbers wrap twice
  for (int i = 0; i < 24; ++i) big += AllByteValues();
  // The files cover every byte value, a zero-length file, and a file spanning many packets.
  return {{"all bytes.bin", AllByteValues()}, {"empty.txt", ""}, {"big.bin", big}};
}

TEST_P(KermitPeerTest, FilesSentArriveByteExact) {
  Connect();
  for (const auto& file : TestFiles()) {
    SCOPED_TRACE(file.name);
    std::string source = (fs::path(peerDir) / file.name).string();
    SaveStringToFile(file.content, source);
    // Every file goes over the same connection and server, one peer run per file.
    ASSERT_TRUE(RunPeer(SendArgument(file.name), false)) << peerLog;
    ASSERT_TRUE(fs::exists(fs::path(folder) / file.name)) << peerLog;
    EXPECT_TRUE(SameBytes(LoadFileToString((fs::path(folder) / file.name).string()), file.content));
  }
  // Once all transfers have ended, the status dialog is hidden again.
  EXPECT_FALSE(dialog.Visible());
}

TEST_P(KermitPeerTest, FilesRequestedArriveByteExact) {
  Connect();
  for (const auto& file : TestFiles()) {
    SCOPED_TRACE(file.name);
    SaveStringToFile(file.content, (fs::path(folder) / file.name).string());
    ASSERT_TRUE(RunPeer(file.name, true)) << peerLog;
    std::string received = (fs::path(peerDir) / file.name).string();
    ASSERT_TRUE(fs::exists(received)) << peerLog;
    EXPECT_TRUE(SameBytes(LoadFileToString(received), file.content));
  }
}

TEST_P(KermitPeerTest, MissingFileIsReported) {
  Connect();
  EXPECT_FALSE(RunPeer("NOPE.TXT", true));
  // The peer's packet log shows the server's error text, and since no transfer started, no caption
  // was ever shown.
  EXPECT_NE(peerPackets.find("File does not exist"), std::string::npos) << peerPackets;
  EXPECT_TRUE(dialog.Captions().empty());
}

TEST_P(KermitPeerTest, RequestOutsideTheFolderIsNotServed) {
  SaveStringToFile("secret", (dir.path() / "outside").string());
  Connect();
  // The request reaches outside the folder, so the server serves nothing, the peer's run fails,
  // and no file appears on the peer's side.
  EXPECT_FALSE(RunPeer("../outside", true));
  EXPECT_FALSE(fs::exists(fs::path(peerDir) / "outside"));
}

TEST_P(KermitPeerTest, HostileNameSentStaysInTheFolder) {
  Connect();
  SaveStringToFile("payload", (fs::path(peerDir) / "x.bin").string());
  // Both peers send x.bin under the name ../evil, C-Kermit through an as-name in braces and
  // G-Kermit through -a.
  bool sent = GetParam() == Peer::CKermit ? RunPeer("{x.bin} {../evil}", false)
                                          : RunPeer("x.bin", false, {}, {"-a", "../evil"});
  ASSERT_TRUE(sent) << peerLog;
  EXPECT_NE(peerPackets.find("../evil"), std::string::npos);  // the name went out as it was
  // The content lands in the server's folder under the name evil and never in the folder above it.
  EXPECT_EQ(LoadFileToString((fs::path(folder) / "evil").string()), "payload");
  EXPECT_FALSE(fs::exists(dir.path() / "evil"));
}

TEST_P(KermitPeerTest, DamagedLineIsRecoveredByResend) {
  sim::Faults faults;
  faults.corrupt = 0.0015;
  faults.drop = 0.0005;
  faults.seed = 2;
  // The fixed seed gives the same damage on every run, so a failure can be repeated.
  Connect(faults);
  ByteString content = RandomBytes(3000, 3);
  SaveStringToFile(content, (fs::path(peerDir) / "up.bin").string());
  SaveStringToFile(content, (fs::path(folder) / "down.bin").string());
  // Short peer time-outs keep the test quick; the server keeps its own.
  std::string extra = GetParam() == Peer::CKermit
                          ? "set send timeout 2 fixed\nset receive timeout 2\nset retry-limit 40\n"
                          : "";
  ASSERT_TRUE(RunPeer(SendArgument("up.bin"), false, extra)) << peerLog;
  // Both directions are checked: upload first, then download, over the same damaged cable.
  EXPECT_TRUE(SameBytes(LoadFileToString((fs::path(folder) / "up.bin").string()), content));
  ASSERT_TRUE(RunPeer("down.bin", true, extra)) << peerLog;
  EXPECT_TRUE(SameBytes(LoadFileToString((fs::path(peerDir) / "down.bin").string()), content));
  // This confirms the cable really carried bytes from the server's end to the peer's.
  EXPECT_GT(cable->BytesAToB(), 0);
}

INSTANTIATE_TEST_SUITE_P(Peers, KermitPeerTest, ::testing::Values(Peer::CKermit, Peer::GKermit),
                         PeerName);

}  // namespace
}  // namespace tessel::testing
