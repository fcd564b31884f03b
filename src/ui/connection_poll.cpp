// Connection choice and the poll that finds the calculator.

#include <QComboBox>
#include <QCoreApplication>
#include <QStringList>

#include "controller/controller_texts.h"
#include "link/link_helpers.h"
#include "support/ticks.h"
#include "ui/log_form.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/status_form.h"
#include "ui/transfer_texts.h"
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
        if (watch_->Connection() != connectionName_)
          watch_->SetConnection(connectionName_);
        // The capture window, while it waits for a screen, keeps the server stopped.
        const bool captureVisible = CaptureWindow.Visible && CaptureWindow.Visible();
        for (const WatchReport& report : watch_->Poll(!captureVisible)) ShowWatchReport(report);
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

// What the watch found: failures once in the log and in the status line,
// which the controller clears at every failed open, so it is shown again.
void TFVelaDir::ShowWatchReport(const WatchReport& report) {
  using Kind = WatchReport::Kind;
  std::string line;
  switch (report.kind) {
    case Kind::Unplugged:
    case Kind::WaitingUsb:
      line = report.notice;
      break;
    case Kind::OpenFailed:
      // The link's explanation (a device that may not be opened) says more
      // than the controller's generic error.
      line = IsUsbConnection(connectionName_) ? report.notice
                                              : DisplayText(report.error) + " " + report.notice;
      break;
    case Kind::SerialGone:
    case Kind::NeverOpened:
      line = DisplayText(report.error);
      if (!report.notice.empty())
        line += " " + report.notice;
      break;
    case Kind::ServerStarted:
      // A server stopped before its idle notice leaves no busy flag behind.
      kermitBusy_ = false;
      return;
    case Kind::Connected:
      LogLine(Tr(text::kDeviceConnectedOn, {server_->PortName()}));
      lastPollError_.clear();
      return;
    case Kind::SerialBack:
      lastPollError_.clear();
      return;
  }
  if (line.empty())
    return;
  if (line != lastPollError_) {
    lastPollError_ = line;
    LogLine(line);
  }
  const bool retried = report.kind != Kind::Unplugged && report.kind != Kind::WaitingUsb;
  ShowStatusText(retried ? Tr(text::kPollConnectFailed, {line}) : line);
}

void TFVelaDir::ShowCaptureFromPoll() {
  server_->StopKermitServer();
  CaptureRequested.store(false);
  QCoreApplication::processEvents();
  if (!CaptureWindow.ShowCapture) {
    ShowStatusText(Tr(text::kNoCaptureWindow));
    return;
  }
  // The Kermit server has already read the dump's first byte.
  ShowStatusText(Tr(text::kCaptureHoldsLink));
  CaptureWindow.ShowCapture(connectionName_, ByteString(1, '\x80'));
  ShowStatusText({});
}

}  // namespace tessel
