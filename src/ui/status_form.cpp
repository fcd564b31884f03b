/*
 * Builds the status dialog at fixed sizes and drives it for the transfers: Start resets and shows
 * it, UpdateProgress logs and shows the text and sets the bar by kind, and Cancel or kind 3 hides
 * it. The setVisible override passes the widget's actual visibility to SetVisible on every show or
 * hide and, on a change from hidden to shown, centres the dialog over the window given to
 * SetMainWindow.
 */
#include "ui/status_form.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

#include "link/link_helpers.h"
#include "ui/help_files.h"
#include "ui/log_form.h"
#include "ui/message_box.h"
#include "ui/translated.h"
#include "ui/ui_texts.h"

namespace tessel {
namespace {

// Shared by every status dialog; the QPointer reads as null once that window is deleted.
QPointer<QWidget>& MainWindow() {
  static QPointer<QWidget> window;
  return window;
}

}  // namespace

TFCmStatus::TFCmStatus(QWidget* parent) : QDialog(parent) {
  setObjectName("TFCmStatus");
  setProperty("helpContext", kStatusPopup);
  setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setModal(false);
  setFixedSize(204, 106);
  move(370, 304);

  Label1 = new QLabel("Default stuff", this);
  Label1->setObjectName("Label1");
  Label1->setGeometry(24, 8, 161, 57);
  Label1->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  Label1->setWordWrap(true);

  ProgressBar2 = new QProgressBar(this);
  ProgressBar2->setObjectName("ProgressBar2");
  ProgressBar2->setGeometry(24, 64, 161, 11);
  ProgressBar2->setMinimum(0);
  ProgressBar2->setTextVisible(false);
  ProgressBar2->setAccessibleName(Translated(text::kProgressName));

  BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                            Translated(text::kStatusCancel), this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setGeometry(56, 80, 97, 25);
  BitBtn1->setAutoDefault(false);
  connect(BitBtn1, &QPushButton::clicked, this, [this] { Cancel(); });
}

void TFCmStatus::SetMainWindow(QWidget* mainWindow) {
  MainWindow() = mainWindow;
}

void TFCmStatus::setVisible(bool visible) {
  const bool showing = visible && !isVisible();
  QDialog::setVisible(visible);
  SetVisible(isVisible());
  if (showing)
    FormShow();  // the frame is known once shown, so the centring counts it
}

void TFCmStatus::Start(const std::string& caption, bool showCancel) {
  setWindowTitle(QString::fromStdString(caption));
  Label1->clear();
  // A maximum of 1 with value 0 shows an empty bar, not the busy one a zero range gives.
  ProgressBar2->setMaximum(1);
  ProgressBar2->setValue(0);
  BitBtn1->setVisible(showCancel);
  BitBtn1->setEnabled(true);
  show();
  raise();
  // Lets the dialog paint before the caller's work goes on.
  QCoreApplication::processEvents();
}

void TFCmStatus::UpdateProgress(const std::string& text, int kind, int position, int max, int) {
  // Once hidden, by Cancel or the close box, further updates are dropped.
  if (!Visible())
    return;
  // Progress would bury the log: each file leaves its own line when it ends.
  if (log_ && kind != kProgress)
    log_->AddLine(text);
  Label1->setText(QString::fromStdString(DisplayText(text)));
  switch (kind) {
    case 2:
      if (max == kUnknownTotal) {
        ProgressBar2->setRange(0, 0);  // busy: how much is still to come is not known
      } else {
        // Any other maximum below 1 would also turn the bar busy.
        ProgressBar2->setMaximum(std::max(max, 1));
        // With max 100, position 150 shows 100 and -5 shows 0.
        ProgressBar2->setValue(std::clamp(position, 0, std::max(max, 1)));
      }
      QCoreApplication::processEvents();
      break;
    case 3:
      hide();
      break;
    default:
      QCoreApplication::processEvents();
  }
}

void TFCmStatus::Cancel() {
  hide();
}

void TFCmStatus::FormShow() {
  QWidget* main = MainWindow();
  if (!main)
    return;
  const QRect outer = main->frameGeometry();
  const QSize own = frameGeometry().size();
  // Over a frame at (100, 50) of 800 by 600, a 220 by 140 dialog goes to (390, 280).
  move((outer.width() - own.width()) / 2 + outer.x(),
       (outer.height() - own.height()) / 2 + outer.y());
}

}  // namespace tessel
