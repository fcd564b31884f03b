// The window in each of its languages: the choice kept in the settings, the
// menus, hints, an error box, the status dialog of a transfer and the help
// page F1 opens, each in that language as its catalogue under translations/
// has it; an unknown language falls back to English.

#include <QAction>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTextBrowser>
#include <QTreeView>
#include <QXmlStreamReader>
#include <filesystem>
#include <map>

#include "controller/calculator_instructions.h"
#include "controller/controller_texts.h"
#include "protocols/kermit_texts.h"
#include "sim/virtual_calculator.h"
#include "support/files.h"
#include "support/string_table.h"
#include "support/translation.h"
#include "ui/help_viewer.h"
#include "ui/ui_texts.h"
#include "ui/window_language.h"
#include "ui_fixture.h"

namespace tessel::testing {
namespace {

namespace fs = std::filesystem;

// A catalogue as a translator wrote it, read straight from its .ts file, so
// the test compares the window with the source of the translations, not with
// the code path that loads them.
class Catalogue {
 public:
  // English has no .ts file to read: the map stays empty, so every lookup falls back to the text's
  // source.
  explicit Catalogue(const std::string& code) {
    if (code == "en")
      return;
    // The path joins the build's TESSEL_TRANSLATIONS_DIR with the language code, so code "de"
    // opens tessel_de.ts there.
    QFile file(QStringLiteral(TESSEL_TRANSLATIONS_DIR "/tessel_%1.ts").arg(code.c_str()));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QXmlStreamReader xml(&file);
    // context holds the current context's name; into points at source or at translation while that
    // element is open and is null otherwise, so character data anywhere else in the file is not
    // collected.
    QString context, source, translation, *into = nullptr;
    while (!xml.atEnd()) {
      xml.readNext();
      const auto name = xml.name();
      // Opening source or translation empties it and aims into at it; a byte element inside either
      // appends one character whose code is the hex number after the value attribute's first
      // character, and plain character data is appended as it comes.
      if (xml.isStartElement()) {
        if (name == QLatin1String("name"))
          context = xml.readElementText();
        else if (name == QLatin1String("source"))
          into = &(source = {});
        else if (name == QLatin1String("translation"))
          into = &(translation = {});
        else if (name == QLatin1String("byte") && into)
          *into += QChar(xml.attributes().value("value").toString().mid(1).toInt(nullptr, 16));
      } else if (xml.isCharacters() && into) {
        *into += xml.text();
      } else if (xml.isEndElement()) {
        // Closing either element stops collection, so the whitespace that follows it inside the
        // message is not added to the text.
        if (name == QLatin1String("source") || name == QLatin1String("translation"))
          into = nullptr;
        // Each message is stored when it closes, under the context and source current then; a
        // later message with the same pair replaces the earlier translation.
        if (name == QLatin1String("message"))
          texts_[{context, source}] = translation;
      }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  }

  // The text in this language; for English, its source.
  QString operator()(Text text) const {
    // The key is the Text's context and source, the same pair the .ts file keys its messages on; a
    // pair the catalogue lacks gives the untranslated source.
    const auto found = texts_.find({text.context, text.source});
    return found == texts_.end() ? QString::fromUtf8(text.source) : found->second;
  }

 private:
  std::map<std::pair<QString, QString>, QString> texts_;
};

// Tests here install other languages' translations; the destructor puts English back so later
// tests see the default texts.
class LanguageTest : public WindowTest {
 protected:
  ~LanguageTest() override {
    window.reset();
    calc.reset();
    InstallTranslations(LanguageFor(QLocale::English));
    qApp->setProperty("helpFile", QVariant());
  }

  // Starts as the program does: the stored choice decides.
  const WindowLanguage& Start(const QString& stored) {
    // The Language setting is written first because LanguageToUse reads it; the helpFile property
    // then follows the language it picked, which for an unknown code is the system's, not the
    // stored one.
    Settings()->setValue("Language", stored);
    const WindowLanguage& language = LanguageToUse();
    InstallTranslations(language);
    qApp->setProperty("helpFile", QString::fromLatin1(language.helpFile));
    return language;
  }

