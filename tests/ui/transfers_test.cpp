// The transfers the user starts from the window, against the virtual
// calculator on the socket USB device: a Pakett received by wire and saved
// under its own name, an OS image sent to the calculator's loader, a file the
// calculator asks for the block way; and a close that comes while one of
// them waits for the user.

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <fstream>

#include "link/port.h"
#include "protocols/xmodem_block.h"
#include "sim/line.h"
#include "support/files.h"
#include "testlib/same_bytes.h"
#include "transfer_fixture.h"
#include "ui/download_form.h"

namespace tessel::testing {
namespace {

namespace fs = std::filesystem;

// A Pakett of whole XModem blocks (the last block's pad stays with the data),
// its ninth byte the length of the name that follows; every byte value inside.
ByteString Pakett(const std::string& name, size_t size = 384) {
  ByteString data = "PAKETT01";
  data += static_cast<char>(name.size());
  data += name;
  for (size_t i = data.size(); i < size; ++i) data += static_cast<char>((i * 37 + i / 5) & 0xFF);
  return data;
}

class TransfersTest : public TransferWindowTest {
 protected:
  TFDownLd& Instructions() { return *window->findChild<TFDownLd*>("TFDownLd"); }

  // Answers the next instruction dialog with OK or Cancel, noting its text.
  void AnswerInstructions(bool ok) {
    TFDownLd& dialog = Instructions();
    WhenShown(&dialog, [this, &dialog, ok] {
      shownInstructions.push_back(dialog.Memo1->toPlainText().toStdString());
      (ok ? dialog.btnOK : dialog.btnCancel)->click();
    });
  }

  std::string SendPakett(const ByteString& pakett) {
    const std::string file = dir / "pakett.bin";
    SaveStringToFile(pakett, file);
    calc->Start({sim::Action::SendPakett(file)});
    return file;
  }

