/*
 * A fixed-size modal dialog that shows read-only calculator instructions with OK and Cancel.
 * ShowInstructions fills the text for the mode, resets the buttons and runs exec. Each time the
 * dialog is shown, showEvent centres it over the window given by SetMainWindow, if one was given.
 */
#include "ui/download_form.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>

#include "controller/calculator_instructions.h"
#include "ui/help_files.h"
#include "ui/message_box.h"
#include "ui/transfer_texts.h"
#include "ui/translated.h"
#include "ui/ui_texts.h"

namespace tessel {

TFDownLd::TFDownLd(QWidget* parent) : QDialog(parent) {
  setObjectName("TFDownLd");
  setProperty("helpContext", kInstructionsPopup);
  setWindowTitle(Translated(text::kInstructionsCaption));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  // Every child is placed with absolute geometry, so this size must stay in step with those
  // numbers.
  setFixedSize(260, 193);

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  Memo1->setGeometry(8, 0, 249, 154);
  Memo1->setReadOnly(true);
  Memo1->setFrameShape(QFrame::NoFrame);
  Memo1->setFocusPolicy(Qt::NoFocus);
  // The text takes the dialog's button face colour on both the widget and its viewport, so it
  // reads as a label rather than an edit box.
  Memo1->setBackgroundRole(QPalette::Button);
  Memo1->viewport()->setBackgroundRole(QPalette::Button);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setAccessibleName(Translated(text::kInstructionsCaption));

  btnOK = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), Translated(text::kOk),
                          this);
  btnOK->setObjectName("btnOK");
  btnOK->setGeometry(16, 162, 89, 25);
  btnOK->setDefault(true);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

  btnCancel = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                              Translated(text::kCancel), this);
  btnCancel->setObjectName("btnCancel");
  btnCancel->setGeometry(144, 162, 89, 25);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

  // Remembers OK's constructor position so that each ShowInstructions call puts it back there.
  okLeft_ = btnOK->x();
}

bool TFDownLd::ShowInstructions(int mode) {
  // Only mode 3 selects the ROM text; every other mode shows the receive instructions.
  const Text instructions = mode == 3 ? text::kRomInstructions : text::kReceiveInstructions;
  Memo1->setPlainText(QString::fromStdString(DisplayText(Tr(instructions))));
  btnCancel->show();
  btnOK->move(okLeft_, btnOK->y());
  btnOK->show();
  btnOK->setFocus();
  // Only OK calls accept; Cancel, Esc and the close box all reject and give false.
  return exec() == QDialog::Accepted;
}

void TFDownLd::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Runs after the base handler, once the frame geometry is known.
  FormShow();
}

void TFDownLd::FormShow() {
  // Without a main window, Qt's own placement stands.
  if (!mainWindow_)
    return;
  const QRect outer = mainWindow_->frameGeometry();
  const QSize own = frameGeometry().size();
  // Integer halves of the difference: for a 600x400 frame at (100, 50) and a 270x220 dialog, the
  // dialog goes to (265, 140).
  move(outer.x() + (outer.width() - own.width()) / 2,
       outer.y() + (outer.height() - own.height()) / 2);
}

}  // namespace tessel
