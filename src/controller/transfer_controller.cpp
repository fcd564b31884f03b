/*
 * Owns the calculator link: opening and closing the port, a Kermit server thread on it, XModem
 * receives and ROM downloads. Connect, OpenForRom and the destructor stop the server before
 * closing the port, because the server reads the link. Handlers and settings are kept here and
 * copied to each server when it starts, and to the running one, so they outlive restarts. Status
 * texts go out through OnStatus, progress to the two dialogs, and a failure's text is kept for the
 * caller to read.
 */
#include "controller/transfer_controller.h"

#include <algorithm>
#include <cctype>

#include "controller/controller_texts.h"
#include "link/link_helpers.h"
#include "protocols/rom_sender.h"
#include "protocols/xmodem_receiver.h"
#include "protocols/xmodem_texts.h"
#include "support/ticks.h"

namespace tessel {
namespace {

// toupper gets an unsigned char, so bytes above 127 stay defined.
std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// Keeps a worker's scope exception-safe: the busy flag always drops again.
class BusyScope {
 public:
  explicit BusyScope(const std::function<void(bool)>& setBusy) : setBusy_(setBusy) {
    if (setBusy_)
      setBusy_(true);
  }
  ~BusyScope() {
    if (setBusy_)
      setBusy_(false);
  }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  // A reference: the function must outlive the scope.
  const std::function<void(bool)>& setBusy_;
};

}  // namespace

std::string ConnectionPortName(const std::string& name) {
  const std::string upper = Upper(name);
  // A device path keeps its case: upper-cased it would name nothing.
  if (upper == Upper(UsbDeviceName) || upper.rfind("COM", 0) == 0)
    return upper;
  return name;
}

bool IsUsbConnection(const std::string& name) {
  return ConnectionPortName(name) == ConnectionPortName(UsbDeviceName);
}

std::string StatusFileName(std::string_view path) {
  // ':' counts too, so "C:a.prg" gives "a.prg".
  size_t at = path.find_last_of("/\\:");
  return std::string(at == std::string_view::npos ? path : path.substr(at + 1));
}

TXModemServer::TXModemServer(StatusDialog& appDialog, StatusDialog& romDialog, TPortRec& port,
                             UiBridge& bridge)
    : appDialog_(appDialog), romDialog_(romDialog), port_(port), bridge_(bridge) {
  ResetPortRec(port_);
}

TXModemServer::~TXModemServer() {
  try {
    // Closes the port and stops any server; an exception must not leave a destructor.
    Connect({});
  } catch (const std::exception&) {
    // Closing cannot fail in a way anyone could still act on.
  }
}

void TXModemServer::SetFolder(const std::string& path) {
  folder_ = path;
  // Stored for servers started later, and pushed to a running one now.
  if (kermit_)
    kermit_->SetFolder(path);
}

void TXModemServer::SetKermitHandler(ActivityHandler handler) {
  onActivity_ = std::move(handler);
  if (kermit_)
    kermit_->OnActivity = onActivity_;
}

void TXModemServer::SetCaptureHandler(std::function<void()> handler) {
  onCapture_ = std::move(handler);
  if (kermit_)
    kermit_->RequestCapture = onCapture_;
}

void TXModemServer::SetFilePicker(TKermit::FilePicker picker) {
  pickFile_ = std::move(picker);
  if (kermit_)
    kermit_->PickFile = pickFile_;
}

void TXModemServer::SetNoteHandler(TransferNoteSink handler) {
  onNote_ = std::move(handler);
  if (kermit_)
    kermit_->OnNote = onNote_;
}

void TXModemServer::SetTrashReplaced(bool trash) {
  trashReplaced_ = trash;
  if (kermit_)
    kermit_->SetTrashReplaced(trash);
}

void TXModemServer::StartKermitServer() {
  // Each setting is copied in so a fresh server behaves like the one before it.
  kermit_ = std::make_unique<TKermit>(appDialog_, port_, bridge_);
  kermit_->SetFolder(folder_);
  kermit_->OnActivity = onActivity_;
  kermit_->RequestCapture = onCapture_;
  kermit_->PickFile = pickFile_;
  kermit_->OnNote = onNote_;
  kermit_->SetTrashReplaced(trashReplaced_);
}

void TXModemServer::StopKermitServer() {
  if (!kermit_)
    return;
  kermit_->Stop();
  // Lets the bridge deliver what the stopping thread handed over before it is joined.
  bridge_.ProcessMessages();
  Delay(10);
  kermit_.reset();  // waits for the thread, serving its hand-overs
}

void TXModemServer::SetStatus(const std::string& text) {
  if (OnStatus)
    OnStatus(*this, text, 0, 0, 0, 0);
}

void TXModemServer::Connect(const std::string& name) {
  const std::string portName = ConnectionPortName(name);
  // Reconnecting to the open port is a no-op, so polls may call this freely.
  if (IsPortOpen(port_) && portName_ == portName)
    return;
  // The server reads the link: closing it under a running server races its read.
  StopKermitServer();
  ClosePort(port_);
  portName_ = portName;
  // An empty name only closes, and is how callers let the link go.
  if (portName_.empty()) {
    StopKermitServer();
    return;
  }
  try {
    OpenPort(port_, portName_, 9600);
    SetStatus(Tr(text::kOpeningPort, {portName_}));
    SetShortTimeouts(port_);
    SetLongTimeouts(port_);
    SetStatus(Tr(text::kDeviceConnectedOn, {portName_}));
  } catch (const std::exception&) {
    // Leaves the port closed and the name cleared, so Connected() is false.
    ClosePort(port_);
    FailOpen(name);
  }
}

bool TXModemServer::Connected() const {
  return !portName_.empty() && IsPortOpen(port_);
}

void TXModemServer::FailOpen(const std::string& name) {
  portName_.clear();
  SetStatus({});
  // Reported through RaiseError with the name as the user gave it.
  RaiseError(Tr(text::kUnableToOpenComms, {name}));
}

bool TXModemServer::ReceiveByWire(const std::string& caption) {
  SetStatus(Tr(text::kCopying, {StatusFileName(caption)}));
  lastFailure_.clear();
  bool success = false;
  {
    // Scoped so the receiver is destroyed before the result is returned.
    TYModemRX receiver(caption, appDialog_, port_, bridge_);
    Delay(100);
    receiver.WaitFor();
    Delay(LinkTimings.RxSettleDelay);
    success = receiver.Success();
    if (success) {
      ReceivedData = receiver.Data();
    } else {
      // A failed receive leaves no stale data from an earlier one.
      ReceivedData.clear();
      lastFailure_ = receiver.FailureText();
    }
  }
  return success;
}

bool TXModemServer::OpenForRom(const std::string& name) {
  // One user of the link at a time: the server would read under the image.
  StopKermitServer();
  ClosePort(port_);
  portName_ = ConnectionPortName(name);
  try {
    SetStatus(Tr(text::kOpeningComm, {portName_}));
    OpenPort(port_, portName_, 9600);
    ClearInput(port_);
    SetStatus(Tr(text::kDeviceConnectedOn, {portName_}));
    return true;
  } catch (const std::exception&) {
    ClosePort(port_);
    FailOpen(name);
  }
}

bool TXModemServer::DownloadRom(const std::string& fileName) {
  SetStatus(Tr(text::kCopying, {StatusFileName(fileName)}));
  // Waits for the user to close the instructions, keeping that dialog focused and the bridge
  // serving messages.
  while (FrontEnd.InstructionDialogVisible && FrontEnd.InstructionDialogVisible()) {
    if (FrontEnd.FocusInstructionDialog)
      FrontEnd.FocusInstructionDialog();
    bridge_.ProcessMessages();
    Delay(100);
  }
  // Busy for the whole download, including when a step throws.
  BusyScope busy(FrontEnd.SetBusy);
  lastFailure_.clear();
  TSTX sender(
      fileName,
      [this](const std::string& text, int kind, int position, int max, int extra) {
        ForwardStatus(text, kind, position, max, extra);
      },
      port_, bridge_);
  Delay(1000);
  romDialog_.Start(Tr(text::kCopying, {fileName}), true);
  sender.Terminate();  // the sender has no cancel; it runs to its end
  Delay(100);
  sender.WaitFor();
  SetStatus({});
  // The text is kept only when the send failed, and is cleared at the start of each download.
  if (!sender.Success())
    lastFailure_ = sender.FailureText();
  return sender.Success();
}

void TXModemServer::ForwardStatus(const std::string& text, int kind, int position, int max,
                                  int extra) {
  romDialog_.UpdateProgress(text, kind, position, max, extra);
}

}  // namespace tessel
