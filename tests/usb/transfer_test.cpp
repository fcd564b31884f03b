// Every kind of transfer through libusb and the emulated calculator.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "controller/transfer_controller.h"
#include "link/port.h"
#include "protocols/kermit_server.h"
#include "support/files.h"
#include "support/ui_bridge.h"
#include "testlib/recording_status_dialog.h"
#include "usb_fixture.h"

namespace tessel::testing {
namespace {

namespace fs = std::filesystem;

// 256 bytes, one of each value from 0 to 255 in order; the cast keeps each value's bit pattern
// even where char is signed.
ByteString AllByteValues() {
  ByteString all;
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  return all;
}

using UsbTransferTest = EmulatedUsbServerTest;

// The empty file checks that a zero-length transfer still creates the file at both ends.
TEST_F(UsbTransferTest, KermitFilesGoBothWaysByteExact) {
  // Over 64 packets, and every byte value, so prefixing and the 64-byte
  // chunks of the pipes both show.
  const std::vector<std::pair<std::string, ByteString>> files = {
      {"ALL BYTES.BIN", AllByteValues()}, {"EMPTY.TXT", ""}, {"BIG.BIN", Random(12000, 1)}};
  // Attach comes first because it makes both the calculator that Run drives and the device that
  // StartServer opens as "RIRAR7+".
  Attach();
  StartServer();
  std::vector<std::string> paths;
  // The files go into calcDir, where the calculator's SendFiles reads them; paths keeps the same
  // order as files.
  for (const auto& [name, content] : files) {
    paths.push_back((fs::path(calcDir()) / name).string());
    SaveStringToFile(content, paths.back());
  }
  // Fetched copies land in their own folder so the check reads what came back rather than the file
  // first sent from calcDir.
  const std::string back = (dir.path() / "back").string();
  fs::create_directory(back);
  // One SendFiles uploads all three into pc(), the server's folder, and then one GetFile per name
  // downloads each of them again.
  std::vector<sim::Action> actions = {sim::Action::SendFiles(paths)};
  for (const auto& [name, content] : files) actions.push_back(sim::Action::GetFile(name, back));

  sim::Result result = Run(actions);
  ASSERT_TRUE(result.success) << result.summary;
  // The pc() copy proves the upload and the back copy proves the download, so a fault in one
  // direction alone still fails.
  for (const auto& [name, content] : files) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(LoadFileToString((fs::path(pc()) / name).string()) == content);
    EXPECT_TRUE(LoadFileToString((fs::path(back) / name).string()) == content);
  }
  // BIG.BIN alone is 12000 bytes each way, so counts above that show the data really crossed the
  // emulated pipes in both directions.
  EXPECT_GT(device->Counts().bytesIn, 12000);
  EXPECT_GT(device->Counts().bytesOut, 12000);
}

// Built on EmulatedUsbTest rather than the server fixture, so no port is opened up front; the
// server connects by itself.
class UsbControllerTest : public EmulatedUsbTest {
 protected:
  // The server goes first, while the bridge, port and dialogs it was handed still exist and before
  // the base drops device and calc.
  ~UsbControllerTest() override { server.reset(); }

  void MakeServer() {
    server = std::make_unique<TXModemServer>(appDialog, romDialog, port, bridge);
  }

  HeadlessUiBridge bridge;
  TPortRec port;
  RecordingStatusDialog appDialog;
  RecordingStatusDialog romDialog;
  std::unique_ptr<TXModemServer> server;
};

// ReceivedData may run longer than what was sent, so only its leading pakett.size() bytes are
// compared.
TEST_F(UsbControllerTest, ReceiveByWireKeepsThePakett) {
  const ByteString pakett = Random(3000, 2);
  SaveStringToFile(pakett, dir / "pakett.bin");
  Attach();
  calc->Start({sim::Action::SendPakett(dir / "pakett.bin", true)});
  MakeServer();
  server->Connect("Rirar7+");
  ASSERT_TRUE(IsPortOpen(port));

  ASSERT_TRUE(server->ReceiveByWire("(Send by wire)")) << server->LastFailure();
  ASSERT_GE(server->ReceivedData.size(), pakett.size());
  EXPECT_TRUE(server->ReceivedData.substr(0, pakett.size()) == pakett);
  // The calculator's side must also have finished and reported success, not just the server's.
  ASSERT_TRUE(calc->WaitFor(10000));
  EXPECT_TRUE(calc->result().success) << calc->result().summary;
}

TEST_F(UsbControllerTest, RomDownloadStreamsTheWholeImage) {
  // With writes of at most 2048 bytes, 40000 bytes take 20 writes: 19 full ones of 2048 bytes
  // (38912) and a last one of 1088.
  const ByteString image = Random(40000, 3);  // many writes of up to 2048 bytes
  SaveStringToFile(image, dir / "os.bin");
  Attach();
  calc->Start({sim::Action::RomLoader()});
  MakeServer();
  // DownloadRom is only tried once the port has opened for the ROM loader.
  ASSERT_TRUE(server->OpenForRom("Rirar7+"));
  EXPECT_TRUE(server->DownloadRom(dir / "os.bin")) << server->LastFailure();
  ASSERT_TRUE(calc->WaitFor(20000));
  EXPECT_TRUE(calc->result().success) << calc->result().summary;
  EXPECT_TRUE(calc->result().data == image);
}

// The screen the calculator starts is noticed by the server, and the poll
// of tessel-cli serve opens the capture for it.
TEST_F(EmulatedUsbTest, ServeSavesFilesAndAScreenStartedOnTheCalculator) {
  // The length 22 is given so the string keeps everything after the embedded NUL: 19 letters plus
  // the bytes 0, 0xff and 0x01.
  WriteFile(calcDir() + "/NOTES.TXT", std::string("from the calculator\0\xff\x01", 22));
  Attach();
  calc->Start({sim::Action::SendFiles({calcDir() + "/NOTES.TXT"}), sim::Action::Screen("pattern")});
  // This Run is EmulatedUsbTest's, and it starts tessel-cli serve as a separate process on the
  // emulated bus.
  auto serve = Run({"serve", "--folder", pc()});

  ASSERT_TRUE(calc->WaitFor(60000));
  EXPECT_TRUE(calc->result().success) << calc->result().summary;
  ASSERT_TRUE(serve->WaitForOutput("Screen saved as", 20000)) << serve->Out() << serve->Err();
  // An interrupted serve must exit with status 0, and the file is checked only after it has ended.
  serve->Interrupt();
  EXPECT_EQ(serve->Wait(20000), 0) << serve->Err();
  EXPECT_EQ(ReadFile(pc() + "/NOTES.TXT"), std::string("from the calculator\0\xff\x01", 22));
}

}  // namespace
}  // namespace tessel::testing
