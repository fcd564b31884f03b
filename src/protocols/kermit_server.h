#pragma once
// The background Kermit server: while a calculator is connected and the PC
// runs no transfer of its own, it waits for the calculator and answers
// whatever it starts: a file sent to the PC (stored in Folder), a file asked
// for by name (sent from Folder), a file asked for the block way (the user
// picks it), or a screen dump (handed to the capture window).
//
// Threads: construction, Stop, destruction, SetFolder and setting the upward
// calls (OnActivity, RequestCapture, PickFile) on the UI thread. The server
// thread reaches the UI only through synchronous hand-overs: the status
// dialog, the activity notices and the upward calls all run on the UI thread.
// Folder() and Busy() may be read from any thread.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "link/port.h"
#include "protocols/kermit_packet.h"
#include "protocols/kermit_session.h"
#include "protocols/status_dialog.h"
#include "protocols/transfer_limits.h"
#include "protocols/transfer_note.h"
#include "protocols/transfer_thread.h"
#include "support/ui_timer.h"

namespace tessel {

class TKermit final : public TransferThread {
 public:
  using FilePicker =
      std::function<std::string(const std::string& title, const std::string& folder)>;

  // Starts the server thread at once. statusDialog is the application's
  // status dialog and must outlive the server.
  explicit TKermit(StatusDialog& statusDialog, TPortRec& port = CommPort, UiBridge& bridge = Ui());
  // Waits until the server thread has ended (serving hand-overs meanwhile).
  ~TKermit() override;

  // Asks the server to end: the terminate flag and LinkAbort, then pending
  // hand-overs run. On a serial link the calculator receives E "User cancel".
  void Stop();

  // The PC folder for received and requested files, without a trailing
  // separator. A copy is handed across threads.
  std::string Folder() const;
  void SetFolder(const std::string& folder);

  // True while a transfer is in progress.
  bool Busy() const { return busy_.load(); }

  // Activity event: fires at once when the server becomes busy, and once more
  // when it has stayed idle for IdleNoticeMs. Runs on the UI thread.
  std::function<void(TKermit& sender)> OnActivity;
  // The calculator started a screen dump: the capture window should take the
  // link. Runs on the UI thread; the server ends right after it.
  std::function<void()> RequestCapture;
  // Asks the user for a file to send the block way: the chosen path, or empty
  // when the user cancelled. Runs on the UI thread.
  FilePicker PickFile;
  // What each transfer leaves on record: a file received or sent, the old
  // copy of a file replaced, a transfer that failed. Runs on the UI thread.
  TransferNoteSink OnNote;

  // Whether the old copy of a file the calculator sends again goes to the
  // trash before it is replaced (the default), or is replaced for good.
  void SetTrashReplaced(bool trash) { trashReplaced_.store(trash); }

  static constexpr int IdleNoticeMs = 4000;

  TPortRec& Port() { return packets_.Port(); }

  // How long one receive waits before it counts as a time-out (a second); a
  // test shortens it. May be called from any thread.
  void SetReceiveDeadline(std::chrono::milliseconds deadline) { packets_.SetDeadline(deadline); }

  // The largest file received or sent (kMaxReceivedFileBytes); a test
  // lowers it.
  void SetMaxFileBytes(uint64_t bytes) { maxFileBytes_.store(bytes); }

  // The block file send the calculator asks for with a bare NAK or "D".
  void SendFileByBlocks();

  // Opens the status dialog with StatusText as caption and Cancel shown.
  void ShowStatus();

 protected:
  void Execute() override;

 private:
  // One pass of the main loop; false when the server should end.
  bool Pass();
  // Carries out the session's actions in order.
  void Run(const KermitActions& actions);
  KermitActions SaveFile(const KermitAction& save);
  KermitActions LoadFile(const KermitAction& load);
  void ErrorPath(const std::string& message);
  // Moves the old copy of path to the trash unless it holds just these bytes.
  void KeepOldCopy(const std::string& path, const ByteString& data);
  void Note(TransferNote note);
  // The transfer in progress did not finish, for this reason.
  void NoteUnfinished(const std::string& why);

  void SetBusy(bool busy);
  void BusyChanged();
  void IdleTimerFired();
  void ForwardStatus(const std::string& text, int kind, int position, int max, int extra);
  bool Cancelled() const { return !statusDialog_.Visible(); }
  void CloseStatus();  // hides the dialog if it is visible

  StatusDialog& statusDialog_;
  KermitPacketPort packets_;
  std::atomic<bool> busy_{false};
  mutable std::mutex folderMutex_;
  std::string folder_;
  std::atomic<uint64_t> maxFileBytes_{kMaxReceivedFileBytes};
  std::atomic<bool> trashReplaced_{true};

  // Touched by the server thread only.
  KermitSession session_;
  int seq_ = 0;                 // of the last packet received, as the reader hands it back
  std::string transferFolder_;  // the folder of the transfer in progress
  uint32_t startTick_ = 0;

  UiTimer idleTimer_;  // last: its thread must not outlive what it calls
};

}  // namespace tessel
