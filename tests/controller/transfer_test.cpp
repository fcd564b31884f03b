#include <gtest/gtest.h>

#include <fstream>

#include "controller_fixture.h"
#include "link/port.h"

namespace tessel::testing {
namespace {

ByteString Bytes(size_t size, unsigned seed) {
  ByteString bytes(size, '\0');
  for (size_t i = 0; i < size; ++i)
    bytes[i] = static_cast<char>((i * 131 + seed * 7 + i / 7) & 0xFF);
  return bytes;
}

void Write(const std::string& path, const ByteString& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

class ControllerTransferTest : public ControllerTest, public ::testing::WithParamInterface<Wire> {
 protected:
  // The loader waits on the calculator and the link is open for the image;
  // busy records the window's busy calls.
  void OpenForRomWithImage(const ByteString& image) {
    const std::string name = Attach(GetParam());
    Write(dir / "os.bin", image);
    calc->Start({sim::Action::RomLoader()});
    MakeServer();
    server->FrontEnd.SetBusy = [this](bool b) { busy.push_back(b); };
    ASSERT_TRUE(server->OpenForRom(name));
    portName = name;
  }

  std::vector<bool> busy;
  std::string portName;
};

TEST_P(ControllerTransferTest, ReceiveByWireKeepsTheDataAndAFailureClearsIt) {
  const std::string name = Attach(GetParam());
  const ByteString pakett = Bytes(300, 1);
  Write(dir / "pakett.bin", pakett);
  calc->Start(
      {sim::Action::SendPakett(dir / "pakett.bin"), sim::Action::SendPakett(dir / "pakett.bin")});
  MakeServer();
  server->Connect(name);
  statuses.clear();

  ASSERT_TRUE(server->ReceiveByWire("(Send by wire)"));
  ASSERT_GE(server->ReceivedData.size(), pakett.size());
  EXPECT_EQ(server->ReceivedData.substr(0, pakett.size()), pakett);
  EXPECT_EQ(server->ReceivedData.size() % 128, 0u);  // the last block's pad stays
  EXPECT_EQ(statuses.front(), "Copying (Send by wire)");
  EXPECT_EQ(appDialog.Captions().back(), "Copying (Send by wire)");
  EXPECT_TRUE(IsPortOpen(port));  // the connection stays open

  // The second receive is cancelled at its first progress.
  appDialog.CancelWhenShown("bytes");
  EXPECT_FALSE(server->ReceiveByWire("(Send by wire)"));
  EXPECT_TRUE(server->ReceivedData.empty());
  EXPECT_EQ(server->LastFailure(), "The receive was cancelled.");
}

TEST_P(ControllerTransferTest, RomDownloadSendsTheImageAndClosesTheLink) {
  const ByteString image = Bytes(5000, 2);
  ASSERT_NO_FATAL_FAILURE(OpenForRomWithImage(image));
  statuses.clear();

  EXPECT_TRUE(server->DownloadRom(dir / "os.bin"));
  EXPECT_EQ(busy, (std::vector<bool>{true, false}));
  EXPECT_EQ(romDialog.Captions().back(), "Copying " + (dir / "os.bin"));
  EXPECT_TRUE(romDialog.Saw("bytes"));
  EXPECT_EQ(statuses, (std::vector<std::string>{"Copying os.bin", ""}));
  EXPECT_FALSE(IsPortOpen(port));
  EXPECT_EQ(server->PortName(), ConnectionPortName(portName));  // kept until the next Connect

  ASSERT_TRUE(calc->WaitFor(10000));
  EXPECT_TRUE(calc->result().success) << calc->result().summary;
  EXPECT_EQ(calc->result().data, image);

  server->Connect(portName);  // finds the link closed and opens it again
  EXPECT_TRUE(IsPortOpen(port));
}

TEST_P(ControllerTransferTest, CancelDuringARomDownloadHidesTheDialogAndTheImageStillGoes) {
  const ByteString image = Bytes(9000, 3);  // several pieces, each with its progress call
  ASSERT_NO_FATAL_FAILURE(OpenForRomWithImage(image));

  romDialog.CancelWhenShown("bytes");
  EXPECT_TRUE(server->DownloadRom(dir / "os.bin"));
  EXPECT_FALSE(romDialog.Visible());
  // Hidden at the first progress it showed: nothing later reached it.
  const std::vector<StatusCall> shown = romDialog.Calls();
  ASSERT_FALSE(shown.empty());
  EXPECT_NE(shown.back().text.find("bytes"), std::string::npos) << shown.back().text;
  EXPECT_LT(shown.back().position, shown.back().max) << "the dialog saw the whole image go";
  EXPECT_EQ(busy, (std::vector<bool>{true, false}));
  EXPECT_TRUE(server->LastFailure().empty()) << server->LastFailure();

  ASSERT_TRUE(calc->WaitFor(10000));
  EXPECT_TRUE(calc->result().success) << calc->result().summary;
  EXPECT_EQ(calc->result().data, image);
}

INSTANTIATE_TEST_SUITE_P(Wires, ControllerTransferTest, ::testing::Values(Wire::Pty, Wire::Usb),
                         WireName);

TEST_F(ControllerTest, RomImageThatCannotBeOpenedFailsAndLeavesTheDialogUp) {
  const std::string name = Attach(Wire::Pty);
  MakeServer();
  std::vector<bool> busy;
  int instructionChecks = 0;
  server->FrontEnd.SetBusy = [&](bool b) { busy.push_back(b); };
  // The instruction dialog is still up for a few looks: the download waits.
  server->FrontEnd.InstructionDialogVisible = [&] {
    EXPECT_TRUE(busy.empty()) << "started while the instructions were shown";
    return ++instructionChecks < 3;
  };
  ASSERT_TRUE(server->OpenForRom(name));

  EXPECT_FALSE(server->DownloadRom(dir / "missing.bin"));
  EXPECT_EQ(instructionChecks, 3);
  EXPECT_EQ(busy, (std::vector<bool>{true, false}));
  EXPECT_TRUE(romDialog.Visible());  // no end-of-transfer call after the failure
  EXPECT_NE(server->LastFailure().find("missing.bin"), std::string::npos) << server->LastFailure();
}

}  // namespace
}  // namespace tessel::testing
