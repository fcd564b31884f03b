// Help: the pages found per language with English behind them, the topics of
// the window's context numbers, F1 on a control, popups and the marked hints.

#include <QAction>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>
#include <QTextBrowser>
#include <QTreeView>
#include <filesystem>
#include <fstream>

#include "ui/help_files.h"
#include "ui/help_viewer.h"
#include "ui_fixture.h"

namespace tessel::testing {
namespace {

namespace fs = std::filesystem;

class HelpTest : public WindowTest {
 protected:
  // The viewer is a child of the window and is looked up by object name; unlike the search
  // fixture, this one keeps whatever Root the viewer found itself.
  HelpViewer& Viewer() {
    auto* viewer = window->findChild<HelpViewer*>("HelpViewer");
    EXPECT_NE(viewer, nullptr);
    return *viewer;
  }
  // sendEvent delivers the press synchronously, so the viewer and popup state can be checked on
  // the next line without running the event loop; no key release is sent.
  void PressF1(QWidget* target) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
  }
  // Creates the folders the file needs, since std::ofstream does not.
  static void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
};

// Checks the shipped English pages: at least eight, each with a title, each link's file part
// present in the en folder, and each anchor present as name="..." in the page it points at.
TEST_F(HelpTest, TheShippedPagesAreFoundAndEveryLinkBetweenThemLeadsToAPage) {
  const QString root = FindHelpRoot();
  ASSERT_FALSE(root.isEmpty());
  const QDir english(root + "/en");
  const QStringList pages = english.entryList({"*.html"});
  EXPECT_GE(pages.size(), 8);
  const QRegularExpression href("href=\"([^\"]*)\"");
  for (const QString& page : pages) {
    QFile file(english.filePath(page));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(html.contains("<title>")) << page.toStdString();
    for (auto match = href.globalMatch(html); match.hasNext();) {
      const QString link = match.next().captured(1);
      // section splits "folders.html#tree" into target "folders.html" and anchor "tree"; a link
      // that is only "#tree" gives an empty target.
      const QString target = link.section('#', 0, 0);
      EXPECT_TRUE(target.isEmpty() || english.exists(target))
          << page.toStdString() << " links to " << link.toStdString();
      const QString anchor = link.section('#', 1);
      // Anchors into the same page have an empty target and are not looked up.
      if (!anchor.isEmpty() && !target.isEmpty()) {
        QFile linked(english.filePath(target));
        ASSERT_TRUE(linked.open(QIODevice::ReadOnly));
        EXPECT_TRUE(QString::fromUtf8(linked.readAll()).contains("name=\"" + anchor + "\""))
            << page.toStdString() << " links to " << link.toStdString();
      }
    }
  }
  // The connecting page tells how a Linux user gets at the calculator.
  QFile connecting(english.filePath("connecting.html"));
  ASSERT_TRUE(connecting.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(connecting.readAll());
  // The connecting page must name the udev rules file and the dialout group.
  EXPECT_TRUE(text.contains("packaging/linux/70-tessel-calculator.rules"));
  EXPECT_TRUE(text.contains("dialout"));
}

// Each listed context number of the window must map through TopicPage to a page present in
// English; when the page name carries an anchor, the page must define it.
TEST_F(HelpTest, EveryContextNumberOfTheWindowOpensAPageOfItsOwn) {
  const QString root = FindHelpRoot();
  for (const int context : {125000, 125001, 125002}) {
    const QString page = TopicPage(context);
    ASSERT_FALSE(page.isEmpty()) << context;
    const QString file = HelpPageFile(root, "en", page);
    ASSERT_FALSE(file.isEmpty()) << context;
    const QString anchor = page.section('#', 1);
    if (!anchor.isEmpty()) {
      QFile html(file);
      ASSERT_TRUE(html.open(QIODevice::ReadOnly));
      EXPECT_TRUE(QString::fromUtf8(html.readAll()).contains("name=\"" + anchor + "\""));
    }
  }
  // A number without a topic gives an empty page name.
  EXPECT_TRUE(TopicPage(1).isEmpty());
  for (const char* page : {kContentsPage, kTroublePage})
    EXPECT_FALSE(HelpPageFile(root, "en", page).isEmpty()) << page;
}

TEST_F(HelpTest, APageMissingInTheLanguageComesFromEnglish) {
  const fs::path root = dir.path() / "help";
  Write(root / "en" / "index.html", "<title>en index</title>");
  Write(root / "en" / "folders.html", "<title>en folders</title>");
  Write(root / "de" / "index.html", "<title>de index</title>");
  const QString r = QString::fromStdString(root.string());
  // A page with an anchor resolves to its file without the anchor; an unknown or empty language
  // falls back to English; a missing page and a path that climbs out with ".." both give an empty
  // string.
  struct Case {
    const char* language;
    const char* page;
    const char* from;
  } cases[] = {
      {"de", "index.html", "de/index.html"}, {"de", "folders.html#tree", "en/folders.html"},
      {"ja", "index.html", "en/index.html"}, {"", "index.html", "en/index.html"},
      {"de", "nothing.html", nullptr},       {"de", "../en/index.html", nullptr},
  };
  for (const Case& c : cases) {
    const QString file = HelpPageFile(r, c.language, c.page);
    if (c.from)
      EXPECT_EQ(file, r + "/" + c.from) << c.language << " " << c.page;
    else
      EXPECT_TRUE(file.isEmpty()) << c.page;
  }
  // The language follows the help file's name: the language-named files map to their codes, and
  // the plain name maps to English.
  EXPECT_EQ(HelpLanguageForFile("TesselDutch.chm"), "nl");
  EXPECT_EQ(HelpLanguageForFile("TesselGerman.chm"), "de");
  EXPECT_EQ(HelpLanguageForFile("Tessel.chm"), "en");

  ::setenv("TESSEL_HELP_DIR", root.c_str(), 1);
  // TESSEL_HELP_DIR is taken when it names an existing folder; the next check shows that a folder
  // that does not exist is not returned.
  EXPECT_EQ(FindHelpRoot(), r);
  ::setenv("TESSEL_HELP_DIR", (dir.path() / "nowhere").c_str(), 1);
  EXPECT_NE(FindHelpRoot(), QString::fromStdString((dir.path() / "nowhere").string()));
  ::unsetenv("TESSEL_HELP_DIR");
}

TEST_F(HelpTest, TheViewerShowsTheUsersLanguageAndSaysWhenPagesAreMissing) {
  const fs::path root = dir.path() / "help";
  Write(root / "en" / "index.html",
        "<html><head><title>Contents</title></head><body>"
        "<a href=\"folders.html\">folders</a></body></html>");
  Write(root / "en" / "folders.html", "<title>Folders</title><p>english folders</p>");
  Write(root / "nl" / "index.html",
        "<html><head><title>Inhoud</title></head><body>"
        "<a href=\"folders.html\">mappen</a></body></html>");
  // The helpFile property is read while Make builds the window, so it is set before and cleared
  // right after; TesselDutch.chm selects nl.
  qApp->setProperty("helpFile", "TesselDutch.chm");
  Make();
  qApp->setProperty("helpFile", QVariant());
  HelpViewer& viewer = Viewer();
  EXPECT_EQ(viewer.Language, "nl");
  // Root is set after Make, or the viewer would show the shipped pages.
  viewer.Root = QString::fromStdString(root.string());
  window->mnuContentsHelp->trigger();
  EXPECT_TRUE(viewer.isVisible());
  EXPECT_TRUE(viewer.Browser->toPlainText().contains("mappen"));
  // The window title is the page title followed by " - Tessel Help".
  EXPECT_EQ(viewer.windowTitle(), "Inhoud - Tessel Help");
  // The Dutch contents link to a page only English has.
  emit viewer.Browser->anchorClicked(QUrl("folders.html"));
  EXPECT_EQ(viewer.CurrentPage(), "folders.html");
  EXPECT_TRUE(viewer.Browser->toPlainText().contains("english folders"));

  // The fixture has no troubleshooting.html in any language, so the viewer shows a missing-page
  // text that names the file.
  window->mnuTroubleHelp->trigger();
  EXPECT_TRUE(viewer.Browser->toPlainText().contains("This help page is missing"));
  EXPECT_TRUE(viewer.Browser->toPlainText().contains("troubleshooting.html"));
  // With no root at all the message differs from that of a single missing page.
  viewer.Root.clear();
  viewer.ShowContents();
  EXPECT_TRUE(viewer.Browser->toPlainText().contains("The help files were not found"));
}

TEST_F(HelpTest, EscAndCtrlWCloseTheViewer) {
  Make();
  HelpViewer& viewer = Viewer();
  // The viewer is reopened and activated each round, and activation is awaited before the keys are
  // sent.
  for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence("Ctrl+W")}) {
    SCOPED_TRACE(keys.toString().toStdString());
    window->mnuContentsHelp->trigger();
    ASSERT_TRUE(viewer.isVisible());
    viewer.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&viewer));
    QTest::keySequence(viewer.Browser, keys);
    EXPECT_FALSE(viewer.isVisible());
  }
}

