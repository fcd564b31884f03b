// The main window on its own: start without settings, the stored settings,
// the display states, the log unlock, the recent folders and the command line.

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTreeView>
#include <QUrl>
#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>

#include "link/usb_id.h"
#include "support/files.h"
#include "support/version.h"
#include "ui/find_folder_animation.h"
#include "ui_fixture.h"

namespace tessel::testing {
namespace {

namespace fs = std::filesystem;

class MainWindowTest : public WindowTest {
 protected:
  // Drags the files onto the folder list and drops them there.
  static void DropOnTheList(TFVelaDir& w, const std::vector<fs::path>& files) {
    // Both events go to the viewport, where item views take drag and drop; the enter must be
    // accepted, or a real drag would never deliver the drop.
    QMimeData data;
    QList<QUrl> urls;
    for (const fs::path& file : files)
      urls.push_back(QUrl::fromLocalFile(QString::fromStdString(file)));
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w.ShellListView1->viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent dropped(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w.ShellListView1->viewport(), &dropped);
  }

  // Creates the folder under the test directory if needed and returns its path, so calling it
  // again with one name gives the same path and lets expectations name folders made earlier.
  std::string Folder(const std::string& name) {
    fs::create_directories(dir.path() / name);
    return (dir.path() / name).string();
  }
  // Visible recent items' captions, in menu order.
  std::vector<std::string> RecentCaptions() const {
    std::vector<std::string> captions;
    for (QAction* item : window->RecentItems)
      if (item->isVisible())
        captions.push_back(item->text().toStdString());
    return captions;
  }
  // Records a transfer: the server's folder becomes the one given, then AddRecentFolder(true)
  // moves it to the top of the recent folders.
  void TransferIn(const std::string& folder) {
    window->Server().SetFolder(folder);
    window->AddRecentFolder(true);
  }
  void Type(QObject* target, const std::string& keys) {
    for (char c : keys) {
      // Each character is a key press carrying only its text, with Qt::Key_unknown as the key, so
      // the unlock must be read from the typed text.
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(c)));
      QCoreApplication::sendEvent(target, &press);
    }
  }
};

// A folder of its own, never the home folder itself, where a calculator could
// replace the user's dotfiles.
TEST_F(MainWindowTest, StartsWithoutSettingsInATransferFolderOfItsOwnAndNoDevice) {
  TFVelaDir& w = Make();
  EXPECT_EQ(w.windowTitle(), "Vela Q8s,Q7s,Q7+Calculator Connectivity Kit");
  // With no dir setting the folder is Tessel under home, made on start if missing.
  EXPECT_EQ(w.TreeFolder(), (home / "Tessel").string());
  EXPECT_TRUE(std::filesystem::is_directory(home / "Tessel"));
  EXPECT_EQ(w.Server().Folder(), w.TreeFolder());
  EXPECT_EQ(w.CurrentPath(), w.TreeFolder());
  EXPECT_EQ(w.TreeWidth(), 180);
  EXPECT_TRUE(RecentCaptions().empty());
  EXPECT_FALSE(w.mnuMRUSeparator->isVisible());
  EXPECT_EQ(w.ComboBox1->count(), 3);
  EXPECT_EQ(w.ComboBox1->currentText(), "Rirar7+");
  EXPECT_EQ(w.ConnectionName(), "Rirar7+");
  // No device yet: the prompt and the playing animation show, the splitter with the views is
  // hidden and the log stays locked.
  EXPECT_EQ(w.DisplayState(), dsNoDevice);
  EXPECT_TRUE(w.lblPrompt->isVisibleTo(&w));
  EXPECT_TRUE(w.lblPrompt->text().startsWith("The calculator appears to be disconnected. \n"));
  EXPECT_TRUE(w.Animate2->isVisibleTo(&w));
  EXPECT_TRUE(w.Animate2->Playing());
  EXPECT_FALSE(w.Splitter1->isVisibleTo(&w));
  EXPECT_FALSE(w.btnLog->isVisibleTo(&w));
  EXPECT_FALSE(w.mnuLogShow->isVisible());
  EXPECT_EQ(w.tbtnRcve->toolTip(), "Receive Pakett (By Wire) to the PC");
  EXPECT_EQ(w.tbtnRcve->statusTip(), w.tbtnRcve->toolTip());
}