  std::unique_ptr<sim::VirtualCalculator> calc;
};

TEST_F(LanguageTest, EachLanguageShowsItsMenusHintsErrorsAndHelp) {
  for (const WindowLanguage& entry : WindowLanguages()) {
    SCOPED_TRACE(entry.code);
    const WindowLanguage& language = Start(entry.code);
    ASSERT_STREQ(language.code, entry.code);
    const Catalogue expected(language.code);
    // ldir1 names a folder under the test directory that is never created, so opening the first
    // recent folder fails with the missing-folder error checked below.
    const fs::path missing = dir / "gone";
    Settings()->setValue("ldir1", QString::fromStdString(missing.string()));
    boxes.clear();

    TFVelaDir& w = Make();
    EXPECT_EQ(w.mnuFile->title(), expected(text::kMenuFile));
    EXPECT_EQ(w.Help1->title(), expected(text::kMenuHelp));
    EXPECT_EQ(w.mnuExit->text(), expected(text::kMenuExit));
    EXPECT_EQ(w.mnuLanguage->title(), expected(text::kMenuLanguage));
    EXPECT_EQ(w.tbtnRcve->toolTip(), expected(text::kHintRcve));
    EXPECT_EQ(w.tbtnRcve->statusTip(), expected(text::kHintRcve));
    EXPECT_EQ(w.Label1->text(), expected(text::kConnectUsing));
    // If the catalogue was not installed, the window would show sources, and an expected text
    // equal to its source would still match; for a non-English language the hint must therefore
    // differ from its source.
    if (language.language != QLocale::English) {
      EXPECT_NE(w.tbtnRcve->toolTip(), QString::fromUtf8(text::kHintRcve.source))
          << "the catalogue was not loaded";
    }
    // Qt's own buttons speak the same language.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel") == "Cancel",
              language.language == QLocale::English);

    // With ldir1 on the missing folder, N1Click(1) must raise exactly one box: the translated
    // error word, a colon and a space, then the folder message with the path filled into its %1.
    w.N1Click(1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(QString::fromStdString(boxes[0]),
              expected(text::kError) + ": " +
                  expected(text::kFolderMissing).arg(QString::fromStdString(missing.string())));

    w.show();
    w.ShellTreeView1->setFocus();
    // F1 goes to the focused tree view, and the help viewer it opens must carry the language code
    // and a page ending in that code's folder and folders.html.
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(w.ShellTreeView1, &f1);
    auto* viewer = w.findChild<HelpViewer*>("HelpViewer");
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->Language, QString::fromLatin1(language.code));
    EXPECT_TRUE(viewer->Browser->source().path().endsWith(
        QStringLiteral("/%1/folders.html").arg(QString::fromLatin1(language.code))))
        << viewer->Browser->source().toString().toStdString();
    window.reset();
  }
}

TEST_F(LanguageTest, TheStatusDialogOfATransferSpeaksTheLanguage) {
  const fs::path pc = dir / "pc";
  const fs::path calcSide = dir / "calculator";
  fs::create_directories(pc);
  fs::create_directories(calcSide);
  SaveStringToFile("notes", (calcSide / "NOTES.TXT").string());
  for (const WindowLanguage& entry : WindowLanguages()) {
    SCOPED_TRACE(entry.code);
    const WindowLanguage& language = Start(entry.code);
    const Catalogue expected(language.code);
    Settings()->setValue("dir", QString::fromStdString(pc.string()));
    std::vector<QString> captions;
    // Every caption the status dialog takes is collected; the transfer must set exactly one, the
    // receiving text with the file's name in its %1.
    auto watch = QObject::connect(&status, &QWidget::windowTitleChanged,
                                  [&](const QString& caption) { captions.push_back(caption); });
    LastReceiveTick.store(0);  // the last language's transfer is not this window's
    sim::Timing timing;
    timing.startWaitMs = 20000;
    timing.packetTimeoutMs = 1000;
    calc = std::make_unique<sim::VirtualCalculator>(sim::LinkOptions::Usb(dir.path().string()),
                                                    timing);
    TFVelaDir& w = Make();
    w.show();
    ASSERT_TRUE(
        WaitUntil([&] { return w.DisplayState() == dsReady && w.Server().Kermit(); }, 5000));
    EXPECT_EQ(w.StatusText->text(), expected(text::kDeviceConnectedOn).arg("RIRAR7+"));
    calc->Start({sim::Action::SendFiles({(calcSide / "NOTES.TXT").string()})});
    ASSERT_TRUE(WaitUntil([&] { return calc->WaitFor(0); }, 30000));
    EXPECT_TRUE(calc->result().success) << calc->result().summary;
    EXPECT_EQ(captions, std::vector<QString>{expected(kermit::kReceiving).arg("NOTES.TXT")});
    QObject::disconnect(watch);
    window.reset();
    calc.reset();
  }
}

TEST_F(LanguageTest, ALanguageTheWindowDoesNotSpeakFallsBackToEnglish) {
  // Japanese has no catalogue and maps to English, German has one, and an unknown code gives no
  // language at all.
  EXPECT_STREQ(LanguageFor(QLocale::Japanese).code, "en");
  EXPECT_STREQ(LanguageFor(QLocale::German).code, "de");
  EXPECT_EQ(LanguageWithCode("xx"), nullptr);
  // A stored choice the window does not know leaves the system's language.
  Settings()->setValue("Language", "xx");
  // The addresses are compared, so both calls must hand back the same table entry.
  EXPECT_EQ(&LanguageToUse(), &LanguageFor(QLocale::system().language()));

  InstallTranslations(LanguageFor(QLocale::Japanese));
  TFVelaDir& w = Make();
  EXPECT_EQ(w.mnuFile->title(), "&File");
  EXPECT_EQ(Tr(text::kReceiveInstructions), text::kReceiveInstructions.source);
}

TEST_F(LanguageTest, TheLanguageMenuKeepsTheChoiceForTheNextStart) {
  TFVelaDir& w = Make();
  auto* system = w.mnuLanguage->findChild<QAction*>("mnuLanguage_system");
  auto* french = w.mnuLanguage->findChild<QAction*>("mnuLanguage_fr");
  ASSERT_NE(system, nullptr);
  ASSERT_NE(french, nullptr);
  EXPECT_TRUE(system->isChecked()) << "nothing stored: the system's language";
  EXPECT_EQ(french->text(), QString::fromUtf8("Français"));

  // Choosing French stores its code and checks it, but the status line, still in the running
  // language, only says it applies at the next start, when LanguageToUse returns fr.
  french->trigger();
  EXPECT_EQ(Settings()->value("Language").toString(), "fr");
  EXPECT_TRUE(french->isChecked());
  EXPECT_EQ(w.StatusText->text().toStdString(), Tr(text::kLanguageAtNextStart));
  EXPECT_STREQ(LanguageToUse().code, "fr");

  // The system entry stores an empty string rather than removing the key.
  system->trigger();
  EXPECT_EQ(Settings()->value("Language").toString(), "");
}

}  // namespace
}  // namespace tessel::testing
