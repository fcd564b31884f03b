/*
 * Folds text so that case and accents don't matter, splits a search into words, and scores help
 * pages by those words. Folding keeps exactly one character for each input character, so an offset
 * found in folded text is also an offset in the original; the viewer relies on this to mark hits.
 * HelpIndex::Load folds each page's text once and caches it for one root and language, and Find
 * only counts words in those cached texts.
 */
#include "ui/help_search.h"

#include <QDir>
#include <QFile>
#include <QTextDocument>
#include <algorithm>

#include "ui/help_files.h"

namespace tessel {

// ASCII and surrogate halves are only lowercased, since a lone surrogate cannot be decomposed. Any
// other character is replaced by the first character of its compatibility decomposition: "É"
// becomes "e", and the ligature "ﬁ" becomes just "f", so the length never changes.
QString FoldForSearch(const QString& text) {
  QString folded(text.size(), QChar());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c.unicode() < 0x80 || c.isSurrogate()) {
      folded[i] = c.toLower();
      continue;
    }
    // The first character of the decomposition is the letter without its marks.
    const QString plain = QString(c).normalized(QString::NormalizationForm_KD);
    folded[i] = (plain.isEmpty() ? c : plain[0]).toLower();
  }
  return folded;
}

// For example, "  Écran  noir " gives ["ecran", "noir"]. A combining mark typed after its letter
// survives folding as itself and is removed here; this changes the length, but only of the search
// words, never of the page text.
QStringList SearchWords(const QString& typed) {
  // Marks typed apart from their letter fold away too.
  QString folded = FoldForSearch(typed);
  folded.removeIf([](QChar c) { return c.isMark(); });
  return folded.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Both text and words must be folded alike. The whole phrase is tried first ("ecran noir" as one
// run); otherwise the earliest single word wins, and on equal offsets the word listed first is
// kept because the comparison is strict.
qsizetype FirstHit(const QString& text, const QStringList& words, qsizetype* length) {
  *length = 0;
  if (words.isEmpty())
    return -1;
  const QString phrase = words.join(QLatin1Char(' '));
  if (const qsizetype at = text.indexOf(phrase); at >= 0) {
    *length = phrase.size();
    return at;
  }
  qsizetype first = -1;
  for (const QString& word : words) {
    const qsizetype at = text.indexOf(word);
    if (at >= 0 && (first < 0 || at < first)) {
      first = at;
      *length = word.size();
    }
  }
  return first;
}

// loaded_ lets even a first call with an empty root be cached. Names come from both the language
// folder and "en", are deduplicated and sorted, and each is opened through HelpPageFile, so the
// language's copy wins over English. A page without a title is listed under its file name.
void HelpIndex::Load(const QString& root, const QString& language) {
  if (loaded_ && root == root_ && language == language_)
    return;
  root_ = root;
  language_ = language;
  loaded_ = true;
  pages_.clear();
  if (root.isEmpty())
    return;
  QStringList names;
  for (const QString& folder : {language, QString(kFallbackLanguage)})
    if (!folder.isEmpty())
      names += QDir(root + "/" + folder).entryList({"*.html"}, QDir::Files, QDir::Name);
  names.removeDuplicates();
  names.sort();
  for (const QString& name : names) {
    QFile file(HelpPageFile(root, language, name));
    if (!file.open(QIODevice::ReadOnly))
      continue;
    QTextDocument document;
    document.setHtml(QString::fromUtf8(file.readAll()));
    QString title = document.metaInformation(QTextDocument::DocumentTitle).trimmed();
    pages_.push_back({{name, title.isEmpty() ? name : title}, FoldForSearch(document.toRawText())});
  }
}

// A page needs every word: a single word with no occurrence resets hits to 0 and drops the page.
// Counts are substring occurrences, so "port" also counts inside "export". For words "ecran" and
// "noir", a page with 3 and 1 scores 4, while a page with 5 and 0 is left out. stable_sort keeps
// equal scores in the index's alphabetical order.
std::vector<HelpHit> HelpIndex::Find(const QString& typed) const {
  const QStringList words = SearchWords(typed);
  if (words.isEmpty())
    return {};
  std::vector<std::pair<qsizetype, const Page*>> found;
  for (const Page& page : pages_) {
    qsizetype hits = 0;
    for (const QString& word : words) {
      const qsizetype count = page.folded.count(word);
      if (count == 0) {
        hits = 0;
        break;
      }
      hits += count;
    }
    if (hits > 0)
      found.emplace_back(hits, &page);
  }
  std::stable_sort(found.begin(), found.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<HelpHit> hits;
  for (const auto& [count, page] : found) hits.push_back(page->hit);
  return hits;
}

}  // namespace tessel