TEST_F(MainWindowTest, ItsWindowsControlsAndTimersAreFoundByName) {
  TFVelaDir& w = Make();
  std::vector<std::string> windows;  // on their own; the window's dialogs are its children
  // Only parentless top-level widgets named with TF count, so dialogs parented to the main window
  // stay out of the list.
  for (QWidget* top : QApplication::topLevelWidgets())
    if (!top->parentWidget() && top->objectName().startsWith("TF"))
      windows.push_back(top->objectName().toStdString());
  std::sort(windows.begin(), windows.end());
  // The controller's status dialog is the second one, told apart by its suffix.
  EXPECT_EQ(windows, (std::vector<std::string>{"TFAboutForm", "TFCmStatus", "TFCmStatusRom",
                                               "TFLogForm", "TFVelaDir"}));
  for (const char* name :
       {"ComboBox1", "Timer2", "tmrAbout", "mnuRcveByWire", "N1", "N9", "lblPrompt", "Animate2",
        "ShellTreeView1", "ShellListView1", "TFDownLd", "TFCapture"})
    EXPECT_NE(w.findChild<QObject*>(name), nullptr) << name;
  // These names are looked up in the status dialog, not in the main window.
  for (const char* name : {"Label1", "ProgressBar2", "BitBtn1"})
    EXPECT_NE(status.findChild<QWidget*>(name), nullptr) << name;
}

TEST_F(MainWindowTest, CloseSavesTheSettingsThatTheNextStartReads) {
  const std::string pc = Folder("pc"), other = Folder("other");
  {
    TFVelaDir& w = Make();
    w.show();
    ASSERT_TRUE(w.SelectFolder(pc));
    // pc is transferred last, so it is the first recent folder and other the second.
    TransferIn(other);
    TransferIn(pc);
    w.SetDisplayState(dsReady);
    // DirWidthSplit stores the first splitter size, the tree's width, here 150.
    w.Splitter1->setSizes({150, 300});
    w.close();
    EXPECT_FALSE(w.isVisible());
  }
  auto settings = Settings();
  EXPECT_EQ(settings->value("dir").toString().toStdString(), pc);
  EXPECT_EQ(settings->value("DirWidthSplit").toString(), "150");
  EXPECT_EQ(settings->value("ldir1").toString().toStdString(), pc);
  EXPECT_EQ(settings->value("ldir2").toString().toStdString(), other);
  // All nine slots are written on close, the unused ones as empty strings.
  for (int n = 3; n <= 9; ++n) {
    const QString name = QString("ldir%1").arg(n);
    EXPECT_TRUE(settings->contains(name));
    EXPECT_TRUE(settings->value(name).toString().isEmpty());
  }

  // A new window reads what the close stored.
  window.reset();
  TFVelaDir& again = Make();
  EXPECT_EQ(again.TreeFolder(), pc);
  EXPECT_EQ(again.Server().Folder(), pc);
  EXPECT_EQ(again.TreeWidth(), 150);
  EXPECT_EQ(again.RecentFolders()[0], pc);
  EXPECT_EQ(again.RecentFolders()[1], other);
}

TEST_F(MainWindowTest, AbsurdStoredSettingsGiveAUsableWindow) {
  const std::string kept = Folder("kept");
  SaveStringToFile("not a folder", (dir / "file.txt"));
  struct Case {
    QVariant folder, split;
    int treeWidth;  // -1: as wide as the window allows
  } cases[] = {
      {QString::fromStdString(dir / "gone"), "wide", 180},
      {QString::fromStdString(dir / "file.txt"), "5", 50},
      {"relative/folder", "100000", -1},
      {QStringList{"a", "b"}, "-40", 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder.toString().toStdString());
    window.reset();
    {
      auto settings = Settings();
      settings->clear();
      // Every folder value is unusable (missing, a file, relative or a list), and each falls back
      // to Tessel under home.
      settings->setValue("dir", c.folder);
      settings->setValue("DirWidthSplit", c.split);
      // Only ldir3 is an absolute existing folder; the relative path and the list are dropped, so
      // kept moves up into the first slot.
      settings->setValue("ldir1", "relative/path");
      settings->setValue("ldir2", QStringList{"x", "y"});
      settings->setValue("ldir3", QString::fromStdString(kept));
      settings->setValue("VelaDir/Visible", "0");
      settings->setValue("VelaDir/Width", "100000");
      settings->setValue("VelaDir/Height", "3");
      settings->setValue("VelaDir/Left", "-50000");
      settings->setValue("VelaDir/Top", "99999");
      settings->setValue("VelaDir/FontSize", "-500");
    }
    TFVelaDir& w = Make();
    EXPECT_EQ(w.TreeFolder(), (home / "Tessel").string());
    EXPECT_EQ(w.Server().Folder(), (home / "Tessel").string());
    // A split below 50 becomes 50 ("5" and "-40"), a value past the window's width less 100 is
    // clamped to it ("100000"), and a value that is no number keeps the default 180.
    EXPECT_EQ(w.TreeWidth(), c.treeWidth > 0 ? c.treeWidth : w.width() - 100);
    EXPECT_EQ(w.RecentFolders()[0], kept);
    EXPECT_TRUE(w.RecentFolders()[1].empty());
    const QRect screen = w.screen()->availableGeometry();
    // The window's top left lies on the screen, its width fits the screen, and the stored height
    // of 3 is raised to at least the minimum.
    EXPECT_TRUE(screen.contains(w.geometry().topLeft()));
    EXPECT_LE(w.width(), screen.width());
    EXPECT_GE(w.height(), w.minimumHeight());
    EXPECT_NE(w.font().pixelSize(), 500);
    w.show();  // as the program does: a stored "0" does not hide it
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(boxes.empty());
  }
}

