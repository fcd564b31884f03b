#pragma once
// The transfer controller: the one object through which a front end opens and
// closes the connection, starts and stops the Kermit server, and runs the
// transfers the PC starts (a Pakett received by wire, an OS image download).
//
// Threads: every operation runs on the UI thread and returns once it is done.
// Its waits for a worker keep serving the worker's hand-overs (status calls,
// activity notices, upward calls), so they never deadlock.

#include <functional>
#include <memory>
#include <string>

#include "link/port.h"
#include "protocols/kermit_server.h"
#include "protocols/status_dialog.h"
#include "support/ui_bridge.h"

namespace tessel {

class TXModemServer;

// The status-line event: sender, text and four integers that are always 0.
// An empty text clears the status line.
using TStatusEvent =
    std::function<void(TXModemServer& sender, const std::string& text, int, int, int, int)>;

// What the controller calls in the front end's windows. Unset calls are skipped.
struct ControllerFrontEnd {
  std::function<void(bool busy)> SetBusy;          // the main window's busy flag
  std::function<bool()> InstructionDialogVisible;  // the calculator instruction dialog
  std::function<void()> FocusInstructionDialog;
};

// Name of the connection as the link takes it: the USB device name and COMn
// in upper case (whatever case the user typed); a device path as it stands.
std::string ConnectionPortName(const std::string& name);

// Whether a connection name is the calculator's USB device (in any letter
// case): the one place that decides it for the probe, the commands that need
// USB, and what to tell the user.
bool IsUsbConnection(const std::string& name);

// What follows the last path separator or drive colon.
std::string StatusFileName(std::string_view path);

class TXModemServer {
 public:
  // appDialog: the application's status dialog, used by the Kermit server and
  // the receive by wire. romDialog: the controller's own, used by the OS image
  // download. Both must outlive the controller.
  TXModemServer(StatusDialog& appDialog, StatusDialog& romDialog, TPortRec& port = CommPort,
                UiBridge& bridge = Ui());
  // Closes the connection and stops the Kermit server.
  ~TXModemServer();
  TXModemServer(const TXModemServer&) = delete;
  TXModemServer& operator=(const TXModemServer&) = delete;

  void SetFolder(const std::string& path);
  const std::string& Folder() const { return folder_; }

  using ActivityHandler = std::function<void(TKermit& sender)>;
  void SetKermitHandler(ActivityHandler handler);
  // The upward calls every Kermit server gets: the calculator started a screen
  // dump; the calculator asks for a file the block way.
  void SetCaptureHandler(std::function<void()> handler);
  void SetFilePicker(TKermit::FilePicker picker);
  // What each server transfer leaves on record (TKermit::OnNote).
  void SetNoteHandler(TransferNoteSink handler);
  // The old copy of a file the calculator sends again: to the trash (the
  // default), or replaced for good.
  void SetTrashReplaced(bool trash);

  void StartKermitServer();
  void StopKermitServer();  // waits until the server has ended
  TKermit* Kermit() const { return kermit_.get(); }

  // Opens the named connection (closing any other); an empty name closes the
  // connection and stops the Kermit server. Raises tessel::Error when the
  // connection cannot be opened.
  void Connect(const std::string& name);
  const std::string& PortName() const { return portName_; }
  // A connection is chosen and its link is open (the OS image download
  // closes the link at its end and keeps the name).
  bool Connected() const;

  TStatusEvent OnStatus;
  void SetStatus(const std::string& text);

  // Receives one Pakett by wire into ReceivedData. The connection must be open
  // and the Kermit server stopped; the connection stays open.
  bool ReceiveByWire(const std::string& caption);
  ByteString ReceivedData;

  // The OS image download: OpenForRom (stops a running Kermit server, then
  // reopens the connection; raises tessel::Error when it cannot), then
  // DownloadRom, which closes the link at its end.
  bool OpenForRom(const std::string& name);
  bool DownloadRom(const std::string& fileName);
  void ForwardStatus(const std::string& text, int kind, int position, int max, int extra);

  // Why the last ReceiveByWire or DownloadRom failed; empty after success.
  const std::string& LastFailure() const { return lastFailure_; }

  ControllerFrontEnd FrontEnd;

 private:
  [[noreturn]] void FailOpen(const std::string& name);

  StatusDialog& appDialog_;
  StatusDialog& romDialog_;
  TPortRec& port_;
  UiBridge& bridge_;
  std::string folder_;
  std::string portName_;
  ActivityHandler onActivity_;
  std::function<void()> onCapture_;
  TKermit::FilePicker pickFile_;
  TransferNoteSink onNote_;
  bool trashReplaced_ = true;
  std::unique_ptr<TKermit> kermit_;
  std::string lastFailure_;
};

}  // namespace tessel
