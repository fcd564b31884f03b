/*
 * Adds the window's transfer commands: receiving a Pakett over the wire, downloading an
 * operating-system image, capturing the screen, and picking a file when the server asks for one.
 * InstallWindowTransfers creates the instruction dialog and one WindowTransfers object. Each
 * command closure, the capture hook and the server's file picker holds a copy of that object's
 * shared_ptr, so it lives as long as those callbacks. After each step that can run events, a
 * command checks window_.Closing(). Results are reported through the status bar, the log and
 * message boxes, and the scope guards undo state on every return path.
 */
#include "ui/window_transfers.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <filesystem>

#include "controller/pakett_name.h"
#include "support/files.h"
#include "ui/capture_form.h"
#include "ui/download_form.h"
#include "ui/folder_names.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/transfer_dialogs.h"
#include "ui/transfer_texts.h"
#include "ui/translated.h"
#include "ui/ui_texts.h"

namespace tessel {
namespace {

// These values choose which instructions ShowInstructions presents: one before a receive, the
// other before an image download.
constexpr int kReceiveInstructions = 1;
constexpr int kRomInstructions = 3;

// Whatever way a command ends, the window is not left busy.
class BusyScope {
 public:
  explicit BusyScope(TFVelaDir& window) : window_(window) {}
  // This only clears the busy state; setting it is left to the code that owns the scope.
  ~BusyScope() { window_.SetBusy(false); }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  TFVelaDir& window_;
};

// The received Pakett never outlives its command.
class ReceivedDataScope {
 public:
  explicit ReceivedDataScope(TXModemServer& server) : server_(server) {}
  ~ReceivedDataScope() { server_.ReceivedData.clear(); }
  ReceivedDataScope(const ReceivedDataScope&) = delete;
  ReceivedDataScope& operator=(const ReceivedDataScope&) = delete;

 private:
  TXModemServer& server_;
};

// Holds references to the window and the instruction dialog, so both must outlive it. capture_ is
// set by MakeCaptureWindow and parented to the window.
class WindowTransfers {
 public:
  WindowTransfers(TFVelaDir& window, TFDownLd& instructions)
      : window_(window), instructions_(instructions) {}

  void DoRcveByWire(bool ask);
  void DownloadCalculatorROM1Click();
  void mnuCaptureScreenClick();
  void MakeCaptureWindow();
  std::string PickFileToSend(const std::string& title, const std::string& folder);

 private:
  std::string TransferFolder() const;
  void SavePakett(const ByteString& data, const std::string& folder);