// A calculator that reports another product name is found by the USB id
// stored as UsbId; a value that is no id is named in the log and the status
// line, and the calculator is then looked for by its product name.
TEST_F(MainWindowTest, TheStoredUsbIdPicksTheCalculatorOrIsReported) {
  ::unsetenv("TESSEL_USB_ID");
  // vendor:product in hex is taken as the id, an empty value means no id and no report, and any
  // other text is reported in both the log and the status line with no id used.
  struct Case {
    const char* stored;
    std::optional<UsbId> matched;
    bool reported;
  } cases[] = {
      {"04b8:0a1f", UsbId{0x04b8, 0x0a1f}, false},
      {"", std::nullopt, false},
      {"calculator", std::nullopt, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    window.reset();
    // The preferred id and the log are reset each pass so an earlier case's id or message cannot
    // carry over.
    SetPreferredUsbId("");
    log.Memo1->clear();
    Settings()->setValue("UsbId", c.stored);
    TFVelaDir& w = Make();
    const std::optional<UsbId> matched = UsbIdToMatch();
    ASSERT_EQ(matched.has_value(), c.matched.has_value());
    if (matched) {
      EXPECT_EQ(matched->vendor, c.matched->vendor);
      EXPECT_EQ(matched->product, c.matched->product);
    }
    const QString logged = log.Memo1->toPlainText();
    EXPECT_EQ(logged.contains("The setting UsbId"), c.reported) << logged.toStdString();
    EXPECT_EQ(w.StatusText->text().contains("UsbId"), c.reported);
    EXPECT_TRUE(boxes.empty());
  }
  SetPreferredUsbId("");
}

TEST_F(MainWindowTest, TypingLogUnlocksTheLogWindow) {
  // Matching is case-sensitive, and a wrong key starts it over from nothing: in "llog" the second
  // l breaks the match begun by the first without beginning a new one, so "og" counts for nothing,
  // while in "xlog" the x is dropped before l begins the match.
  struct Case {
    const char* typed;
    bool unlocks;
  } cases[] = {{"log", true}, {"lxog", false}, {"llog", false}, {"xlog", true}, {"LOG", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    window.reset();
    // The log form is shared across passes and an unlock shows it, so it is hidden first.
    log.hide();
    TFVelaDir& w = Make();
    Type(w.ShellListView1, c.typed);
    EXPECT_EQ(w.mnuLogShow->isVisible(), c.unlocks);
    EXPECT_EQ(w.btnLog->isVisibleTo(&w), c.unlocks);
    EXPECT_EQ(log.isVisible(), c.unlocks);
  }
}

TEST_F(MainWindowTest, DisplayStatesSetTheControls) {
  TFVelaDir& w = Make();
  w.show();
  w.SetCommand(w.mnuNewFolder, [] {});
  w.SetCommand(w.tbtnRcve, [] {});
  struct Case {
    int state;
    bool views, viewsEnabled, prompt, combo, commands;
  } cases[] = {
      {dsNoDevice, false, false, true, true, false},
      {dsBusy, true, false, false, false, false},
      {dsReady, true, true, false, true, true},
  };
  // Busy keeps the views shown but disabled and locks the connection list; ready enables
  // everything; no device hides the views and shows the prompt.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    w.SetDisplayState(c.state);
    EXPECT_EQ(w.ShellTreeView1->isVisible(), c.views);
    EXPECT_EQ(w.ShellListView1->isVisible(), c.views);
    EXPECT_EQ(w.ShellTreeView1->isEnabled(), c.viewsEnabled);
    EXPECT_EQ(w.ShellListView1->isEnabled(), c.viewsEnabled);
    EXPECT_EQ(w.lblPrompt->isVisible(), c.prompt);
    EXPECT_EQ(w.Animate2->isVisible(), c.prompt);
    EXPECT_EQ(w.Animate2->Playing(), c.prompt);
    EXPECT_EQ(w.ComboBox1->isEnabled(), c.combo);
    EXPECT_EQ(w.mnuNewFolder->isEnabled(), c.commands);
    EXPECT_EQ(w.tbtnRcve->isEnabled(), c.commands);
    // mnuDelete and DownloadCalculatorROM1 get no handler here, yet follow the same state.
    EXPECT_EQ(w.mnuDelete->isEnabled(), c.commands);
    EXPECT_EQ(w.DownloadCalculatorROM1->isEnabled(), c.commands);
    // Exit and About never go off.
    EXPECT_TRUE(w.mnuExit->isEnabled());
    EXPECT_TRUE(w.mnuAbout->isEnabled());
  }
  // The serial ports have no receive by wire, also when named on the command
  // line (the list follows the connection in use).
  for (const char* serial : {"COM1", "/dev/ttyUSB0"}) {
    SCOPED_TRACE(serial);
    window.reset();
    // Make passes its list as the command line; a serial port as the first argument becomes the
    // connection.
    TFVelaDir& s = Make({serial});
    s.SetCommand(s.mnuNewFolder, [] {});
    s.SetCommand(s.tbtnRcve, [] {});
    s.SetDisplayState(dsReady);
    EXPECT_FALSE(s.tbtnRcve->isEnabled());
    EXPECT_FALSE(s.mnuRcveByWire->isEnabled());
    EXPECT_FALSE(s.DownloadCalculatorROM1->isEnabled());
    // Only the receive actions go off for a serial port; other commands stay on.
    EXPECT_TRUE(s.mnuNewFolder->isEnabled());
  }
}

// Waiting for a calculator costs nothing while nobody can see the window: the
// search animation's frames stop while it is hidden or minimised and go on
// when it is back.
TEST_F(MainWindowTest, TheSearchAnimationRunsOnlyWhileTheWindowCanBeSeen) {
  TFVelaDir& w = Make();
  w.Timer2.stop();  // the display state stays as set here
  EXPECT_TRUE(w.Animate2->Playing());
  EXPECT_FALSE(w.Animate2->Animating());  // not shown yet
  const auto animating = [&](bool expected) {
    return WaitUntil([&] { return w.Animate2->Animating() == expected; }, 2000);
  };
  w.show();
  ASSERT_TRUE(animating(true));
  const int frame = w.Animate2->Frame();
  // Once shown, the frame must move on within a second.
  EXPECT_TRUE(WaitUntil([&] { return w.Animate2->Frame() != frame; }, 1000));

  const std::vector<std::pair<std::string, std::function<void()>>> steps = {
      {"minimised", [&] { w.setWindowState(Qt::WindowMinimized); }},
      {"restored", [&] { w.setWindowState(Qt::WindowNoState); }},
      {"hidden", [&] { w.hide(); }},
      {"shown", [&] { w.show(); }},
  };
  for (size_t n = 0; n < steps.size(); ++n) {
    SCOPED_TRACE(steps[n].first);
    steps[n].second();
    // Odd steps (restored, shown) leave the window visible, and even ones (minimised, hidden) must
    // stop it: n = 0 minimises, so seen is false.
    const bool seen = n % 2 == 1;
    ASSERT_TRUE(animating(seen));
    if (!seen) {
      const int still = w.Animate2->Frame();
      // Three frame periods would move a running animation on, so an unchanged frame shows it has
      // really stopped, not only reported so.
      Serve(3 * FindFolderAnimation::FrameMs);
      EXPECT_EQ(w.Animate2->Frame(), still);
    }
  }
  // Connected, it stops for good, also when the window comes and goes.
  w.SetDisplayState(dsReady);
  EXPECT_FALSE(w.Animate2->Animating());
  // After connecting it rests on StopFrame, and showing the window again does not restart it.
  EXPECT_EQ(w.Animate2->Frame(), FindFolderAnimation::StopFrame);
  w.hide();
  w.show();
  Serve(3 * FindFolderAnimation::FrameMs);
  EXPECT_FALSE(w.Animate2->Animating());
}

TEST_F(MainWindowTest, TransfersMoveTheirFolderToTheTopOfTheRecentFolders) {
  TFVelaDir& w = Make();
  const std::string a = Folder("A"), b = Folder("B"), c = Folder("C");
  // After C, B, A the list reads A, B, C; B again moves to the top, giving B, A, C, and a repeat
  // leaves the order unchanged.
  for (const std::string& f : {c, b, a}) TransferIn(f);
  TransferIn(b);
  EXPECT_EQ(RecentCaptions(), (std::vector<std::string>{"&1 " + b, "&2 " + a, "&3 " + c}));
  EXPECT_TRUE(w.mnuMRUSeparator->isVisible());
  TransferIn(b);
  EXPECT_EQ(RecentCaptions(), (std::vector<std::string>{"&1 " + b, "&2 " + a, "&3 " + c}));

  std::vector<std::string> nine;
  for (int i = 9; i >= 1; --i) nine.push_back(Folder("F" + std::to_string(i)));
  for (const std::string& f : nine) TransferIn(f);  // F1 first, F9 last
  // F10 pushes out F9, which the loop transferred first so it sat in the ninth slot, and leaves F8
  // last.
  TransferIn(Folder("F10"));
  EXPECT_EQ(w.RecentFolders()[0], Folder("F10"));
  EXPECT_EQ(w.RecentFolders()[8], Folder("F8"));  // F9 dropped

  // From F10, F1 ... F8, the fifth entry F4 goes to the top, F10 to F3 shift down one, F5 to F7
  // keep their places, and the ninth slot is cleared, leaving eight items.
  TransferIn(w.RecentFolders()[4]);  // the fifth (F4) to the top, the ninth dropped
  EXPECT_EQ(w.RecentFolders()[0], Folder("F4"));
  EXPECT_EQ(w.RecentFolders()[1], Folder("F10"));
  EXPECT_EQ(w.RecentFolders()[4], Folder("F3"));
  EXPECT_EQ(w.RecentFolders()[5], Folder("F5"));
  EXPECT_EQ(w.RecentFolders()[7], Folder("F7"));
  EXPECT_TRUE(w.RecentFolders()[8].empty());
  EXPECT_EQ(RecentCaptions().size(), 8u);

  // Names that differ only in case are two folders: CASE goes above case instead of replacing it.
  TransferIn(Folder("case"));
  TransferIn(Folder("CASE"));
  EXPECT_EQ(w.RecentFolders()[0], Folder("CASE"));
  EXPECT_EQ(w.RecentFolders()[1], Folder("case"));
}

TEST_F(MainWindowTest, ARecentFolderThatIsGoneIsReportedOnceAndDropped) {
  TFVelaDir& w = Make();
  const std::string kept = Folder("kept"), gone = Folder("gone");
  TransferIn(kept);
  TransferIn(gone);
  // The folder is empty, so remove deletes it.
  fs::remove(gone);
  w.SetDisplayState(dsReady);
  // The first item is gone, the latest transfer.
  w.RecentItems[0]->trigger();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "Error: Error, the folder \"" + gone + "\" does not exist.");
  // The gone entry is dropped from the list, so kept becomes the only item.
  EXPECT_EQ(RecentCaptions(), (std::vector<std::string>{"&1 " + kept}));

  // Triggering the first item again opens kept without a further box.
  w.RecentItems[0]->trigger();
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_EQ(w.TreeFolder(), kept);
  EXPECT_EQ(w.Server().Folder(), kept);
}

