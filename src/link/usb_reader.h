#pragma once
// The USB reader: a thread that reads one chunk of at most 64 bytes from the
// read pipe each time ReadPort asks for one, so a read that blocks in the
// device never blocks the link's user.

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>

#include "link/port.h"
#include "support/worker_thread.h"

namespace tessel {

class TSafeRdThread;

struct UsbReaderState {
  std::mutex mutex;
  std::condition_variable changed;
  bool requested = false;       // the reader is asked for a chunk
  bool dataReady = false;       // a chunk waits in sharedBuffer
  bool requestPending = false;  // asked, and the chunk not taken yet (link side only)
  uint8_t sharedBuffer[64] = {};
  uint32_t sharedCount = 0;
  std::unique_ptr<TSafeRdThread> thread;
};

class TSafeRdThread : public WorkerThread {
 public:
  TSafeRdThread(std::shared_ptr<UsbPipes> pipes, UsbReaderState& state);
  ~TSafeRdThread() override;

 protected:
  void Execute() override;

 private:
  bool WaitForRequest();

  std::shared_ptr<UsbPipes> pipes_;
  UsbReaderState& state_;
  uint8_t buffer_[64] = {};
};

// One attempt to take a chunk from the reader into RxBuffer: waiting at most
// 100 ms for it, or without wait only one the reader already holds. Starts
// the reader on first use.
void FetchUsbInput(TPortRec& port, bool wait = true);

// Ends the reader by its flag and waits for it; the pipes are interrupted so a
// waiting read returns at once.
void StopUsbReader(TPortRec& port) noexcept;

}  // namespace tessel