  std::vector<std::string> shownInstructions;
};

TEST_F(TransfersTest, ToolButtonReceivesThePakettAndSavesItUnderItsOwnName) {
  TFVelaDir& w = Ready();
  const ByteString pakett = Pakett("HELLO");
  SendPakett(pakett);
  fileAnswers.push_back(kProposed);

  w.tbtnRcve->trigger();

  ASSERT_TRUE(calc->WaitFor(5000));
  EXPECT_TRUE(calc->result().success) << calc->result().summary;
  EXPECT_TRUE(shownInstructions.empty());
  ASSERT_EQ(fileRequests.size(), 1u);
  EXPECT_TRUE(fileRequests[0].save);
  EXPECT_EQ(fileRequests[0].title, "Receive file from Q8s,Q7/Q7+ (By Wire)");
  EXPECT_EQ(fileRequests[0].proposed, (pc / "HELLO").string());
  EXPECT_EQ(LoadFileToString((pc / "HELLO").string()), pakett);
  EXPECT_TRUE(boxes.empty());
  EXPECT_TRUE(w.Server().ReceivedData.empty());
  EXPECT_FALSE(w.Busy());
  EXPECT_TRUE(w.StatusText->text().contains("HELLO"));
  // The poll serves the calculator again.
  EXPECT_TRUE(WaitUntil([&] { return w.Server().Kermit() && w.DisplayState() == dsReady; }, 7000));
}

TEST_F(TransfersTest, MenuShowsTheInstructionsAndKeepsAHostileNameInsideTheFolder) {
  TFVelaDir& w = Ready();
  const ByteString pakett = Pakett("../../x/evil");
  SendPakett(pakett);
  AnswerInstructions(true);
  fileAnswers.push_back(kProposed);

  w.mnuRcveByWire->trigger();

  ASSERT_EQ(shownInstructions.size(), 1u);
  EXPECT_EQ(shownInstructions[0],
            "On the Vela-Q8s,Q7s,Q7+/Q7:\n\n1.  Select the Pakett to send.\n2.  Press SEND "
            "function key.\n3.  Choose: VelaQ7/Q8 (Wire).\n4.  Press OK function key.\n5.  Click "
            "OK below.");
  ASSERT_EQ(fileRequests.size(), 1u);
  EXPECT_EQ(fs::path(fileRequests[0].proposed).parent_path(), pc);
  EXPECT_EQ(LoadFileToString((pc / "_._.._x_evil").string()), pakett);
  EXPECT_FALSE(fs::exists(dir.path().parent_path() / "x"));
  EXPECT_TRUE(w.Server().ReceivedData.empty());
}

TEST_F(TransfersTest, CancelInTheInstructionsLeavesTheLinkToTheServer) {
  TFVelaDir& w = Ready();
  TKermit* server = w.Server().Kermit();
  AnswerInstructions(false);

  w.mnuRcveByWire->trigger();

  EXPECT_EQ(shownInstructions.size(), 1u);
  EXPECT_EQ(w.Server().Kermit(), server);  // not stopped
  EXPECT_TRUE(fileRequests.empty());
  EXPECT_FALSE(w.Busy());
}

TEST_F(TransfersTest, ASaveThatCannotBeDoneAsksAgainInsteadOfDroppingThePakett) {
  TFVelaDir& w = Ready();
  const ByteString pakett = Pakett("KEEP");
  SendPakett(pakett);
  const std::string existing = (pc / "KEEP").string();
  SaveStringToFile("older", existing);
  fileAnswers = {kProposed, (dir.path() / "missing" / "KEEP").string(), (pc / "KEEP2").string()};
  answers = {false};  // do not replace the older file

  w.tbtnRcve->trigger();

  ASSERT_EQ(fileRequests.size(), 3u);
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_NE(questions[0].find(existing + " already exists"), std::string::npos) << questions[0];
  EXPECT_EQ(LoadFileToString(existing), "older");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("The Pakett could not be saved"), std::string::npos) << boxes[0];
  EXPECT_EQ(fileRequests[2].proposed, (dir.path() / "missing" / "KEEP").string());
  EXPECT_EQ(LoadFileToString((pc / "KEEP2").string()), pakett);
  EXPECT_TRUE(w.Server().ReceivedData.empty());
}

TEST_F(TransfersTest, ACancelledSaveDropsThePakett) {
  TFVelaDir& w = Ready();
  SendPakett(Pakett("GONE"));
  fileAnswers = {std::nullopt};

  w.tbtnRcve->trigger();

  EXPECT_EQ(fileRequests.size(), 1u);
  EXPECT_TRUE(fs::is_empty(pc));
  EXPECT_TRUE(w.Server().ReceivedData.empty());
  EXPECT_FALSE(w.Busy());
}

ByteString Image(size_t size) {
  ByteString image(size, '\0');
  for (size_t i = 0; i < size; ++i) image[i] = static_cast<char>((i * 131 + i / 7) & 0xFF);
  return image;
}

TEST_F(TransfersTest, RomDownloadSendsTheImageTheLoaderReceives) {
  TFVelaDir& w = Ready();
  const ByteString image = Image(9000);
  const std::string file = dir / "os.bin";
  SaveStringToFile(image, file);
  calc->Start({sim::Action::RomLoader()});
  fileAnswers.push_back(file);
  AnswerInstructions(true);

  w.DownloadCalculatorROM1->trigger();

  ASSERT_EQ(fileRequests.size(), 1u);
  EXPECT_FALSE(fileRequests[0].save);
  EXPECT_EQ(fileRequests[0].title, "Download ROM");
  EXPECT_EQ(fileRequests[0].filter, "ROM Files (*.bin *.BIN);;All Files (*)");
  ASSERT_EQ(shownInstructions.size(), 1u);
  EXPECT_EQ(shownInstructions[0].substr(0, 19), "On the Calculator:\n");
  ASSERT_TRUE(calc->WaitFor(10000));
  EXPECT_TRUE(calc->result().success) << calc->result().summary;
  EXPECT_EQ(calc->result().data, image);
  EXPECT_TRUE(boxes.empty());
  EXPECT_FALSE(w.Busy());
}

TEST_F(TransfersTest, RomDownloadTheLinkRefusesShowsTheDownloadErrorBox) {
  TFVelaDir& w = Ready();
  // No loader reads the image: the link fills up, and the cable is pulled
  // while the kit still writes.
  const std::string file = dir / "os.bin";
  SaveStringToFile(Image(4 << 20), file);
  fileAnswers.push_back(file);
  TFDownLd& dialog = Instructions();
  WhenShown(&dialog, [&] {
    QTimer::singleShot(1500, &dialog, [&] { calc->Unplug(); });
    dialog.btnOK->click();
  });

  w.DownloadCalculatorROM1->trigger();

  ASSERT_FALSE(boxes.empty()) << w.StatusText->text().toStdString();
  const std::string expected = "Download Error: Download of ROM file \r\n" + file + "\r\nfailed.";
  EXPECT_EQ(boxes.back().substr(0, expected.size()), expected) << boxes.back();
  EXPECT_FALSE(w.Busy());
}

TEST_F(TransfersTest, RomDownloadCancelledAtTheInstructionsSendsNothing) {
  TFVelaDir& w = Ready();
  TKermit* server = w.Server().Kermit();
  fileAnswers.push_back(dir / "os.bin");
  AnswerInstructions(false);

  w.DownloadCalculatorROM1->trigger();

  EXPECT_EQ(shownInstructions.size(), 1u);
  EXPECT_EQ(w.Server().Kermit(), server);
  EXPECT_TRUE(boxes.empty());
  EXPECT_FALSE(w.Busy());
}

TEST_F(TransfersTest, ACloseWhileTheInstructionsAreShownEndsTheWindowAndReceivesNothing) {
  TFVelaDir& w = Ready();
  SendPakett(Pakett("LATE"));  // sent at once if the receive started
  bool closed = false;
  w.OnClosed = [&] { closed = true; };
  TFDownLd& dialog = Instructions();
  bool dismissed = false;
  WhenShown(&dialog, [&] {
    w.CloseWithoutAsking();  // what SIGTERM, SIGINT and a logout do
    dismissed = !dialog.isVisible();
    dialog.btnOK->click();  // the user's OK, a moment too late
  });

  w.mnuRcveByWire->trigger();

  EXPECT_TRUE(dismissed);
  EXPECT_TRUE(WaitUntil([&] { return closed; }, 5000));
  EXPECT_TRUE(status.windowTitle().isEmpty());  // no receive opened its status dialog
  EXPECT_TRUE(fileRequests.empty());
  EXPECT_EQ(w.Server().Kermit(), nullptr);
  EXPECT_FALSE(IsPortOpen(CommPort));
}

// A file for the block send: every byte value, and a last block of 68 bytes.
ByteString BlockFile() {
  ByteString file(2500, '\0');
  for (size_t i = 0; i < file.size(); ++i) file[i] = static_cast<char>((i * 73 + i / 256) & 0xFF);
  return file;
}

class FileRequestTest : public TransfersTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FileRequestTest, TheCalculatorGetsTheFileTheUserPicks) {
  const bool crc = GetParam();
  TFVelaDir& w = Ready();
  const ByteString file = BlockFile();
  SaveStringToFile(file, pc / "NOTES.TXT");
  fileAnswers.push_back((pc / "NOTES.TXT").string());
  std::vector<std::string> captions;
  QObject::connect(&status, &QWidget::windowTitleChanged,
                   [&](const QString& caption) { captions.push_back(caption.toStdString()); });