TEST_F(MainWindowTest, TheFirstArgumentMayNameTheConnection) {
  // The list shows the connection in use; one it does not hold is added.
  struct Case {
    QStringList arguments;
    const char* connection;
    const char* listed;
    int items;
  } cases[] = {
      {{}, "Rirar7+", "Rirar7+", 3},
      {{"COM2"}, "COM2", "COM2", 3},
      {{"rirar7+"}, "Rirar7+", "Rirar7+", 3},  // the device's spelling, so its presence is probed
      {{"RIRAR7+"}, "Rirar7+", "Rirar7+", 3},
      {{"LPT1"}, "Rirar7+", "Rirar7+", 3},
      {{"com1"}, "com1", "COM1", 3},
      {{"com12"}, "com12", "com12", 4},
      {{"COM"}, "COM", "COM", 4},
      {{"x", "COM1"}, "Rirar7+", "Rirar7+", 3},
      {{"/dev/ttyUSB0"}, "/dev/ttyUSB0", "/dev/ttyUSB0", 4},
      {{"dev/ttyUSB0"}, "Rirar7+", "Rirar7+", 3},
  };
  // Only the first argument counts: a name beginning with COM in any case (COM, COM2, com1, com12)
  // or an absolute path is taken, the device name in any case becomes its own spelling, and
  // anything else keeps the default. A port the list already holds is selected regardless of case,
  // so com1 selects COM1, while com12, COM or the path becomes a fourth item.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.connection);
    window.reset();
    TFVelaDir& w = Make(c.arguments);
    EXPECT_EQ(w.ConnectionName(), c.connection);
    EXPECT_EQ(w.ComboBox1->currentText(), c.listed);
    EXPECT_EQ(w.ComboBox1->count(), c.items);
  }
}