TEST_F(HelpTest, TheHelpMenuOpensContentsCommunicationsAndTroubleShooting) {
  TFVelaDir& w = Make();
  HelpViewer& viewer = Viewer();
  EXPECT_FALSE(viewer.isVisible());
  struct Case {
    QAction* item;
    const char* page;
  } cases[] = {
      {w.mnuContentsHelp, "index.html"},
      {w.mnuCommHelp, "connecting.html"},
      {w.mnuTroubleHelp, "troubleshooting.html"},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(c.item->isEnabled()) << c.page;  // also without a calculator
    c.item->trigger();
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_EQ(viewer.CurrentPage(), c.page);
    EXPECT_FALSE(viewer.Browser->toPlainText().isEmpty());
  }
}

TEST_F(HelpTest, F1OnAControlOpensItsTopicOrShowsItsHint) {
  TFVelaDir& w = Make();
  w.Timer2.stop();  // no poll: without a calculator it would leave the ready state
  w.show();
  w.SetDisplayState(dsReady);
  ASSERT_TRUE(ActivateAfterAbout(w));
  HelpViewer& viewer = Viewer();

  w.ShellTreeView1->setFocus();
  // Focus is awaited rather than assumed before F1 is sent.
  ASSERT_TRUE(WaitUntil([&] { return w.ShellTreeView1->hasFocus(); }, 2000));
  PressF1(w.ShellTreeView1);
  EXPECT_TRUE(viewer.isVisible());
  // The tree view has a topic, so F1 opens its page and shows no popup.
  EXPECT_EQ(viewer.CurrentPage(), "folders.html");
  EXPECT_TRUE(viewer.LastPopup().isEmpty());
  viewer.close();

  // The log button has no number of its own: the window's 1 shows its hint.
  w.resize(1000, 500);  // room for the button on the tool bar
  // The keys l, o, g are fed to the window before btnLog is focused; the log window is then closed
  // and the main window made active again so the button can take focus.
  for (const char* key : {"l", "o", "g"}) w.FormKeyPress(key);
  log.close();
  w.activateWindow();
  ASSERT_TRUE(WaitUntil([&] { return w.isActiveWindow(); }, 2000));
  w.btnLog->setFocus();
  ASSERT_TRUE(WaitUntil([&] { return w.btnLog->hasFocus(); }, 2000));
  PressF1(w.btnLog);
  // The hint is shown as a popup and the viewer stays closed.
  EXPECT_EQ(viewer.LastPopup(), "Show log window");
  EXPECT_FALSE(viewer.isVisible());

  // A control without a hint: the contents.
  w.ShellListView1->setFocus();
  ASSERT_TRUE(WaitUntil([&] { return w.ShellListView1->hasFocus(); }, 2000));
  PressF1(w.ShellListView1);
  EXPECT_EQ(viewer.CurrentPage(), "index.html");

  // A popup number shows its text from the language's cshelp.txt (the
  // window's own controls have none; a translation's may).
  const fs::path root = dir.path() / "help";
  Write(root / "en" / "index.html", "<title>Contents</title>");
  // A ".topic N" line starts an entry whose text runs to the next ".topic"; a text over two lines
  // keeps its line break, as the expected popup shows.
  Write(root / "en" / "cshelp.txt",
        ".topic 120002\nBorder: the width of the white border\naround the picture.\n"
        ".topic 120003\nCopy: puts the picture on the clipboard.\n");
  viewer.Root = QString::fromStdString(root.string());
  // A line edit parented to the window carries its own helpContext property, which F1 uses in
  // place of a window number.
  auto* border = new QLineEdit(&w);
  border->setProperty("helpContext", 120002);
  border->show();
  border->setFocus();
  ASSERT_TRUE(WaitUntil([&] { return border->hasFocus(); }, 2000));
  PressF1(border);
  EXPECT_EQ(viewer.LastPopup(), "Border: the width of the white border\naround the picture.");
  border->setProperty("helpContext", 120999);
  PressF1(border);
  // A number missing from cshelp.txt gives the fixed fallback text.
  EXPECT_EQ(viewer.LastPopup(), "No help text is available for this item.");
}

