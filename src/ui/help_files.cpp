/*
 * Finds the help folder, works out the user's help language, and turns page names into files,
 * always trying the chosen language before English. FindHelpRoot accepts a folder only if
 * HoldsHelp finds the English contents page in it. HelpPageFile is the lookup that the viewer and
 * the search index both use, so a page missing in one language comes from English in both.
 * TopicPage and ReadPopupTexts turn context numbers into a page name or a popup text.
 */
#include "ui/help_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTextStream>
#include <QVariant>

#include "support/files.h"
#include "ui/window_language.h"

namespace tessel {
namespace {

// An empty root is rejected before any file is checked; otherwise the root counts only if
// "en/index.html" below it is a regular file.
bool HoldsHelp(const QString& root) {
  return !root.isEmpty() &&
         QFileInfo(QDir(root).filePath(QString(kFallbackLanguage) + "/" + kContentsPage)).isFile();
}

// Drops the anchor: "window.html#status" gives "window.html", and a name without '#' is returned
// whole.
QString PageFileName(const QString& page) {
  return page.section(QLatin1Char('#'), 0, 0);
}

}  // namespace

// Tried in the order listed, and the first that holds help wins. An unset TESSEL_HELP_DIR adds an
// empty string, which HoldsHelp rejects.
QString FindHelpRoot() {
  QStringList candidates;
  candidates << qEnvironmentVariable("TESSEL_HELP_DIR");
  const QString exe = QString::fromStdString(ExeDir());
  candidates << QDir(exe).filePath("help")
             << QDir(exe).filePath(QStringLiteral(TESSEL_DATA_FROM_PROGRAM "/help"));
#ifdef TESSEL_HELP_SOURCE_DIR
  candidates << QStringLiteral(TESSEL_HELP_SOURCE_DIR);
#endif
  for (const QString& root : candidates)
    if (HoldsHelp(root))
      return QDir::cleanPath(root);
  return {};
}

// The match ignores case and runs through WindowLanguages in order; a name that matches none gives
// "en".
QString HelpLanguageForFile(const QString& helpFileName) {
  for (const WindowLanguage& known : WindowLanguages())
    if (helpFileName.compare(QLatin1String(known.helpFile), Qt::CaseInsensitive) == 0)
      return known.code;
  return kFallbackLanguage;
}

// The property is read only when an application object exists; otherwise, or when the property is
// empty, the system locale's language decides.
QString UserHelpLanguage() {
  if (QCoreApplication::instance()) {
    const QString file = qApp->property("helpFile").toString();
    if (!file.isEmpty())
      return HelpLanguageForFile(file);
  }
  return LanguageFor(QLocale::system().language()).code;
}

// Only a plain file name inside a language folder is accepted, so names holding '/' or starting
// with '.' give empty. For example, ("de", "window.html#status") gives root/de/window.html if that
// file exists, else root/en/window.html. An empty language is skipped, and when the language is
// already "en" the same file is simply checked twice.
QString HelpPageFile(const QString& root, const QString& language, const QString& page) {
  if (root.isEmpty())
    return {};
  const QString name = PageFileName(page);
  if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.startsWith(QLatin1Char('.')))
    return {};
  for (const QString& lang : {language, QString(kFallbackLanguage)}) {
    const QString file = QDir(root).filePath(lang + "/" + name);
    if (!lang.isEmpty() && QFileInfo(file).isFile())
      return file;
  }
  return {};
}

// A linear search of kHelpTopics; for example, 125002 gives "window.html#status", and a number not
// in the table gives empty.
QString TopicPage(int context) {
  for (const HelpTopic& topic : kHelpTopics)
    if (topic.context == context)
      return topic.page;
  return {};
}

std::map<int, QString> ReadPopupTexts(const QString& fileName) {
  std::map<int, QString> texts;
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    return texts;
  QTextStream in(&file);
  int number = 0;
  QStringList lines;
  auto flush = [&] {
    if (number != 0)
      texts[number] = lines.join(QLatin1Char('\n')).trimmed();
    lines.clear();
  };
  while (!in.atEnd()) {
    const QString line = in.readLine();
    if (line.startsWith(QLatin1String(".topic "))) {
      flush();
      bool ok = false;
      // mid(7) skips the seven characters of ".topic ".
      number = line.mid(7).trimmed().toInt(&ok);
      if (!ok)
        number = 0;
    } else if (number != 0) {
      lines << line;
    }
  }
  // The last topic has no ".topic" line after it, so its text is stored here.
  flush();
  return texts;
}

}  // namespace tessel