TEST_F(MainWindowTest, APortThatCannotOpenIsReportedOnceInTheStatusLine) {
  TFVelaDir& w = Make({"COM99"});
  w.show();
  ASSERT_TRUE(WaitUntil([&] { return w.StatusText->text().contains("COM99"); }, 5000));
  const QString first = w.StatusText->text();
  EXPECT_TRUE(first.contains("unable to open")) << first.toStdString();
  EXPECT_TRUE(first.contains("every 5 seconds")) << first.toStdString();
  LastReceiveTick.store(0);  // the next poll tries again at once
  // Another poll with the same result leaves the status text as it was, and no box appears.
  Serve(700);
  EXPECT_EQ(w.StatusText->text(), first);
  EXPECT_TRUE(boxes.empty());
  // With the port unable to open, the window stays in the no-device state.
  EXPECT_EQ(w.DisplayState(), dsNoDevice);
}

TEST_F(MainWindowTest, ACloseDuringAHandlerWaitsUntilItReturns) {
  TFVelaDir& w = Make();
  w.show();
  bool stillOpen = false;
  // The close asked for inside the handler is held back: 100 ms served within the handler leave
  // the window visible, and it closes once the handler returns.
  w.SetCommand(w.mnuNewFolder, [&] {
    w.close();
    Serve(100);
    stillOpen = w.isVisible();
  });
  w.SetDisplayState(dsReady);
  w.mnuNewFolder->trigger();
  EXPECT_TRUE(stillOpen);
  EXPECT_TRUE(WaitUntil([&] { return !w.isVisible(); }, 3000));
}