// The capture, status, log and instruction windows each have a popup number; in every shipped
// language the popup file must be that language's own and hold a text for each number, which F1
// then shows.
TEST_F(HelpTest, F1InTheOtherWindowsExplainsEachInEveryLanguage) {
  Make();
  HelpViewer& viewer = Viewer();
  auto* capture = window->findChild<QDialog*>("TFCapture");
  auto* instructions = window->findChild<QDialog*>("TFDownLd");
  ASSERT_NE(capture, nullptr);
  ASSERT_NE(instructions, nullptr);
  const std::vector<std::pair<QWidget*, int>> windows = {{capture, kCapturePopup},
                                                         {&status, kStatusPopup},
                                                         {&log, kLogPopup},
                                                         {instructions, kInstructionsPopup}};
  for (const char* language : {"en", "de", "fr", "nl", "it", "pt", "es"}) {
    SCOPED_TRACE(language);
    viewer.Language = language;
    // viewer.Root is left as Make set it, so the shipped help is read.
    const auto texts = ReadPopupTexts(HelpPageFile(viewer.Root, viewer.Language, kPopupFile));
    // Requiring "/fr/" and the like in the path rules out a quiet fallback to the English popup
    // file.
    EXPECT_TRUE(HelpPageFile(viewer.Root, viewer.Language, kPopupFile)
                    .contains(QStringLiteral("/%1/").arg(language)));
    for (const auto& [shown, context] : windows) {
      SCOPED_TRACE(shown->objectName().toStdString());
      // The count is checked first because at() throws for a missing key.
      ASSERT_TRUE(texts.count(context));
      shown->show();
      shown->activateWindow();
      shown->setFocus();
      PressF1(shown);
      EXPECT_EQ(viewer.LastPopup(), texts.at(context));
      shown->hide();
    }
  }
}