  TFVelaDir& window_;
  TFDownLd& instructions_;
  TFCapture* capture_ = nullptr;
};

// Preference order is the server's folder, then the window's current path, then the default. For
// example, with no server folder and a current path of /home/u/calc, that path is used.
std::string WindowTransfers::TransferFolder() const {
  const std::string& folder = window_.Server().Folder();
  if (!folder.empty())
    return folder;
  if (!window_.CurrentPath().empty())
    return window_.CurrentPath();
  return DefaultTransferFolder();
}

void WindowTransfers::DoRcveByWire(bool ask) {
  TXModemServer& server = window_.Server();
  const std::string folder = TransferFolder();
  const std::string& name = window_.ConnectionName();
  const bool usb = IsUsbConnection(name);
  // Only a USB connection can be tested for presence; a serial connection always counts as
  // present.
  const bool present = !usb || UsbDevicePresent(name);
  // The menu passes true and the toolbar button false, so the button skips both the presence check
  // and the instructions.
  if (ask) {
    if (!present) {
      window_.ShowStatusText(Tr(text::kRcveNoDevice));
      return;
    }
    if (!instructions_.ShowInstructions(kReceiveInstructions) || window_.Closing())
      return;
  }

  // Declared before the early returns, so the received buffer is cleared however this method ends,
  // including after SavePakett has used it.
  ReceivedDataScope dropData(server);
  // The Kermit server is stopped before Connect opens the connection by name for the XModem
  // receive.
  server.StopKermitServer();
  server.Connect(name);
  // Stopping the server served events: a close may have come meanwhile.
  if (server.PortName().empty() || window_.Closing())
    return;
  {
    // The inner block ends the busy state before SavePakett opens its dialog.
    BusyScope busy(window_);
    window_.SetBusy(true);
    // Lets the busy state reach the screen before the receive begins.
    QCoreApplication::processEvents();
    if (!server.ReceiveByWire(Tr(text::kRcveCaption))) {
      const std::string& why = server.LastFailure();
      // An empty failure reason gives the plain message; otherwise the reason is inserted into the
      // longer one.
      const std::string line =
          why.empty() ? Tr(text::kRcveFailed) : Tr(text::kRcveFailedBecause, {why});
      window_.ShowStatusText(line);
      window_.LogLine(line);
      return;
    }
  }
  // A successful receive that produced no bytes saves nothing and reports nothing.
  if (!server.ReceivedData.empty())
    SavePakett(server.ReceivedData, folder);
}

void WindowTransfers::SavePakett(const ByteString& data, const std::string& folder) {
  FileDialogRequest request;
  request.save = true;
  request.title = Tr(text::kRcveSaveTitle);
  // The first proposal joins the transfer folder with a file name derived from the Pakett's
  // contents and made safe.
  request.proposed = (std::filesystem::path(folder) / SafeFileName(PakettName(data))).string();
  // Until it is saved or the user drops it: a refused replace or a failed
  // write asks again instead of losing the Pakett. A close drops it.
  while (!window_.Closing()) {
    const std::optional<std::string> chosen = AskFileName(&window_, request);
    // A cancelled dialog or an empty name ends the loop, and the Pakett is reported as dropped.
    if (!chosen || chosen->empty())
      break;
    // Each retry proposes the user's last choice rather than the derived name.
    request.proposed = *chosen;
    if (!ConfirmReplace(&window_, *chosen))
      continue;
    try {
      SaveStringToFile(data, *chosen);
    } catch (const std::exception& e) {
      ShowMessageBox(&window_, text::kAppTitle, Tr(text::kRcveSaveFailed, {e.what()}));
      continue;
    }
    window_.ShowStatusText(Tr(text::kRcveSaved, {*chosen}));
    window_.LogLine(
        NoteText({.kind = TransferNote::Kind::Received, .path = *chosen, .bytes = data.size()}));
    return;
  }
  window_.ShowStatusText(Tr(text::kRcveDropped));
  window_.LogLine(Tr(text::kRcveDropped));
}

void WindowTransfers::DownloadCalculatorROM1Click() {
  // Clears the busy state on every return from this command.
  BusyScope busy(window_);
  FileDialogRequest request;
  request.title = Tr(text::kRomOpenTitle);
  request.proposed = TransferFolder();
  request.filter = Tr(text::kRomFilter);
  const std::optional<std::string> chosen = AskFileName(&window_, request);
  if (!chosen || chosen->empty() || window_.Closing())
    return;
  // The path is made absolute before the instructions and the download, so the log and messages
  // name the full path.
  const std::string image = std::filesystem::absolute(*chosen).string();
  if (!instructions_.ShowInstructions(kRomInstructions) || window_.Closing())
    return;
  TXModemServer& server = window_.Server();
  if (!server.OpenForRom(window_.ConnectionName()) || window_.Closing())
    return;
  if (server.DownloadRom(image)) {
    std::error_code ec;
    // The error_code overload logs 0 bytes when the size cannot be read, instead of throwing after
    // a successful download.
    const uintmax_t size = std::filesystem::file_size(image, ec);
    window_.LogLine(NoteText({.kind = TransferNote::Kind::Sent,
                              .path = image,
                              .bytes = ec ? 0 : static_cast<uint64_t>(size)}));
    return;
  }
  std::string message = Tr(text::kDownloadFailed, {image});
  // When the server gives a reason, it goes on its own line below the failure message.
  if (!server.LastFailure().empty())
    message += "\r\n" + server.LastFailure();
  window_.LogLine(message);
  ShowMessageBox(&window_, Tr(text::kDownloadErrorCaption), message);
}

std::string WindowTransfers::PickFileToSend(const std::string& title, const std::string& folder) {
  // The server thread waits for the answer (a close meanwhile waits for it in
  // turn, see the window's close); a close asked for declines.
  if (window_.Closing())
    return {};
  FileDialogRequest request;
  request.title = title;
  request.proposed = folder;  // a folder: the dialog opens there and lists every file
  const std::optional<std::string> chosen = AskFileName(&window_, request);
  // An empty answer tells the waiting server that no file was chosen, both after a cancel and
  // after a close that came during the dialog.
  if (!chosen || window_.Closing())
    return {};
  return *chosen;
}

void WindowTransfers::mnuCaptureScreenClick() {
  // Frees the link for the capture. Closing is checked right after, since stopping the server can
  // let a close arrive.
  window_.Server().StopKermitServer();
  if (window_.Closing())
    return;
  window_.ShowStatusText(Tr(text::kCaptureHoldsLink));
  window_.CaptureWindow.ShowCapture(window_.ConnectionName(), {});
  window_.ShowStatusText({});
}

void WindowTransfers::MakeCaptureWindow() {
  // The form is parented to the window. The hooks below capture its raw pointer, so they depend on
  // the form living as long as the window.
  capture_ = new TFCapture(&window_);
  TFCapture* capture = capture_;
  // Log lines from the capture go to the window's log through this shared WindowTransfers.
  capture->OnLog = [this](const std::string& line) { window_.LogLine(line); };
  window_.CaptureWindow.Visible = [capture] { return capture->isVisible(); };
  window_.CaptureWindow.ShowCapture = [capture](const std::string& name, const ByteString& data) {
    capture->ShowCapture(name, data);
  };
  // Close rejects the form only while it is visible; a hidden form is left alone.
  window_.CaptureWindow.Close = [capture] {
    if (capture->isVisible())
      capture->reject();
  };
}

}  // namespace

void InstallWindowTransfers(TFVelaDir& window) {
  // The dialog is parented to the window, and the server hooks below keep only its raw pointer.
  auto* instructions = new TFDownLd(&window);
  instructions->SetMainWindow(&window);
  // Owned by the window's lifetime through the captures below.
  auto transfers = std::make_shared<WindowTransfers>(window, *instructions);

  TXModemServer& server = window.Server();
  server.FrontEnd.InstructionDialogVisible = [instructions] { return instructions->isVisible(); };
  server.FrontEnd.FocusInstructionDialog = [instructions] {
    instructions->raise();
    instructions->activateWindow();
  };

  // The menu command asks (presence check and instructions); the toolbar button receives at once.
  window.SetTransferCommand(window.mnuRcveByWire, [transfers] { transfers->DoRcveByWire(true); });
  window.SetTransferCommand(window.tbtnRcve, [transfers] { transfers->DoRcveByWire(false); });
  window.SetTransferCommand(window.DownloadCalculatorROM1,
                            [transfers] { transfers->DownloadCalculatorROM1Click(); });
  window.SetTransferCommand(window.mnuCaptureScreen,
                            [transfers] { transfers->mnuCaptureScreenClick(); });
  window.SetTransferCommand(window.tbtnScrnCapture,
                            [transfers] { transfers->mnuCaptureScreenClick(); });
  window.MakeCaptureWindow = [transfers] { transfers->MakeCaptureWindow(); };
  // The calculator's request for a file the block way.
  server.SetFilePicker([transfers](const std::string& title, const std::string& folder) {
    // Runs on the UI side while the server thread waits; an empty string means no file.
    return transfers->PickFileToSend(title, folder);
  });
}

}  // namespace tessel