TEST_F(MainWindowTest, ACloseInsideACommandEndsItsModalDialogsAlsoThoseOpenedLater) {
  TFVelaDir& w = Make();
  w.show();
  bool closed = false;
  w.OnClosed = [&] { closed = true; };
  // A dialog left open would hold the command: answered after a while, so a fault shows.
  auto answerLate = [](QDialog& dialog) {
    // Each dialog accepts itself after 3 s if nothing ends it sooner, so one the close missed
    // gives Accepted instead of hanging the test.
    QTimer::singleShot(3000, &dialog, [&dialog] { dialog.accept(); });
  };
  int before = -1, after = -1;
  bool closingSeen = false;
  w.SetCommand(w.mnuNewFolder, [&] {
    QDialog asked(&w);
    answerLate(asked);
    // The close arrives 50 ms after the first dialog's loop starts.
    QTimer::singleShot(50, &w, [&] { w.CloseWithoutAsking(); });
    before = asked.exec();
    // Both dialogs must end Rejected: the one open at the close, and the one opened after
    // Closing() became true.
    closingSeen = w.Closing();
    QDialog later(&w);
    answerLate(later);
    after = later.exec();
  });
  w.SetDisplayState(dsReady);
  w.mnuNewFolder->trigger();
  EXPECT_EQ(before, QDialog::Rejected);
  EXPECT_TRUE(closingSeen);
  EXPECT_EQ(after, QDialog::Rejected);
  EXPECT_TRUE(WaitUntil([&] { return closed; }, 3000));
}

TEST_F(MainWindowTest, AboutBoxCentresOverTheWindowWithItsCaption) {
  TFVelaDir& w = Make();
  w.show();
  QString caption;
  QPoint centre, expected;
  // The checks run from a timer because mnuAboutClick returns only after the box is closed with
  // OK.
  QTimer::singleShot(100, &about, [&] {
    caption = about.windowTitle();
    centre = about.frameGeometry().topLeft();
    const QRect outer = w.frameGeometry();
    // Centred on the outer frames: a 600-wide window at x 100 with a 300-wide box puts the box at
    // 100 + (600 - 300) / 2 = 250.
    expected = QPoint(outer.x() + (outer.width() - about.frameGeometry().width()) / 2,
                      outer.y() + (outer.height() - about.frameGeometry().height()) / 2);
    about.btnOK->click();
  });
  w.mnuAboutClick();
  EXPECT_EQ(caption, w.windowTitle());
  EXPECT_EQ(centre, expected);
  // The version is the one the build was given, as "Version 2.1 Build 1320".
  EXPECT_EQ(about.Label1->text(),
            QString("Version %1 Build %2").arg(kVersionMajorMinor, kVersionBuild));
  // kVersion must be the same two parts joined by a dot.
  EXPECT_EQ(QString("%1.%2").arg(kVersionMajorMinor, kVersionBuild), QString(kVersion));
}

