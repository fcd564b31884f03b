#pragma once
// Receives the calculator's screen dumps (ON and 1 pressed together): raw
// 1090-byte dumps with no protocol around them.
//
// Threads: TScreenCapture::Receive runs on the capture thread; StopRequested
// may be set from any thread. TReceiveThread starts at construction, hands
// each dump to the UI thread through SetDump (waiting until it has run), and
// is stopped with Stop() from any thread; the owner then waits with WaitFor()
// on the UI thread, which keeps serving the hand-over.

#include <atomic>
#include <functional>
#include <string>

#include "link/port.h"
#include "support/worker_thread.h"

namespace tessel {

// A pause this long inside a screen dump ends it: the dump is dropped.
inline constexpr uint32_t kScreenDumpGapMs = 2000;

class TScreenCapture {
 public:
  explicit TScreenCapture(TPortRec& port = CommPort) : port_(port) {}

  // One dump: exactly 1090 bytes, or empty after a stop request. Starts from
  // `initialData` (bytes already received, e.g. the 0x80 seen by the Kermit
  // server). Opens the link by `portName` if it is closed and leaves it closed.
  // A dump that pauses for more than 2 s is dropped and gathering starts
  // afresh, so a broken dump never merges with the next. An empty `portName`
  // returns `initialData` as it is. Raises tessel::Error("Error(The
  // connectivity kit is unable to open communications to: " + portName + ")")
  // when the link fails.
  ByteString Receive(const std::string& portName, const ByteString& initialData);

  std::atomic<bool> StopRequested{false};

 private:
  ByteString Gather(const ByteString& initialData);

  TPortRec& port_;
};

class TReceiveThread final : public WorkerThread {
 public:
  // The screen capture window's SetDump, run on the UI thread.
  using DumpSink = std::function<void(const ByteString& dump)>;

  TReceiveThread(DumpSink setDump, std::string portName, ByteString initialData,
                 TPortRec& port = CommPort, UiBridge& bridge = Ui());
  ~TReceiveThread() override;

  // Ends the receive in progress at its next read (within about a second)
  // and the thread after it; the partial dump is dropped.
  void Stop();

  // After the thread has ended: why it ended early (a link failure), or empty.
  std::string FailureText() const { return Finished() ? failure_ : std::string(); }

 protected:
  void Execute() override;

 private:
  DumpSink setDump_;
  std::string portName_;
  ByteString initialData_;
  TScreenCapture capture_;
  ByteString lastDump_;
  std::string failure_;
};

}  // namespace tessel