  calc->Start({sim::Action::RequestFile(crc)});

  ASSERT_TRUE(WaitUntil([&] { return calc->WaitFor(0); }, 30000));
  ASSERT_TRUE(calc->result().success) << calc->result().summary;
  ASSERT_EQ(fileRequests.size(), 1u);
  EXPECT_FALSE(fileRequests[0].save);
  EXPECT_EQ(fileRequests[0].title, "Send file to Q8s, Q7/Q7+ (By Wire)");
  EXPECT_EQ(fileRequests[0].proposed, pc.string());  // opens in the folder
  EXPECT_TRUE(fileRequests[0].filter.empty());       // and lists every file
  // Two 1024-byte blocks, then four of 128, the last filled up from its 68 file bytes.
  const ByteString& got = calc->result().data;
  ASSERT_EQ(got.size(), 2 * 1024 + 4 * 128u);
  EXPECT_TRUE(SameBytes(got.substr(0, file.size()), file));
  EXPECT_EQ(got.substr(file.size()), ByteString(got.size() - file.size(), xmodem::Fill));
  EXPECT_EQ(captions, std::vector<std::string>{"Sending NOTES.TXT"});
  EXPECT_TRUE(WaitUntil([&] { return !status.isVisible(); }, 2000));
  // The log has the file, as for a file sent the Kermit way.
  const std::string logText = log.Memo1->toPlainText().toStdString();
  EXPECT_NE(logText.find("Sent NOTES.TXT, 2500 bytes, from " + pc.string() + "\n"),
            std::string::npos)
      << logText;
  EXPECT_EQ(w.RecentFolders()[0], pc.string());
  EXPECT_TRUE(boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Checks, FileRequestTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "Crc" : "Checksum";
                         });