TEST_F(MainWindowTest, TheAboutBoxShowsBrieflyAfterTheFirstActivation) {
  TFVelaDir& w = Make();
  w.show();
  w.activateWindow();
  // The first activation shows the box, and it leaves by itself within 3 s; a second activation
  // does not bring it back.
  ASSERT_TRUE(WaitUntil([&] { return about.isVisible(); }, 3000));
  EXPECT_TRUE(WaitUntil([&] { return !about.isVisible(); }, 3000));
  w.activateWindow();
  Serve(400);
  EXPECT_FALSE(about.isVisible());
}

TEST_F(MainWindowTest, FilesDroppedOnTheListAreCopiedIntoItsFolderAskingBeforeReplacing) {
  const fs::path pc = Folder("pc"), outside = Folder("outside");
  SaveStringToFile("new a", (outside / "A.TXT").string());
  SaveStringToFile("new b", (outside / "B.TXT").string());
  SaveStringToFile("new c", (outside / "C.TXT").string());
  SaveStringToFile("old b", (pc / "B.TXT").string());
  fs::create_directories(pc / "C.TXT");  // a folder where the file would go
  std::vector<std::string> questions;
  std::deque<bool> answers;
  // Answers are used in order, and with none left the answer is No.
  SetQuestionAnswerer([&](const std::string&, const std::string& text) {
    questions.push_back(text);
    const bool yes = !answers.empty() && answers.front();
    if (!answers.empty())
      answers.pop_front();
    return yes;
  });
  TFVelaDir& w = Make();
  w.show();
  ASSERT_TRUE(w.SelectFolder(pc.string()));
  w.SetDisplayState(dsReady);
  const auto drop = [&](const std::vector<fs::path>& files) { DropOnTheList(w, files); };

  answers = {false};
  // A is new and copied without a question, B exists and the one No keeps it, and the folder
  // itself gets one box instead of a copy.
  drop({outside / "A.TXT", outside / "B.TXT", outside});
  EXPECT_EQ(LoadFileToString((pc / "A.TXT").string()), "new a");
  EXPECT_EQ(LoadFileToString((pc / "B.TXT").string()), "old b");  // No keeps it
  EXPECT_EQ(questions,
            (std::vector<std::string>{"\"B.TXT\" already exists in this folder. Replace it?"}));
  ASSERT_EQ(boxes.size(), 1u);  // the folder is not copied, and says so
  EXPECT_NE(boxes[0].find("is not a file"), std::string::npos) << boxes[0];

  answers = {true};
  drop({outside / "B.TXT"});
  EXPECT_EQ(LoadFileToString((pc / "B.TXT").string()), "new b");

  // A copy that cannot be put in place says why and leaves no part behind.
  answers = {true};
  drop({outside / "C.TXT"});
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_NE(boxes[1].find("could not be copied"), std::string::npos) << boxes[1];
  // The copy fails, and the folder in the way is left as a folder.
  EXPECT_TRUE(fs::is_directory(pc / "C.TXT"));
  // No temporary name ending in .part stays in the folder.
  for (const auto& entry : fs::directory_iterator(pc))
    EXPECT_EQ(entry.path().filename().string().find(".part"), std::string::npos);

  // Without a calculator the list is hidden and takes nothing.
  w.SetDisplayState(dsNoDevice);
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(QString::fromStdString(outside / "A.TXT"))});
  QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w.ShellListView1->viewport(), &enter);
  // With no device the drag is refused at enter.
  EXPECT_FALSE(enter.isAccepted());
}

