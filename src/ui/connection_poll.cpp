// Connection choice and the poll that finds the calculator.

#include <QComboBox>
#include <QCoreApplication>
#include <QStringList>

#include "link/link_helpers.h"
#include "support/ticks.h"
#include "ui/log_form.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/status_form.h"
#include "ui/ui_texts.h"

namespace tessel {
namespace {

bool StartsWithNoCase(const QString& text, const QString& prefix) {
  return text.startsWith(prefix, Qt::CaseInsensitive);
}

}  // namespace

void TFVelaDir::ReadCommandLine(const QStringList& arguments) {
  if (arguments.isEmpty())
    return;
  const QString& first = arguments.first();
  // The device's own spelling, so the presence probe applies to it.
  if (IsUsbConnection(first.toStdString()))
    connectionName_ = UsbDeviceName;
  else if (StartsWithNoCase(first, "COM") || first.startsWith('/'))
    connectionName_ = first.toStdString();
}

// The list shows the connection in use, so what it offers (receive by wire,
// the ROM download) and what the user sees agree with what is opened.
void TFVelaDir::ShowConnectionInList() {
  const QString name = QString::fromStdString(connectionName_);
  int index = ComboBox1->findText(name, Qt::MatchFixedString);  // any letter case
  if (index < 0) {
    ComboBox1->addItem(name);
    index = ComboBox1->count() - 1;
  }
  ComboBox1->setCurrentIndex(index);
}

void TFVelaDir::ComboBox1Click() {
  // The name first: the commands that need USB follow the chosen connection
  // also when opening it fails below.
  connectionName_ = ComboBox1->currentText().toStdString();
  ApplyDisplayState();
  server_->StopKermitServer();
  server_->Connect({});
  lastPollError_.clear();
  server_->Connect(connectionName_);
  ApplyDisplayState();
  const bool usb = IsUsbConnection(connectionName_);
  tbtnRcve->setEnabled(usb && tbtnRcve->property("wired").toBool());
  mnuRcveByWire->setEnabled(usb && mnuRcveByWire->property("wired").toBool());
}

bool TFVelaDir::LinkInUse() const {
  return Busy() || statusDialog_.Visible() || romDialog_->Visible() ||
         (CaptureWindow.Visible && CaptureWindow.Visible());
}

void TFVelaDir::Timer2Timer() {
  if (startupPending_ || closed_)
    return;
  Timer2.stop();
  {
    Reentry scope(*this);
    // The calculator's screen dump was announced by the Kermit server, which
    // hands the link over to it.
    if (CaptureRequested.load() && !pcCommand_)
      Guarded(this, [this] { ShowCaptureFromPoll(); });
    // A transfer owns the link: the poll only shows the state.
    if (!LinkInUse()) {
      Guarded(this, [this] {
        const uint32_t now = GetTickCount();
        if (now - LastReceiveTick.load() > 5000) {
          PollConnect(IsUsbConnection(connectionName_) ? UsbDevicePresent(connectionName_) : true);
        }
      });
    }
    if (pcCommand_)
      SetDisplayState(dsBusy);
    else if (server_->PortName().empty())
      SetDisplayState(dsNoDevice);
    else if (LinkInUse())
      SetDisplayState(dsBusy);
    else
      SetDisplayState(dsReady);
  }
  if (!closed_)
    Timer2.start();
}

void TFVelaDir::PollConnect(bool present) {
  if (!present) {
    const std::string notice = TakeLinkNotice();
    server_->Connect({});
    if (!notice.empty() && notice != lastPollError_) {
      lastPollError_ = notice;
      logForm_.AddLine(notice);
    }
    if (!notice.empty())
      ShowStatusText(notice);
    return;
  }
  LastReceiveTick.store(GetTickCount());
  try {
    server_->Connect(connectionName_);
  } catch (const std::exception& e) {
    // Reported once in the status line, not as a box every 5 seconds.
    std::string line = DisplayText(e.what());
    const std::string notice = TakeLinkNotice();
    if (!notice.empty())
      line += " " + notice;
    // The controller clears the status line on a failed open: show it again.
    if (line != lastPollError_) {
      lastPollError_ = line;
      logForm_.AddLine(line);
    }
    ShowStatusText(line + text::kPollConnectFailed);
    return;
  }
  lastPollError_.clear();
  const bool captureVisible = CaptureWindow.Visible && CaptureWindow.Visible();
  if (server_->PortName().empty() || captureVisible)
    return;
  // A server whose thread has ended on its own (a failed link) is not running.
  if (server_->Kermit() && server_->Kermit()->Finished())
    server_->StopKermitServer();
  if (!server_->Kermit()) {
    // A server stopped before its idle notice leaves no busy flag behind.
    kermitBusy_ = false;
    server_->StartKermitServer();
  }
}

void TFVelaDir::ShowCaptureFromPoll() {
  server_->StopKermitServer();
  CaptureRequested.store(false);
  QCoreApplication::processEvents();
  if (!CaptureWindow.ShowCapture) {
    ShowStatusText(text::kNoCaptureWindow);
    return;
  }
  // The Kermit server has already read the dump's first byte.
  CaptureWindow.ShowCapture(connectionName_, ByteString(1, '\x80'));
}

}  // namespace tessel
