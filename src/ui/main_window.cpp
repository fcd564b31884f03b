#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTreeView>

#include "ui/about_form.h"
#include "ui/desktop_notice.h"
#include "ui/find_folder_animation.h"
#include "ui/folder_commands.h"
#include "ui/help_viewer.h"
#include "ui/log_form.h"
#include "ui/message_box.h"
#include "ui/qt_ui_bridge.h"
#include "ui/settings_store.h"
#include "ui/status_form.h"
#include "ui/translated.h"
#include "ui/ui_texts.h"
#include "ui/window_transfers.h"

namespace tessel {

namespace {

void Dismiss(QWidget* modal) {
  if (auto* dialog = qobject_cast<QDialog*>(modal))
    dialog->reject();
  else
    modal->close();
}

// Dismisses every modal window that shows while it is installed on the application.
class ModalDismisser : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(watched);
      // After the show: a modal loop started with it sees the dismissal.
      if (widget->isWindow() && widget->isModal())
        QTimer::singleShot(0, widget, [widget] {
          if (widget->isVisible())
            Dismiss(widget);
        });
    }
    return false;
  }
};

}  // namespace

TFVelaDir::Reentry::~Reentry() {
  if (--window_.reentry_ == 0 && window_.closePending_)
    QTimer::singleShot(0, &window_, [w = &window_] { w->close(); });
}

TFVelaDir::TFVelaDir(TFCmStatus& statusDialog, TFLogForm& logForm, TFAboutForm& aboutForm,
                     const QStringList& arguments)
    : statusDialog_(statusDialog),
      logForm_(logForm),
      aboutForm_(aboutForm),
      romDialog_(std::make_unique<TFCmStatus>()),
      WindowPosSave1(this) {
  setObjectName("TFVelaDir");
  setWindowTitle(Translated(text::kMainCaption));
  setGeometry(436, 176, 540, 417);
  setMinimumSize(350, 375);
  // The controller's own status dialog, for the OS image download; named
  // apart from the application's "TFCmStatus" by a suffix, so a search for
  // names starting with "TFCmStatus" finds both.
  romDialog_->setObjectName("TFCmStatusRom");
  romDialog_->SetLog(&logForm_);

  BuildActions();
  BuildToolBar();
  BuildMenus();
  BuildPanel();

  btnLog->hide();
  btnLogPlace_->setVisible(false);
  ComboBox1->addItems({UsbDeviceName, "COM1", "COM2"});
  ComboBox1->setCurrentIndex(0);
  CaptureRequested.store(false);
  startupPending_ = true;
  connectionName_ = UsbDeviceName;
  ReadCommandLine(arguments);
  ShowConnectionInList();
  mnuLogShow->setVisible(false);
  logKeyState_ = 0;
  currentPath_.clear();
  SettingsKey = RegistryKey;

  server_ = std::make_unique<TXModemServer>(statusDialog_, *romDialog_);
  watch_ = std::make_unique<ConnectionWatch>(*server_);
  server_->SetKermitHandler([this](TKermit& sender) { KermitActivity(sender); });
  server_->SetCaptureHandler([this] { RequestCapture(); });
  server_->OnStatus = [this](TXModemServer&, const std::string& line, int, int, int, int) {
    ShowStatusText(line);
  };
  server_->FrontEnd.SetBusy = [this](bool busy) { SetBusy(busy); };
  notices_ = new DesktopNotice(this);
  server_->SetNoteHandler([this](const TransferNote& note) {
    LogLine(NoteText(note));
    NoticeArrival(note);
  });

  lblPrompt->setText(QString::fromStdString(DisplayText(Tr(text::kDisconnectedPrompt))));
  // Only as tall as its text: the animation below repaints no text.
  lblPrompt->resize(lblPrompt->width(), lblPrompt->heightForWidth(lblPrompt->width()));
  Animate2->hide();
  Animate2->Stop();
  displayState_ = -1;
  SetDisplayState(dsNoDevice);

  WindowPosSave1.SubKey = "VelaDir";
  WindowPosSave1.RestoreLayout(true, true);
  LoadSettings();
  InstallWindowTransfers(*this);
  InstallFolderCommands(*this);
  InstallHelp(*this);
  EnsureCaptureWindow();

  // Children of the window, so they are found by name like its controls.
  Timer2.setParent(this);
  Timer2.setObjectName("Timer2");
  tmrAbout.setParent(this);
  tmrAbout.setObjectName("tmrAbout");
  Timer2.setInterval(300);
  connect(&Timer2, &QTimer::timeout, this, [this] { Timer2Timer(); });
  Timer2.start();
  tmrAbout.setInterval(100);
  connect(&tmrAbout, &QTimer::timeout, this, [this] { tmrAboutTimer(); });
  closeRetry_.setSingleShot(true);
  closeRetry_.setInterval(50);
  connect(&closeRetry_, &QTimer::timeout, this, [this] { close(); });
  FormResize();
}

