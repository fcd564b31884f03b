#pragma once
// Streams an operating-system image into the calculator's loader: the length
// (four bytes, low byte first), then the image, in pieces of at most 2048
// bytes, each written whole. The link is closed at the end on every path.
//
// Threads: the constructor starts the thread at once; Execute runs on it and
// hands every status call to the UI thread through StatusCallback, waiting
// for each. The owner waits with WaitFor() (on the UI thread it keeps serving
// those hand-overs) and only then reads Success() and FailureText(). The send
// has no cancel: once started it runs to the end or to a failure.

#include <string>

#include "link/port.h"
#include "protocols/transfer_thread.h"

namespace tessel {

// A link that takes nothing of the image for this long is dead.
inline constexpr uint32_t kRomStallLimitMs = 10000;

// Sender-thread base: the file to send and the status relay.
class TYModemTX : public TransferThread {
 public:
  TYModemTX(std::string fileName, TProgressEvent statusCallback, UiBridge& bridge = Ui());

  const std::string& FileName() const { return fileName_; }

 private:
  std::string fileName_;
};

class TSTX final : public TYModemTX {
 public:
  // `port` must be open; the sender closes it when it ends.
  TSTX(std::string fileName, TProgressEvent statusCallback, TPortRec& port = CommPort,
       UiBridge& bridge = Ui());
  ~TSTX() override;

  // After the thread has ended: true only when every byte of the stream was written.
  bool Success() const { return success_; }
  // Why the send failed; empty after success.
  const std::string& FailureText() const { return failure_; }

 protected:
  void Execute() override;

 private:
  ByteString LoadStream();
  void WriteStream(const ByteString& stream);

  TPortRec& port_;
  bool success_ = false;
  std::string failure_;
};

}  // namespace tessel
