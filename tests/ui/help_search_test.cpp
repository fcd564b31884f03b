// Searching the help: the pages of the viewer's language (English behind
// them) holding every word typed, without regard to case or accents, listed
// in the viewer, the first hit marked in the page opened.

#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTextBrowser>
#include <filesystem>
#include <fstream>

#include "ui/help_files.h"
#include "ui/help_search.h"
#include "ui/help_texts.h"
#include "ui/help_viewer.h"
#include "ui/translated.h"
#include "ui_fixture.h"

namespace tessel::testing {
namespace {

namespace fs = std::filesystem;

// Writes a small help tree under the test folder: English has index, folders and cable, French
// only index and screen, so French searches must take folders.html and cable.html from English
// while the French index hides the English one.
class HelpSearchTest : public WindowTest {
 protected:
  HelpSearchTest() {
    Write("en/index.html", "<title>Contents</title><p>Start here. The cable and the folder.</p>");
    Write("en/folders.html", "<title>Folders</title><p>Pick a folder. Folder names stay.</p>");
    Write("en/cable.html", "<title>Cable</title><p>Plug the USB cable in.</p>");
    // The French pages declare utf-8 and carry accented words in both title and text, so the cases
    // can check that "é" and "É" match unaccented input.
    Write("fr/index.html",
          "<html><head><meta charset=\"utf-8\"><title>Sommaire</title></head>"
          "<body><p>Le câble et la capture d'écran.</p></body></html>");
    // The title holds "écran", and the text holds "ÉCRAN" first and "écran" later, so the viewer
    // test can tell which occurrence gets marked.
    Write("fr/screen.html",
          "<html><head><meta charset=\"utf-8\"><title>Capture d'écran</title></head>"
          "<body><h1>Capture</h1><p>Appuyez sur ON et 1. L'ÉCRAN arrive ; l'écran s'affiche."
          "</p></body></html>");
  }
  // Makes the language folder first, since std::ofstream does not create directories; page is
  // relative to root, e.g. "fr/screen.html".
  void Write(const std::string& page, const std::string& html) {
    const fs::path file = root / page;
    fs::create_directories(file.parent_path());
    std::ofstream(file) << html;
  }
  // Keeps the order Find returned, so a case checks the ranking as well as which pages were found.
  static std::vector<std::string> Pages(const std::vector<HelpHit>& hits) {
    std::vector<std::string> pages;
    for (const HelpHit& hit : hits) pages.push_back(hit.page.toStdString());
    return pages;
  }
  // Sets Root on every call so the viewer reads the fixture's pages instead of the help it found
  // on its own.
  HelpViewer& Viewer() {
    auto* viewer = window->findChild<HelpViewer*>("HelpViewer");
    EXPECT_NE(viewer, nullptr);
    viewer->Root = Root();
    return *viewer;
  }
  QString Root() const { return QString::fromStdString(root.string()); }
  // The titles shown in the result list, top to bottom.
  static QStringList Listed(const QListWidget& list) {
    QStringList titles;
    for (int i = 0; i < list.count(); ++i) titles << list.item(i)->text();
    return titles;
  }

  // Built from the base fixture's dir, which must already exist when this member is initialised.
  fs::path root = dir.path() / "help";
};

TEST_F(HelpSearchTest, PagesHoldingEveryWordOfTheLanguageWithEnglishBehindIt) {
  struct Case {
    const char* language;
    const char* typed;
    std::vector<std::string> pages;  // the most hits first
  } cases[] = {
      {"en", "folder", {"folders.html", "index.html"}},
      {"en", "  FOLDER   cable ", {"index.html"}},  // every word, any case
      {"en", "cable", {"cable.html", "index.html"}},
      {"en", "printer", {}},
      {"en", "   ", {}},
      // French pages where French has them, English for the rest.
      {"fr", "ecran", {"screen.html", "index.html"}},  // accents fold away
      {"fr", "écran capture", {"screen.html", "index.html"}},
      {"fr", "e\u0301cran", {"screen.html", "index.html"}},  // the accent typed apart
      {"fr", "folder", {"folders.html"}},
      {"fr", "start", {}},  // the English contents stand behind the French ones
      {"ja", "cable", {"cable.html", "index.html"}},
  };
  // One index is reloaded for each case, so Load must replace the earlier language's pages:
  // "start" is found in English, yet the French index.html hides the English one and French finds
  // nothing.
  HelpIndex index;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.language << " \"" << c.typed << "\"");
    index.Load(Root(), c.language);
    EXPECT_EQ(Pages(index.Find(QString::fromUtf8(c.typed))), c.pages);
  }
  index.Load(Root(), "fr");
  // The title comes from the page's title element with its accents kept, although matching folded
  // them away.
  EXPECT_EQ(index.Find("ecran").front().title, QString::fromUtf8("Capture d'écran"));
  index.Load(QString(), "en");  // no help folder found: nothing, no failure
  EXPECT_TRUE(index.Find("cable").empty());
}