TEST_F(TransfersTest, CancelInTheFileDialogDeclinesWithOneCan) {
  TFVelaDir& w = Ready();
  fileAnswers.push_back(std::nullopt);

  calc->line().Write(std::string(1, xmodem::NAK));

  ASSERT_TRUE(WaitUntil([&] { return !fileRequests.empty(); }, 5000));
  // The kit says no more after its CAN, however long the calculator listens.
  EXPECT_EQ(calc->line().Read(2, 1500), ByteString(1, xmodem::CAN));
  EXPECT_EQ(fileRequests.size(), 1u);
  EXPECT_TRUE(status.windowTitle().isEmpty());  // no send began
  EXPECT_NE(w.Server().Kermit(), nullptr);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(TransfersTest, ACloseWhileTheFileDialogIsOpenDeclinesAndEnds) {
  TFVelaDir& w = Ready();
  SetFileDialogHook({});  // the real dialog
  bool closed = false;
  w.OnClosed = [&] { closed = true; };
  QString title, folder;
  QTimer watcher;
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible())
      return;
    watcher.stop();
    title = dialog->windowTitle();
    folder = dialog->directory().absolutePath();
    // The server thread waits for this dialog: the close must not wait for the server.
    w.CloseWithoutAsking();
  });
  watcher.start(20);

  calc->Start({sim::Action::RequestFile(true)});

  ASSERT_TRUE(WaitUntil([&] { return closed; }, 10000));
  EXPECT_EQ(title, "Send file to Q8s, Q7/Q7+ (By Wire)");
  EXPECT_EQ(folder.toStdString(), pc.string());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(w.Server().Kermit(), nullptr);
  EXPECT_FALSE(IsPortOpen(CommPort));
  ASSERT_TRUE(calc->WaitFor(5000));
  EXPECT_FALSE(calc->result().success) << calc->result().summary;
}

TEST_F(UiTest, InstructionsCentreOverTheWindowAndEndFalseOnEscape) {
  QWidget main;
  main.setGeometry(300, 200, 253, 400);  // 7 pixels narrower than the dialog
  main.show();
  TFDownLd dialog;
  dialog.SetMainWindow(&main);
  bool ran = false;
  WhenShown(&dialog, [&] {
    ran = true;
    const int narrower = main.frameGeometry().width() - dialog.frameGeometry().width();
    EXPECT_EQ(dialog.frameGeometry().x(), main.frameGeometry().x() + narrower / 2);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&dialog, &escape);
  });
  EXPECT_FALSE(dialog.ShowInstructions(3));
  EXPECT_TRUE(ran);
  EXPECT_TRUE(dialog.Memo1->toPlainText().startsWith("On the Calculator:"));
}

}  // namespace
}  // namespace tessel::testing