TEST_F(HelpTest, F1OnTheCommunicationsMenuItemOpensItsTopic) {
  TFVelaDir& w = Make();
  w.show();
  HelpViewer& viewer = Viewer();
  w.Help1->popup(w.mapToGlobal(QPoint(0, 0)));
  ASSERT_TRUE(WaitUntil([&] { return w.Help1->isVisible(); }, 2000));
  // Highlighting the item as keyboard navigation would gives F1 the item to open; the menu closes
  // after.
  w.Help1->setActiveAction(w.mnuCommHelp);
  PressF1(w.Help1);
  EXPECT_EQ(viewer.CurrentPage(), "connecting.html");
  EXPECT_FALSE(w.Help1->isVisible());
}

// A screen reader reads the hint as the control's description, without the mark.
TEST_F(HelpTest, TheHintsOfControlsWithTopicsAreMarkedOnce) {
  // "?* " is three characters, so mid(3) is the bare hint; the tree view and the status bar share
  // the marked hint, while controls without a topic, such as tbtnRcve and btnLog, keep bare ones.
  TFVelaDir& w = Make();
  const QString marked = "?* Select the directory for Q8s, Q7s, Q7+ Paketts";
  EXPECT_EQ(w.ShellTreeView1->toolTip(), marked);
  EXPECT_EQ(w.statusBar()->toolTip(), marked);
  EXPECT_EQ(w.ShellTreeView1->accessibleDescription(), marked.mid(3));
  EXPECT_EQ(w.tbtnRcve->toolTip(), "Receive Pakett (By Wire) to the PC");
  EXPECT_EQ(w.btnLog->toolTip(), "Show log window");

  // A control with a popup number is marked "? ", not the "?* " of a topic, and marking twice, or
  // marking the whole window again, leaves one mark.
  QWidget popupControl;
  popupControl.setProperty("helpContext", 120003);
  popupControl.setToolTip("Copy the picture");
  MarkHelpHints(&popupControl);
  MarkHelpHints(&popupControl);
  EXPECT_EQ(popupControl.toolTip(), "? Copy the picture");
  EXPECT_EQ(popupControl.accessibleDescription(), "Copy the picture");
  MarkHelpHints(&w);
  EXPECT_EQ(w.ShellTreeView1->toolTip(), marked);
}

}  // namespace
}  // namespace tessel::testing