TEST_F(HelpSearchTest, TheFirstHitIsThePhraseElseTheEarliestWord) {
  const QString text = FoldForSearch(QString::fromUtf8("Le câble. Capture d'Écran: l'écran"));
  // Folding must keep the length so that positions found in folded text point at the same
  // characters in the page; each accented letter here is one character and stays one.
  EXPECT_EQ(text.size(), QString::fromUtf8("Le câble. Capture d'Écran: l'écran").size());
  struct Case {
    const char* typed;
    qsizetype at, length;
  } cases[] = {
      {"ecran", 20, 5},
      {"d'ecran capture", 10, 7},  // no phrase: the earliest word
      {"capture d'ecran", 10, 15},
      {"cable capture", 3, 5},
      {"printer", -1, 0},
  };
  // Offsets in "Le câble. Capture d'Écran: l'écran": "cable" at 3, "capture" at 10, "Écran" at 20.
  // "capture d'ecran" occurs as a phrase from 10 for 15 characters; reversed, it is no phrase, so
  // the earliest word, "capture" at 10 with length 7, wins over "d'ecran" at 18.
  for (const Case& c : cases) {
    // Starts at -1 so the check proves FirstHit wrote it, including the 0 it sets beside a -1
    // result.
    qsizetype length = -1;
    EXPECT_EQ(FirstHit(text, SearchWords(QString::fromUtf8(c.typed)), &length), c.at) << c.typed;
    EXPECT_EQ(length, c.length) << c.typed;
  }
}

TEST_F(HelpSearchTest, TypingListsThePagesAndOpeningOneMarksTheFirstHit) {
  Make();
  HelpViewer& viewer = Viewer();
  // Set after Make so the search and the contents use the French pages.
  viewer.Language = "fr";
  window->mnuContentsHelp->trigger();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
  EXPECT_FALSE(viewer.SearchResults->isVisible());

  viewer.SearchField->setFocus();
  // Each keystroke searches: the list shows without pressing Enter.
  QTest::keyClicks(viewer.SearchField, "ecran");
  ASSERT_TRUE(viewer.SearchResults->isVisible());
  EXPECT_EQ(Listed(*viewer.SearchResults),
            QStringList({QString::fromUtf8("Capture d'écran"), "Sommaire"}));
  // The page shown holds the words: its hit is marked at once.
  ASSERT_EQ(viewer.Browser->extraSelections().size(), 1);
  // The French contents page open at the time holds "écran", so it is marked without opening any
  // hit.
  EXPECT_EQ(viewer.Browser->extraSelections()[0].cursor.selectedText(), QString::fromUtf8("écran"));

  QListWidget& list = *viewer.SearchResults;
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                    list.visualItemRect(list.item(0)).center());
  EXPECT_EQ(viewer.CurrentPage(), "screen.html");
  ASSERT_EQ(viewer.Browser->extraSelections().size(), 1);
  const QTextCursor mark = viewer.Browser->extraSelections()[0].cursor;
  EXPECT_EQ(mark.selectedText(), QString::fromUtf8("ÉCRAN"));  // the first, not the title's
  // The browser's own cursor is placed where the mark starts.
  EXPECT_EQ(viewer.Browser->textCursor().selectionStart(), mark.selectionStart());

  // Enter opens the first page listed.
  viewer.ShowContents();
  // The contents page is shown first, so CurrentPage changing back to screen.html proves that
  // Enter opened the top hit.
  QTest::keyClick(viewer.SearchField, Qt::Key_Return);
  EXPECT_EQ(viewer.CurrentPage(), "screen.html");

  viewer.SearchField->clear();
  QTest::keyClicks(viewer.SearchField, "imprimante");
  // With no match, the list holds one disabled line with the translated "nothing found" text, and
  // the earlier marks are cleared.
  EXPECT_EQ(Listed(list), QStringList({Translated(text::kHelpSearchNothing)}));
  EXPECT_FALSE(list.item(0)->flags() & Qt::ItemIsEnabled);
  EXPECT_TRUE(viewer.Browser->extraSelections().isEmpty());
  QTest::keyClick(viewer.SearchField, Qt::Key_Return);  // nothing to open
  EXPECT_EQ(viewer.CurrentPage(), "screen.html");

  viewer.SearchField->clear();
  // An empty field hides the list again.
  EXPECT_FALSE(list.isVisible());
}

// Runs against the help that ships with the program: every language must find "tessel" somewhere,
// and a hit whose title equals its page name counts as a page without a title.
TEST_F(HelpSearchTest, TheShippedPagesOfEveryLanguageCanBeSearched) {
  const QString shipped = FindHelpRoot();
  ASSERT_FALSE(shipped.isEmpty());
  HelpIndex index;
  for (const char* language : {"en", "de", "es", "fr", "it", "nl", "pt"}) {
    index.Load(shipped, language);
    const std::vector<HelpHit> hits = index.Find("tessel");
    EXPECT_FALSE(hits.empty()) << language;
    for (const HelpHit& hit : hits)
      EXPECT_NE(hit.title, hit.page)
          << language << " " << hit.page.toStdString() << " has no title";
  }
}

}  // namespace
}  // namespace tessel::testing
