#pragma once
// Help: the HTML pages per language in a viewer window of their own, F1
// context help (a "helpContext" property on widgets and actions) and the
// popup texts, shown as tool tips.
//
// Threads: the UI thread only.

#include <QPoint>
#include <QString>
#include <QWidget>
#include <optional>

#include "ui/help_search.h"

class QLineEdit;
class QListWidget;
class QTextBrowser;
class QUrl;

namespace tessel {

class TFVelaDir;

class HelpViewer : public QWidget {
 public:
  // A window of its own, closed and freed with owner.
  explicit HelpViewer(QWidget* owner);

  void ShowContents();
  void ShowTroubleShooting();
  void ShowHelpTopic(int context);
  // A topic, a popup text at the point, or the focused control's hint.
  void ShowContextHelp(const QPoint& at, int context);
  // page: a file name of the help folder, optionally with "#anchor".
  void ShowPage(const QString& page);
  // F1 while widget has the keyboard: true when a request was served.
  bool HelpRequested(QWidget* widget);

  // The page shown ("folders.html"), the last popup text shown.
  QString CurrentPage() const;
  QString LastPopup() const { return lastPopup_; }

  QString Root;      // the help folder; FindHelpRoot() at creation
  QString Language;  // "en", "de", ...; UserHelpLanguage() at creation
  QTextBrowser* Browser;
  // Typing here lists the pages of Language holding the words; opening one
  // marks the first hit. The list is hidden while the field is empty.
  QLineEdit* SearchField;
  QListWidget* SearchResults;

 private:
  void Search(const QString& typed);
  void OpenSearchHit(const QString& page);
  void MarkFirstHit();
  void LinkClicked(const QUrl& link);
  void ShowPopup(const QPoint& at, const QString& text);

  QWidget* owner_;
  QString lastPopup_;
  HelpIndex index_;
};

// The context number of the object or its nearest parent that has one.
std::optional<int> HelpContextOf(const QObject* object);

// Marks the hints of the controls that have help, once; over object and all it owns.
void MarkHelpHints(QObject* object);

// Wires the commands into the window; run once by its constructor. The
// viewer is the window's child named "HelpViewer".
void InstallHelp(TFVelaDir& window);

}  // namespace tessel
