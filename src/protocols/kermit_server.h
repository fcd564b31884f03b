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
#include "protocols/status_dialog.h"
#include "protocols/transfer_limits.h"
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
  enum class Mode { Idle, Receiving, Sending };

  // One pass of the main loop; false when the server should end.
  bool Pass();
  void ErrorPath(const std::string& message);

  void SetBusy(bool busy);
  void BusyChanged();
  void IdleTimerFired();
  void ForwardStatus(const std::string& text, int kind, int position, int max, int extra);
  bool Cancelled() const { return !statusDialog_.Visible(); }
  void Progress(int64_t done, int64_t total);
  void CloseStatus();  // hides the dialog if it is visible

  void OnNoPacket();
  void OnFileHeader(const ByteString& data);
  void OnData(const ByteString& data);
  void OnEndOfFile(const ByteString& data);
  void OnRemoteError(const ByteString& data);
  void RefuseTooLarge();
  std::string SizeBound() const;  // the largest file, for messages

  // Kermit send, from an "R" packet.
  void StartSend(const ByteString& data);
  void OnSendAck();
  void OnSendNak();
  void SendNext();

  void SendPacket(char type, int seq, std::string_view data) {
    packets_.SendPacket(type, seq, data);
  }
  void ResendLastPacket() { packets_.ResendLastPacket(); }
  // A reply to the packet just received: its sequence number, that type.
  void Reply(char type, std::string_view data = {}) { SendPacket(type, seq_, data); }

  StatusDialog& statusDialog_;
  KermitPacketPort packets_;
  std::atomic<bool> busy_{false};
  mutable std::mutex folderMutex_;
  std::string folder_;

  // Loop state, touched by the server thread only.
  Mode mode_ = Mode::Idle;
  int sendState_ = 0;  // 0 S sent, 1 F or D sent, 2 Z sent, 3 B sent
  char nextType_ = 0;  // the current outgoing packet of a send
  ByteString packetData_;
  int sendSeq_ = 0;      // its sequence number
  int errorCount_ = 0;   // consecutive N during a send
  int timeouts_ = 0;     // consecutive receive time-outs during a transfer
  int lastSeq_ = 0;      // last accepted packet of a receive
  int seq_ = 0;          // last received packet
  int failedZSeq_ = -1;  // a "Z" whose file could not be saved, or -1
  int savedZSeq_ = -1;   // the "Z" of the file just saved, or -1
  // From the calculator's "S", "F" or "R" to its "B" (or an error, or a
  // second of silence): a bare start byte then is noise.
  bool exchangeOpen_ = false;
  std::atomic<uint64_t> maxFileBytes_{kMaxReceivedFileBytes};
  std::string fileName_;  // of the file being received or sent
  ByteString nameField_;  // its name as the "F" packet of a send carries it
  std::string filePath_;
  ByteString fileBuffer_;
  size_t pos_ = 0;  // 1-based read position in fileBuffer_ during a send
  uint32_t startTick_ = 0;

  UiTimer idleTimer_;  // last: its thread must not outlive what it calls
};

}  // namespace tessel