TFVelaDir::~TFVelaDir() {
  Timer2.stop();
  tmrAbout.stop();
  // Stops the Kermit server and closes the link before the dialogs go.
  server_.reset();
}

void TFVelaDir::SetCommand(QAction* action, std::function<void()> handler) {
  action->setProperty("wired", true);
  connect(action, &QAction::triggered, this, [this, handler = std::move(handler)] {
    Reentry scope(*this);
    Guarded(this, handler);
  });
  ApplyDisplayState();
}

void TFVelaDir::SetTransferCommand(QAction* action, std::function<void()> handler) {
  action->setProperty("wired", true);
  connect(action, &QAction::triggered, this, [this, handler = std::move(handler)] {
    // A second click while the first still runs (its dialogs serve events).
    if (pcCommand_ || closed_)
      return;
    Reentry scope(*this);
    PcCommandScope command(*this);
    SetDisplayState(dsBusy);
    Guarded(this, handler);
  });
  ApplyDisplayState();
}

void TFVelaDir::SetEnabledIfWired(QAction* action, bool enabled) {
  action->setEnabled(enabled && action->property("wired").toBool());
}

void TFVelaDir::SetBusy(bool busy) {
  if (busy == busy_)
    return;
  busy_ = busy;
  if (busy)
    AddRecentFolder(false);
}

void TFVelaDir::ShowStatusText(const std::string& line) {
  const QString shown = QString::fromStdString(DisplayText(line));
  // The poll clears the line at every try while no calculator is there: a
  // text that is already shown costs no repaint.
  if (shown == StatusText->text())
    return;
  StatusText->setText(shown);
  QCoreApplication::processEvents();
}

void TFVelaDir::LogLine(const std::string& line) {
  logForm_.AddLine(line);
}

bool TFVelaDir::UserElsewhere() const {
  const QWidget* active = QApplication::activeWindow();
  // A transfer's status dialog may come up in front by itself.
  if (!active || active == &statusDialog_ || active == romDialog_.get())
    return true;
  return active != this && !isAncestorOf(active) && active != &logForm_ && active != &aboutForm_;
}

// Only for a transfer the user did not see begin and has not come back to.
void TFVelaDir::NoticeArrival(const TransferNote& note) {
  if (note.kind != TransferNote::Kind::Received || !mnuNotify->isChecked() || !elsewhereAtStart_ ||
      !UserElsewhere())
    return;
  const QFileInfo file(QString::fromStdString(note.path));
  notices_->Show(Translated(text::kNoticeFileReceived).arg(file.fileName()),
                 Translated(text::kNoticeSavedIn).arg(QDir::toNativeSeparators(file.path())));
}

void TFVelaDir::SetDisplayState(int state) {
  if (state == displayState_)
    return;
  displayState_ = state;
  if (state == dsNoDevice)
    ShowStatusText({});
  ApplyDisplayState();
}

