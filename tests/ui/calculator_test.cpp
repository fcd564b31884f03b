// The window serving the virtual calculator on the socket USB device: found
// when plugged in, busy during its transfers and ready again after them, lost
// when unplugged, and let go on close.

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "sim/virtual_calculator.h"
#include "support/files.h"
#include "ui/find_folder_animation.h"
#include "ui_fixture.h"

namespace tessel::testing {
namespace {

namespace fs = std::filesystem;

class CalculatorTest : public WindowTest {
 protected:
  CalculatorTest() {
    fs::create_directories(pc);
    fs::create_directories(calcSide);
    auto settings = Settings();
    settings->setValue("dir", QString::fromStdString(pc.string()));
  }
  ~CalculatorTest() override {
    window.reset();
    calc.reset();
  }

  // packetTimeoutMs 0: the calculator waits as long as the kit's Send-Init asks.
  void Plug(int packetTimeoutMs = 1000) {
    sim::Timing timing;
    timing.startWaitMs = 20000;
    timing.packetTimeoutMs = packetTimeoutMs;
    calc = std::make_unique<sim::VirtualCalculator>(sim::LinkOptions::Usb(dir.path().string()),
                                                    timing);
  }

  fs::path pc = dir.path() / "pc";
  fs::path calcSide = dir.path() / "calculator";
  std::unique_ptr<sim::VirtualCalculator> calc;
};

// On USB the calculator can send only once the window has opened the device,
// so its first packet is the first thing on the link: the opening keeps it,
// and the file arrives at once instead of after a resend a whole time-out
// later (the kit asks for 10 s).
TEST_F(CalculatorTest, AFileSentTheMomentTheCalculatorIsConnectedLosesNoPacket) {
  const std::string notes = (calcSide / "NOTES.TXT").string();
  SaveStringToFile("sent at once\r\n", notes);
  Make().show();
  Serve(400);
  Plug(0);
  calc->Start({sim::Action::SendFiles({notes})});
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(WaitUntil([&] { return fs::exists(pc / "NOTES.TXT"); }, 15000));
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_LT(took, std::chrono::seconds(5));
  ASSERT_TRUE(WaitUntil([&] { return calc->result().finished; }, 5000));
  EXPECT_TRUE(calc->result().success) << calc->result().summary;
  EXPECT_EQ(LoadFileToString((pc / "NOTES.TXT").string()), "sent at once\r\n");
}

TEST_F(CalculatorTest, ServesTheCalculatorFromPlugInToUnplug) {
  // An ampersand of the folder's name must show as itself in the File menu.
  const fs::path lab = dir.path() / "R&D";
  fs::create_directories(lab);
  Settings()->setValue("dir", QString::fromStdString(lab.string()));
  const std::string notes = (calcSide / "NOTES.TXT").string();
  SaveStringToFile("Notes from the calculator\r\n", notes);
  SaveStringToFile("a program for the calculator", (lab / "DEMO.PRG").string());
  std::vector<std::string> captions;
  QObject::connect(&status, &QWidget::windowTitleChanged,
                   [&](const QString& caption) { captions.push_back(caption.toStdString()); });

  TFVelaDir& w = Make();
  w.show();
  Serve(700);
  EXPECT_EQ(w.DisplayState(), dsNoDevice);
  EXPECT_TRUE(w.lblPrompt->isVisible());
  EXPECT_TRUE(w.Animate2->Playing());

  Plug();
  ASSERT_TRUE(WaitUntil([&] { return w.DisplayState() == dsReady && w.Server().Kermit(); }, 3000));
  EXPECT_EQ(w.Server().PortName(), "RIRAR7+");
  EXPECT_FALSE(w.lblPrompt->isVisible());
  EXPECT_TRUE(w.StatusText->text().contains("Device connected on RIRAR7+"));

  // The bar of each transfer, looked at whenever a status call lets events through.
  std::set<std::pair<std::string, int>> bars;  // caption, bar maximum (0: busy)
  QTimer sampler;
  QObject::connect(&sampler, &QTimer::timeout, [&] {
    if (status.isVisible() && !status.Label1->text().isEmpty())
      bars.insert({status.windowTitle().toStdString(), status.ProgressBar2->maximum()});
  });
  sampler.start(0);
  calc->Start(
      {sim::Action::SendFiles({notes}), sim::Action::GetFile("DEMO.PRG", calcSide.string())});
  bool sawBusy = false;
  ASSERT_TRUE(WaitUntil(
      [&] {
        sawBusy = sawBusy || w.DisplayState() == dsBusy;
        return calc->WaitFor(0);
      },
      30000));
  EXPECT_TRUE(calc->result().success) << calc->result().summary;
  EXPECT_TRUE(sawBusy);
  sampler.stop();
  // Receiving, the size is not known: a busy bar only. Sending, a share of the file's size.
  EXPECT_EQ(bars, (std::set<std::pair<std::string, int>>{{"Receiving NOTES.TXT", 0},
                                                         {"Sending DEMO.PRG", 28}}));
  EXPECT_EQ(LoadFileToString((lab / "NOTES.TXT").string()), "Notes from the calculator\r\n");
  EXPECT_EQ(LoadFileToString((calcSide / "DEMO.PRG").string()), "a program for the calculator");

  // The status dialog named each transfer and was closed by its end.
  EXPECT_EQ(captions, (std::vector<std::string>{"Receiving NOTES.TXT", "Sending DEMO.PRG"}));
  EXPECT_TRUE(WaitUntil([&] { return !status.isVisible(); }, 2000));
  EXPECT_TRUE(status.Label1->text().isEmpty());
  // The log has a line for the connection and for each file, the end of a transfer an
  // empty line; progress stays out of it.
  const std::string logText = log.Memo1->toPlainText().toStdString();
  const std::string at = "\\d\\d:\\d\\d:\\d\\d  ";
  const std::string folder =
      std::regex_replace(lab.string(), std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
  const std::regex expected(at + "Device connected on RIRAR7\\+\n" +                             //
                            at + "Received NOTES.TXT, 27 bytes, into " + folder + "\n" + "\n" +  //
                            at + "Sent DEMO.PRG, 28 bytes, from " + folder + "\n");
  EXPECT_TRUE(std::regex_match(logText, expected)) << logText;

  EXPECT_EQ(w.RecentFolders()[0], lab.string());
  EXPECT_EQ(w.RecentItems[0]->text().toStdString(), "&1 " + dir.path().string() + "/R&&D");
  EXPECT_TRUE(w.RecentItems[0]->isVisible());

  // Ready again about four seconds after the last transfer.
  EXPECT_TRUE(WaitUntil([&] { return w.DisplayState() == dsReady; }, 6500));
  EXPECT_TRUE(w.RecentItems[0]->isEnabled());

  // Unplugged: noticed at the first poll 5 seconds after the last byte.
  calc->Unplug();
  ASSERT_TRUE(WaitUntil([&] { return w.DisplayState() == dsNoDevice; }, 9000));
  EXPECT_EQ(w.Server().Kermit(), nullptr);
  EXPECT_FALSE(IsPortOpen(CommPort));
}

TEST_F(CalculatorTest, AScreenRightAfterAFileLeavesTheWindowReadyOnceTheCaptureIsClosed) {
  const std::string notes = (calcSide / "NOTES.TXT").string();
  SaveStringToFile("notes", notes);
  TFVelaDir& w = Make();
  w.show();
  Plug();
  ASSERT_TRUE(WaitUntil([&] { return w.Server().Kermit() != nullptr; }, 3000));
  auto* capture = w.findChild<QDialog*>("TFCapture");
  ASSERT_NE(capture, nullptr);
  bool closedCapture = false;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (capture->isVisible() && calc->WaitFor(0)) {
      closedCapture = true;
      capture->reject();
    }
  });
  closer.start(50);
  calc->Start({sim::Action::SendFiles({notes}), sim::Action::Screen()});
  ASSERT_TRUE(WaitUntil([&] { return closedCapture; }, 30000));
  ASSERT_TRUE(calc->result().success) << calc->result().summary;
  // The server stopped for the screen before its idle notice: no busy state is left behind.
  EXPECT_TRUE(WaitUntil([&] { return w.DisplayState() == dsReady; }, 3000));
}

TEST_F(CalculatorTest, ALowerCaseDeviceNameOnTheCommandLineIsTheUsbDevice) {
  TFVelaDir& w = Make({"rirar7+"});
  w.show();
  Serve(700);
  EXPECT_EQ(w.DisplayState(), dsNoDevice);
  EXPECT_TRUE(boxes.empty());
  EXPECT_FALSE(w.StatusText->text().contains("unable"));

  Plug();
  ASSERT_TRUE(WaitUntil([&] { return w.DisplayState() == dsReady && w.Server().Kermit(); }, 3000));
}

TEST_F(CalculatorTest, CloseStopsTheServerAndClosesTheLink) {
  TFVelaDir& w = Make();
  bool closed = false;
  w.OnClosed = [&] { closed = true; };
  w.show();
  Plug();
  ASSERT_TRUE(WaitUntil([&] { return w.Server().Kermit() != nullptr; }, 3000));
  w.close();
  EXPECT_TRUE(closed);
  EXPECT_EQ(w.Server().Kermit(), nullptr);
  EXPECT_FALSE(IsPortOpen(CommPort));
  EXPECT_EQ(Settings()->value("dir").toString().toStdString(), pc.string());
}

TEST_F(CalculatorTest, ChoosingTheConnectionAgainReopensIt) {
  TFVelaDir& w = Make();
  w.show();
  Plug();
  ASSERT_TRUE(WaitUntil([&] { return w.Server().Kermit() != nullptr; }, 3000));
  w.ComboBox1->setCurrentIndex(0);
  emit w.ComboBox1->activated(0);
  EXPECT_EQ(w.Server().Kermit(), nullptr);  // the poll starts it again
  EXPECT_EQ(w.Server().PortName(), "RIRAR7+");
  EXPECT_TRUE(boxes.empty());
  // The reopened link counts as silent from the last byte; the server returns
  // with the poll that next checks the device.
  LastReceiveTick.store(0);
  EXPECT_TRUE(WaitUntil([&] { return w.Server().Kermit() != nullptr; }, 3000));
}

TEST_F(CalculatorTest, ThePollLeavesTheLinkAloneWhileAPcCommandRuns) {
  TFVelaDir& w = Make();
  w.show();
  Plug();
  ASSERT_TRUE(WaitUntil([&] { return w.DisplayState() == dsReady && w.Server().Kermit(); }, 3000));
  QAction command;
  int runs = 0;
  bool serverStayedOff = true, busyThroughout = true;
  w.SetTransferCommand(&command, [&] {
    ++runs;
    EXPECT_EQ(w.DisplayState(), dsBusy);
    // The server's idle notice arriving now does not end the command's busy state.
    w.KermitActivity(*w.Server().Kermit());
    w.Server().StopKermitServer();
    command.trigger();  // a double click
    // Stands for an instruction dialog: events are served and the poll ticks,
    // each tick due to check the device.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1200);
    while (std::chrono::steady_clock::now() < until) {
      LastReceiveTick.store(0);
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      serverStayedOff = serverStayedOff && w.Server().Kermit() == nullptr;
      busyThroughout = busyThroughout && w.DisplayState() == dsBusy && w.Busy();
    }
  });
  command.trigger();
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(serverStayedOff);
  EXPECT_TRUE(busyThroughout);
  EXPECT_FALSE(w.PcCommandRunning());
  EXPECT_TRUE(boxes.empty());
  // Afterwards the poll takes the link up again.
  LastReceiveTick.store(0);
  EXPECT_TRUE(WaitUntil([&] { return w.DisplayState() == dsReady && w.Server().Kermit(); }, 3000));
}

TEST_F(CalculatorTest, AFailingPcCommandShowsItsErrorAndLeavesTheWindowUsable) {
  TFVelaDir& w = Make();
  w.show();
  Plug();
  ASSERT_TRUE(WaitUntil([&] { return w.DisplayState() == dsReady && w.Server().Kermit(); }, 3000));
  QAction command;
  w.SetTransferCommand(&command, [] { throw Error("The calculator did not answer"); });
  command.trigger();
  EXPECT_EQ(boxes, (std::vector<std::string>{"Tessel: The calculator did not answer."}));
  EXPECT_FALSE(w.PcCommandRunning());
  EXPECT_TRUE(WaitUntil([&] { return w.DisplayState() == dsReady; }, 3000));
}

TEST_F(CalculatorTest, CancelOnTheStatusDialogEndsTheTransfer) {
  const std::string big = (calcSide / "BIG.DAT").string();
  SaveStringToFile(std::string(8 << 20, 'x'), big);
  TFVelaDir& w = Make();
  w.show();
  Plug();
  ASSERT_TRUE(WaitUntil([&] { return w.DisplayState() == dsReady && w.Server().Kermit(); }, 3000));
  calc->Start({sim::Action::SendFiles({big})});
  // Bytes have come: the text counts them (the bar is busy, the size not being known).
  ASSERT_TRUE(WaitUntil(
      [&] {
        const QString shown = status.Label1->text();
        return status.isVisible() && !shown.isEmpty() && !shown.startsWith("0 ");
      },
      10000));
  status.BitBtn1->click();
  ASSERT_TRUE(WaitUntil([&] { return calc->WaitFor(0); }, 15000));
  EXPECT_FALSE(calc->result().success) << calc->result().summary;
  EXPECT_FALSE(status.isVisible());
  EXPECT_FALSE(fs::exists(pc / "BIG.DAT") && fs::file_size(pc / "BIG.DAT") == (8u << 20));
  EXPECT_TRUE(WaitUntil([&] { return w.DisplayState() == dsReady; }, 8000));
}

TEST_F(CalculatorTest, SwitchingTheConnectionLetsTheDeviceGoAndBackServesItAgain) {
  TFVelaDir& w = Make();
  w.show();
  Plug();
  ASSERT_TRUE(WaitUntil([&] { return w.DisplayState() == dsReady && w.Server().Kermit(); }, 3000));
  w.ComboBox1->setCurrentIndex(2);
  emit w.ComboBox1->activated(2);
  EXPECT_EQ(w.ConnectionName(), "COM2");
  EXPECT_EQ(w.Server().Kermit(), nullptr);
  EXPECT_NE(w.Server().PortName(), "RIRAR7+");
  EXPECT_FALSE(w.tbtnRcve->isEnabled());  // the serial ports have no receive by wire
  if (w.Server().PortName().empty()) {
    // No second serial port on this machine: said in a box, and the poll waits quietly.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("unable to open communications to: COM2"), std::string::npos)
        << boxes[0];
    EXPECT_TRUE(WaitUntil([&] { return w.DisplayState() == dsNoDevice; }, 2000));
  }

  w.ComboBox1->setCurrentIndex(0);
  emit w.ComboBox1->activated(0);
  EXPECT_EQ(w.ConnectionName(), "Rirar7+");
  EXPECT_EQ(w.Server().PortName(), "RIRAR7+");
  LastReceiveTick.store(0);
  EXPECT_TRUE(WaitUntil([&] { return w.DisplayState() == dsReady && w.Server().Kermit(); }, 3000));
  EXPECT_TRUE(w.tbtnRcve->isEnabled());
}

}  // namespace
}  // namespace tessel::testing