// The copy is made under a fresh name nobody can have prepared: a link
// planted where a copy's temporary used to go is not written through, and a
// file larger than one read arrives whole.
TEST_F(MainWindowTest, ADroppedFileIsCopiedWholeAndNeverThroughAPlantedLink) {
  const fs::path pc = Folder("pc"), outside = Folder("outside");
  std::string big(3 * 1024 * 1024 + 17, '\0');
  // More than 3 MiB in a pattern that changes with position, so a truncated, repeated or reordered
  // copy does not compare equal.
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 131 + i / 4096);
  SaveStringToFile(big, (outside / "BIG.BIN").string());
  SaveStringToFile("not yours", (outside / "victim").string());
  // A link to a file outside is planted under the .part name; the copy must neither write through
  // it nor remove it.
  fs::create_symlink(outside / "victim", pc / ".BIG.BIN.part");
  TFVelaDir& w = Make();
  w.show();
  ASSERT_TRUE(w.SelectFolder(pc.string()));
  w.SetDisplayState(dsReady);
  DropOnTheList(w, {outside / "BIG.BIN"});
  EXPECT_TRUE(boxes.empty()) << boxes[0];
  EXPECT_TRUE(LoadFileToString((outside / "victim").string()) == "not yours");
  // symlink_status does not follow links, so the result must be a regular file, not a link.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(pc / "BIG.BIN")));
  EXPECT_TRUE(LoadFileToString((pc / "BIG.BIN").string()) == big);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(pc)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{".BIG.BIN.part", "BIG.BIN"}));  // the link, untouched
}

TEST_F(MainWindowTest, CtrlQClosesAndF5ShowsAFileMadeOutsideTheWindow) {
  const fs::path pc = Folder("pc");
  TFVelaDir& w = Make();
  w.show();
  ASSERT_TRUE(w.SelectFolder(pc.string()));
  w.SetDisplayState(dsReady);
  EXPECT_EQ(w.mnuExit->shortcut(), QKeySequence("Ctrl+Q"));
  EXPECT_EQ(w.mnuRefresh->shortcut(), QKeySequence("F5"));
  SaveStringToFile("x", (pc / "MADE.TXT").string());
  // Refresh must make the list show a file created after the list was filled; the check waits up
  // to 3 s for the row.
  w.mnuRefresh->trigger();
  QAbstractItemModel* model = w.ShellListView1->model();
  EXPECT_TRUE(WaitUntil(
      [&] {
        const QModelIndex root = w.ShellListView1->rootIndex();
        // Rows are read under the list's root index, the folder it shows.
        for (int row = 0; row < model->rowCount(root); ++row)
          if (model->index(row, 0, root).data().toString() == "MADE.TXT")
            return true;
        return false;
      },
      3000));
  bool closed = false;
  w.OnClosed = [&] { closed = true; };
  w.mnuExit->trigger();
  EXPECT_TRUE(closed);
}

TEST_F(MainWindowTest, ClosingDuringAPcTransferAsksThenCancelsAndClosesWhenItHasEnded) {
  TFVelaDir& w = Make();
  w.show();
  bool closed = false, saved = false;
  w.OnClosed = [&] {
    closed = true;
    // Records whether the settings were written before the closed callback runs; the close after
    // the transfer must still save them.
    saved = Settings()->contains("dir");
  };
  std::vector<std::string> questions;
  // The first close is answered No and the second Yes.
  std::deque<bool> answers = {false, true};
  SetQuestionAnswerer([&](const std::string&, const std::string& text) {
    questions.push_back(text);
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
  });
  QAction command;
  bool cancelled = false, openAfterNo = false, openAfterYes = false;
  w.SetTransferCommand(&command, [&] {
    status.Start("Receiving", true);
    w.close();  // answered No: the transfer goes on
    openAfterNo = w.isVisible() && status.Visible();
    w.close();  // answered Yes: cancelled, the window waits for the transfer's end
    // Yes cancels: the status dialog must close within a second.
    cancelled = WaitUntil([&] { return !status.Visible(); }, 1000);
    Serve(100);
    openAfterYes = w.isVisible();
  });
  command.trigger();
  EXPECT_EQ(questions.size(), 2u);
  EXPECT_TRUE(openAfterNo);
  EXPECT_TRUE(cancelled);
  EXPECT_TRUE(openAfterYes);
  EXPECT_TRUE(WaitUntil([&] { return closed; }, 3000));
  EXPECT_TRUE(saved);
  EXPECT_EQ(questions.size(), 2u);  // the close after the transfer asks no more
}

TEST_F(MainWindowTest, SettingsThatCannotBeWrittenAreReportedOnClose) {
  TFVelaDir& w = Make();
  w.show();
  // The settings' folder is a file: nothing can be written under it.
  SaveStringToFile("", dir / "blocked");
  // QSettings is pointed under a plain file, so saving on close fails; the window still closes and
  // one box reports it.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                     QString::fromStdString(dir / "blocked"));
  bool closed = false;
  w.OnClosed = [&] { closed = true; };
  w.close();
  EXPECT_TRUE(closed);
  ASSERT_FALSE(boxes.empty());
  EXPECT_NE(boxes[0].find("The settings could not be saved"), std::string::npos) << boxes[0];
}

}  // namespace
}  // namespace tessel::testing
