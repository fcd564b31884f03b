#pragma once
// Receives one file that the calculator sends with XModem (128- and
// 1024-byte blocks, one-byte checksum) into memory.
//
// Threads: the constructor starts the thread at once; Execute runs on it and
// hands the status dialog's Start and every status call to the UI thread,
// waiting for each. The owner waits with WaitFor() (on the UI thread it keeps
// serving those hand-overs; a plain join would deadlock) and only then reads
// Success(), Data() and FailureText(). The user cancels by hiding the status
// dialog (its visibility is the one value read across threads); Terminate()
// cancels the same way.

#include <string>

#include "link/port.h"
#include "protocols/status_dialog.h"
#include "protocols/transfer_limits.h"
#include "protocols/transfer_thread.h"

namespace tessel {

class TYModemRX final : public TransferThread {
 public:
  // `caption` names what is received ("(Send by wire)"); the dialog opens with
  // "Copying " + caption. `port` must be open; it is left open. A Pakett that
  // grows past `maxBytes` is refused (the sender cancelled, the receive failed).
  TYModemRX(std::string caption, StatusDialog& dialog, TPortRec& port = CommPort,
            UiBridge& bridge = Ui(), size_t maxBytes = kMaxReceivedFileBytes);
  ~TYModemRX() override;

  // After the thread has ended: true only after the sender's EOT behind at
  // least one block.
  bool Success() const { return success_; }
  // Data of all accepted blocks in order, the pad of the last block included.
  const ByteString& Data() const { return data_; }
  // Why the receive ended without success (cancel, not ready, no data, too
  // large, link failure).
  const std::string& FailureText() const { return failure_; }

 protected:
  void Execute() override;

 private:
  enum class BlockResult { Accepted, Repeated, Rejected };

  void ForwardStatus(const std::string& text, int kind, int position, int max, int extra);
  BlockResult ReceiveBlock(size_t n);
  bool ByteFollows(int waitMs);  // a byte arrives within waitMs (0: has arrived)
  void Reject();
  bool CancelRequested() const;
  void FailureCleanup(const std::string& message);

  std::string caption_;
  StatusDialog& dialog_;
  TPortRec& port_;
  const size_t maxBytes_;

  bool success_ = false;
  ByteString data_;
  std::string failure_;

  // One run's state.
  uint32_t expected_ = 0;  // block number awaited, counting from 1 without wrapping
  uint32_t startTick_ = 0;
  bool started_ = false;
};

// Why a receive that grew past `maxBytes` was refused.
std::string ReceivedTooMuchText(size_t maxBytes);

}  // namespace tessel