void TFVelaDir::ApplyDisplayState() {
  const bool connected = displayState_ != dsNoDevice;
  const bool busy = displayState_ == dsBusy;
  const bool ready = displayState_ == dsReady;
  Splitter1->setVisible(busy || ready);
  ShellTreeView1->setEnabled(ready);
  ShellListView1->setEnabled(ready);
  Splitter1->setEnabled(busy || ready);
  lblPrompt->setVisible(!connected);
  ComboBox1->setEnabled(!busy);
  Animate2->setVisible(!connected);
  if (connected)
    Animate2->Stop();
  else
    Animate2->Play();
  for (QAction* action :
       {mnuCaptureScreen, tbtnScrnCapture, mnuNewFolder, mnuDelete, mnuRename, tbtnNewFolder})
    SetEnabledIfWired(action, ready);
  const bool usb = IsUsbConnection(connectionName_);
  for (QAction* action : {tbtnRcve, mnuRcveByWire, DownloadCalculatorROM1})
    SetEnabledIfWired(action, ready && usb);
  for (QAction* action : {mnuContentsHelp, mnuCommHelp, mnuTroubleHelp})
    SetEnabledIfWired(action, true);
  RefreshRecentFolders(ready);
}

void TFVelaDir::EnsureCaptureWindow() {
  if (MakeCaptureWindow && !CaptureWindow.ShowCapture)
    MakeCaptureWindow();
}

void TFVelaDir::KermitActivity(TKermit& sender) {
  if (sender.Busy() && !kermitBusy_)
    elsewhereAtStart_ = UserElsewhere();
  kermitBusy_ = sender.Busy();
  if (kermitBusy_) {
    SetDisplayState(dsBusy);
    AddRecentFolder(false);
  } else {
    // The server's idle notice does not end a PC command's busy state.
    SetDisplayState(Busy() ? dsBusy : dsReady);
  }
}

void TFVelaDir::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!startupPending_)
    return;
  TFCmStatus::SetMainWindow(this);
  aboutForm_.SetMainWindow(this);
  startupPending_ = false;
}

void TFVelaDir::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow())
    FormActivate();
}

void TFVelaDir::FormActivate() {
  if (splashShown_)
    return;
  splashShown_ = true;
  aboutStep_ = 0;
  tmrAbout.setInterval(100);
  tmrAbout.start();
}

void TFVelaDir::tmrAboutTimer() {
  if (aboutStep_ == 0) {
    aboutStep_ = 1;
    tmrAbout.setInterval(500);
    // Not exec(): a modal loop inside this tick would hold back the tick that closes it.
    aboutForm_.open();
  } else if (aboutStep_ == 1) {
    aboutForm_.close();
    aboutStep_ = 2;
    tmrAbout.setInterval(100);
  } else {
    tmrAbout.stop();
    ++aboutStep_;
  }
}

void TFVelaDir::mnuAboutClick() {
  aboutForm_.exec();
}

void TFVelaDir::mnuLogShowClick() {
  logForm_.ShowLog();
}

void TFVelaDir::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FormResize();
}

void TFVelaDir::FormResize() {
  lblPrompt->move(6, lblPrompt->y());
  const int left = (2 * lblPrompt->x() + lblPrompt->width() - Animate2->width()) / 2;
  // 310 is measured from the form's client top; the panel starts below the tool bar.
  const int top = 310 - Animate2->height() - Panel2->y();
  Animate2->move(left, std::max(top, 0));
}

void TFVelaDir::keyPressEvent(QKeyEvent* event) {
  FormKeyPress(event->text());
  QMainWindow::keyPressEvent(event);
}

