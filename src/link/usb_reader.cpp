/*
 * Runs USB reads on a thread of their own and hands chunks to the port one request at a time.
 * FetchUsbInput starts the thread on first use, raises a request and waits briefly for dataReady.
 * The thread waits for a request, polls the pipes until a chunk arrives, copies it into the shared
 * buffer and signals. All hand-off fields are guarded by the state's mutex and condition variable.
 * StopUsbReader terminates, wakes and interrupts the thread, joins it and drops the state.
 */
#include "link/usb_reader.h"

#include <chrono>
#include <cstring>

#include "link/usb_device.h"

namespace tessel {

using std::chrono::milliseconds;

namespace {
constexpr int kPollMs = 100;
}

TSafeRdThread::TSafeRdThread(std::shared_ptr<UsbPipes> pipes, UsbReaderState& state)
    : pipes_(std::move(pipes)), state_(state) {}

TSafeRdThread::~TSafeRdThread() {
  Terminate();
  WaitFor();
}

bool TSafeRdThread::WaitForRequest() {
  std::unique_lock lock(state_.mutex);
  while (!state_.requested) {
    if (Terminated())
      return false;
    // The timed wait lets a Terminate that comes without a notify be seen within kPollMs.
    state_.changed.wait_for(lock, milliseconds(kPollMs));
  }
  state_.requested = false;
  return true;
}

void TSafeRdThread::Execute() {
  while (WaitForRequest()) {
    int count = 0;
    // Read returns 0 after a quiet poll, so the loop runs until data arrives or the thread is
    // terminated.
    while (count <= 0 && !Terminated()) {
      count = pipes_->Read(buffer_, sizeof buffer_, kPollMs);
      if (count < 0) {
        // The device has gone: no chunk will come; the link's user finds out
        // through its next write or the presence probe. Wait to be closed.
        std::unique_lock lock(state_.mutex);
        while (!Terminated()) state_.changed.wait_for(lock, milliseconds(kPollMs));
        return;
      }
    }
    if (Terminated())
      return;
    std::lock_guard lock(state_.mutex);
    std::memcpy(state_.sharedBuffer, buffer_, static_cast<size_t>(count));
    state_.sharedCount = static_cast<uint32_t>(count);
    state_.dataReady = true;
    state_.changed.notify_all();
  }
}

void FetchUsbInput(TPortRec& port, bool wait) {
  if (!port.Reader) {
    port.Reader = std::make_shared<UsbReaderState>();
    port.Reader->thread = std::make_unique<TSafeRdThread>(port.Usb, *port.Reader);
    port.Reader->thread->Start();
  }
  UsbReaderState& reader = *port.Reader;
  std::unique_lock lock(reader.mutex);
  // requestPending keeps one request in flight. Fetches that repeat while the thread is still
  // reading do not ask again, so no chunk is requested before the last one is taken.
  if (!reader.requestPending) {
    reader.requested = true;
    reader.changed.notify_all();
  }
  reader.requestPending = true;
  // The port's input is emptied first, so a fetch that finds no chunk leaves RxCount at 0.
  port.RxCount = 0;
  port.RxPos = 1;
  // With `wait` false, only a chunk already delivered is picked up.
  const milliseconds patience(wait ? kPollMs : 0);
  if (reader.changed.wait_for(lock, patience, [&] { return reader.dataReady; })) {
    reader.dataReady = false;
    // Clearing requestPending lets the next fetch ask for the following chunk.
    reader.requestPending = false;
    std::memcpy(port.RxBuffer, reader.sharedBuffer, reader.sharedCount);
    port.RxCount = reader.sharedCount;
  }
}

void StopUsbReader(TPortRec& port) noexcept {
  if (!port.Reader)
    return;
  UsbReaderState& reader = *port.Reader;
  if (reader.thread) {
    // Order matters: Terminate, then notify to wake WaitForRequest, then Interrupt to end a
    // waiting Read, and join before the thread and state are released.
    reader.thread->Terminate();
    {
      std::lock_guard lock(reader.mutex);
      reader.changed.notify_all();
    }
    if (port.Usb)
      port.Usb->Interrupt();
    reader.thread->WaitFor();
    reader.thread.reset();
  }
  port.Reader.reset();
}

}  // namespace tessel
