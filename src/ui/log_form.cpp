/*
 * Builds the log window: an unwrapped text area with its own context menu, a Clear and an OK
 * button. AddLine stamps each text with the time of day. ShowLog brings the window forward. OK,
 * Esc and the title bar all go through close(), so closeEvent saves the layout each time.
 * CloseForm saves the layout and hides the window at the program's end. The layout is kept under
 * the subkey "LogForm".
 */
#include "ui/log_form.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>

#include "protocols/status_dialog.h"
#include "ui/help_files.h"
#include "ui/message_box.h"
#include "ui/translated.h"
#include "ui/ui_texts.h"

namespace tessel {
namespace {

// The object name lets the item be found by name; an empty key sequence leaves it without a
// shortcut.
QAction* MenuItem(QMenu* menu, const char* name, Text caption, QKeySequence keys, bool enabled) {
  QAction* action = menu->addAction(Translated(caption));
  action->setObjectName(name);
  action->setShortcut(keys);
  action->setEnabled(enabled);
  return action;
}

}  // namespace

TFLogForm::TFLogForm(QWidget* parent) : QDialog(parent), WindowPosSave1(this) {
  setObjectName("TFLogForm");
  setProperty("helpContext", kLogPopup);
  setWindowTitle(Translated(text::kLogCaption));
  setWindowFlags(Qt::Window);
  setModal(false);
  // Only the first-run place: RestoreLayout at the constructor's end replaces it with the saved
  // one.
  setGeometry(557, 194, 325, 424);

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Replaces the editor's own menu; the lambda maps the click point to screen coordinates for
  // popup().
  Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
  Memo1->setAccessibleName(Translated(text::kLogEntriesName));
  Memo1->setTabChangesFocus(true);

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName("PopupMenu1");
  Undo1 = MenuItem(PopupMenu1, "Undo1", text::kUndo, {}, false);
  PopupMenu1->addSeparator();
  Cut1 = MenuItem(PopupMenu1, "Cut1", text::kCut, QKeySequence("Ctrl+X"), false);
  Copy1 = MenuItem(PopupMenu1, "Copy1", text::kCopy, QKeySequence("Ctrl+C"), true);
  Paste1 = MenuItem(PopupMenu1, "Paste1", text::kPaste, QKeySequence("Ctrl+V"), false);
  Delete1 = MenuItem(PopupMenu1, "Delete1", text::kDelete, {}, false);
  PopupMenu1->addSeparator();
  SelectAll1 = MenuItem(PopupMenu1, "SelectAll1", text::kSelectAll, QKeySequence("Ctrl+A"), true);
  // Only Copy and Select All get a handler here.
  connect(Copy1, &QAction::triggered, Memo1, &QPlainTextEdit::copy);
  connect(SelectAll1, &QAction::triggered, Memo1, &QPlainTextEdit::selectAll);
  connect(Memo1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PopupMenu1->popup(Memo1->mapToGlobal(at)); });

  btnClear = new QPushButton(Translated(text::kClearLog), this);
  btnClear->setObjectName("btnClear");
  btnOK = new QPushButton(Translated(text::kOk), this);
  btnOK->setObjectName("btnOK");
  // Neither button turns into the default when focused, so Enter does not press it.
  btnOK->setAutoDefault(false);
  btnClear->setAutoDefault(false);
  connect(btnClear, &QPushButton::clicked, Memo1, &QPlainTextEdit::clear);
  connect(btnOK, &QPushButton::clicked, this, &QWidget::close);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnClear);
  buttons->addWidget(btnOK);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Memo1);
  layout->addLayout(buttons);

  WindowPosSave1.SubKey = "LogForm";
  WindowPosSave1.RestoreVisibility = true;
  WindowPosSave1.RestoreLayout(true, true);
}

void TFLogForm::AddLine(const std::string& text) {
  if (text.empty()) {
    // An empty line with no time stamp sets one transfer apart from the next.
    Memo1->appendPlainText({});  // the end of a transfer
    return;
  }
  Memo1->appendPlainText(QTime::currentTime().toString("HH:mm:ss") + "  " +
                         QString::fromStdString(OneLine(text)));
}

void TFLogForm::ShowLog() {
  show();
  // show() alone leaves a minimized or maximized window as it is.
  if (isVisible() && (isMinimized() || isMaximized()))
    showNormal();
  raise();
  activateWindow();
  Memo1->setFocus();
}

// QDialog's own reject() hides without a close event; going through close() runs closeEvent and
// saves the layout.
void TFLogForm::reject() {
  close();
}

void TFLogForm::CloseForm() {
  // Saved before hide(), so the layout is recorded while the window still shows.
  WindowPosSave1.SaveLayout();
  hide();
}

void TFLogForm::closeEvent(QCloseEvent* event) {
  // Saved while still shown: a log open at the program's close comes back.
  WindowPosSave1.SaveLayout();
  event->accept();
}

}  // namespace tessel
