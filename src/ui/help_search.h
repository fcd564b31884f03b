#pragma once
// Finding words in the help pages of one language (English pages where the
// language has none, as the viewer shows them). A page matches when it holds
// every word; letter case and accents do not count ("ecran" finds "écran").
//
// Threads: the UI thread only.

#include <QString>
#include <QStringList>
#include <vector>

namespace tessel {

struct HelpHit {
  QString page;   // file name, as HelpViewer::ShowPage takes it
  QString title;  // the page's title, or its file name when it has none
};

// The text with its case and accents folded away, one character for each.
QString FoldForSearch(const QString& text);

// The words of a search as typed, folded.
QStringList SearchWords(const QString& typed);

// Where in text the first hit of the words lies: the words as one phrase
// when they occur so, else the earliest of them. -1 when none occurs. The
// length of the hit goes to length.
qsizetype FirstHit(const QString& text, const QStringList& words, qsizetype* length);

class HelpIndex {
 public:
  // Reads the pages again only when root or language differ from the last load.
  void Load(const QString& root, const QString& language);
  // Pages holding all the words, the most hits first; none for no words.
  std::vector<HelpHit> Find(const QString& typed) const;

 private:
  struct Page {
    HelpHit hit;
    QString folded;  // the page's text, folded
  };
  QString root_, language_;
  bool loaded_ = false;
  std::vector<Page> pages_;
};

}  // namespace tessel