bool TFVelaDir::eventFilter(QObject* watched, QEvent* event) {
  if (watched == listViewport_ && HandleFileDrop(event))
    return true;
  if (event->type() == QEvent::KeyPress && (watched == ShellListView1 || watched == btnLog)) {
    auto* key = static_cast<QKeyEvent*>(event);
    FormKeyPress(key->text());
    // The list does no keyboard navigation and starts no command of its own,
    // but Tab leaves it as it leaves every control.
    const bool moveOn = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    return watched == ShellListView1 && !moveOn;
  }
  return QMainWindow::eventFilter(watched, event);
}

void TFVelaDir::FormKeyPress(const QString& typed) {
  if (typed.size() != 1)
    return;
  const QChar c = typed[0];
  switch (logKeyState_) {
    case 0:
      logKeyState_ = c == 'l' ? 1 : 0;
      break;
    case 1:
      logKeyState_ = c == 'o' ? 2 : 0;
      break;
    default:
      logKeyState_ = 0;
      if (c == 'g') {
        mnuLogShow->setVisible(true);
        btnLog->show();
        btnLogPlace_->setVisible(true);
        mnuLogShowClick();
      }
  }
}

bool TFVelaDir::TransferRunning() const {
  // Data on the move shows in a status dialog; a command that waits for the
  // user (an instruction dialog, the capture window) loses nothing by closing.
  return (kermitBusy_ && server_->Kermit()) || statusDialog_.Visible() || romDialog_->Visible();
}

void TFVelaDir::CloseWithoutAsking() {
  closeConfirmed_ = true;
  close();
}

void TFVelaDir::closeEvent(QCloseEvent* event) {
  if (closed_) {
    event->accept();
    return;
  }
  if (!closeConfirmed_ && TransferRunning()) {
    if (!AskYesNo(this, text::kAppTitle, Tr(text::kCloseDuringTransfer))) {
      event->ignore();
      return;
    }
    closeConfirmed_ = true;
  }
  // A handler below us still waits (for a transfer, or for the user in a
  // modal dialog), or a worker waits for the hand-over we run inside: the
  // workers cannot be stopped from here without waiting for ever.
  if (reentry_ > 0 || QtUiBridge::ServingHandOver()) {
    PostponeClose();
    event->ignore();
    return;
  }
  closed_ = true;
  closePending_ = false;
  // From here on a box (a settings write that failed) waits for the user again.
  delete dialogDismisser_;
  dialogDismisser_ = nullptr;
  closeRetry_.stop();
  Timer2.stop();
  tmrAbout.stop();
  // Stops the Kermit server (ending its transfer) and waits for it.
  Guarded(this, [this] { server_->Connect({}); });
  Guarded(this, [this] { SaveSettings(); });
  logForm_.CloseForm();
  if (CaptureWindow.Close)
    CaptureWindow.Close();
  Guarded(this, [this] { WindowPosSave1.SaveLayout(); });
  event->accept();
  if (OnClosed)
    OnClosed();
}

void TFVelaDir::PostponeClose() {
  closeConfirmed_ = true;
  if (!closePending_) {
    closePending_ = true;
    // A dialog that a handler opens after this is dismissed as it shows.
    dialogDismisser_ = new ModalDismisser(this);
    qApp->installEventFilter(dialogDismisser_);
  }
  // Every modal loop below us ends, so the handlers return; they see Closing().
  for (QWidget* modal = QApplication::activeModalWidget(); modal;) {
    Dismiss(modal);
    QWidget* next = QApplication::activeModalWidget();
    if (next == modal)
      break;
    modal = next;
  }
  for (TFCmStatus* dialog : {&statusDialog_, romDialog_.get()})
    if (dialog->Visible())
      dialog->Cancel();
  if (CaptureWindow.Close)
    CaptureWindow.Close();
  ShowStatusText(Tr(text::kClosingAfterTransfer));
  // Without a handler below us to close on its return, the close is tried
  // again once the hand-over has returned.
  if (reentry_ == 0)
    closeRetry_.start();
}

}  // namespace tessel
