#pragma once
// The log window: every status text the status dialogs show, and what
// happened to the connection, each file, each screen and each failure; one
// line each with its time. Created at start, hidden until the user unlocks
// it; closing only hides it.
//
// Threads: the UI thread only.

#include <QDialog>
#include <string>

#include "ui/window_pos_save.h"

class QAction;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace tessel {

class TFLogForm : public QDialog {
 public:
  explicit TFLogForm(QWidget* parent = nullptr);

  // "14:02:07  text" on one line; an empty text adds an empty line.
  void AddLine(const std::string& text);
  // Shows it (restored to its normal size) with the keyboard focus.
  void ShowLog();
  void reject() override;  // Esc closes like OK
  // The close at the program's end: saves the layout (visible or not), hides.
  void CloseForm();

  QPlainTextEdit* Memo1;
  QPushButton* btnClear;
  QPushButton* btnOK;
  QMenu* PopupMenu1;
  QAction* Undo1;
  QAction* Cut1;
  QAction* Copy1;
  QAction* Paste1;
  QAction* Delete1;
  QAction* SelectAll1;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  TWindowPosSave WindowPosSave1;
};

}  // namespace tessel
