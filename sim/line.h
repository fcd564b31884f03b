#pragma once
// The calculator's end of a link: bytes in and out, with the cable's speed
// (serial), 64-byte writes (USB) and injected faults. Backends feed received
// bytes through Deliver() from a reader thread of their own; the role's
// thread reads and writes.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <string_view>

#include "sim/virtual_calculator.h"

namespace tessel::sim {

using Clock = std::chrono::steady_clock;

// Thrown out of a wait when the role was stopped or the cable was pulled for good.
class LineClosed : public Error {
 public:
  using Error::Error;
};

// The random faults of one direction.
class FaultStream {
 public:
  FaultStream(const Faults& faults, uint64_t stream);
  ByteString Apply(std::string_view bytes);  // corrupted, dropped and doubled as drawn

 private:
  Faults faults_;
  std::mt19937_64 rng_;
  std::uniform_real_distribution<double> chance_{0.0, 1.0};
};

// Time of one byte on a line at `baud` (start, 8 data, stop bits); zero when unpaced.
std::chrono::nanoseconds ByteTime(int baud);

class Line {
 public:
  Line(const LinkOptions& options);
  virtual ~Line();
  Line(const Line&) = delete;
  Line& operator=(const Line&) = delete;

  virtual std::string PortName() const = 0;
  virtual bool IsUsb() const = 0;

  // Sends every byte (serial: at line speed; USB: in writes of at most 64
  // bytes, waiting for the kit to connect). Throws LineClosed.
  void Write(std::string_view bytes);
  int ReadByte(int timeoutMs);                      // -1 on time-out; throws LineClosed
  ByteString Read(size_t count, int timeoutMs);     // up to count, within timeoutMs in all
  ByteString ReadSome(size_t most, int timeoutMs);  // what has arrived, waiting for the first byte
  void DrainInput();                                // drops what has arrived

  void Stop();  // every wait ends with LineClosed from now on
  bool Stopped() const { return stopped_; }
  void Unplug();
  void Replug();
  bool Plugged() const { return plugged_; }
  // Nothing reaches the calculator for ms from now, as if the line hung:
  // what the kit sends meanwhile arrives after the pause.
  void StallInput(int ms);

  int64_t BytesOut() const { return bytesOut_; }
  int64_t BytesIn() const { return bytesIn_; }
  int Baud() const { return baud_; }

  // For the cable, which paces and damages on input only: off = this end's
  // output is written as it comes, without pacing or faults.
  void SetPaceOutput(bool on) { paceOut_ = on; }

 protected:
  // Backends: bytes the kit sent, as read from the device.
  void Deliver(std::string_view bytes);
  // Backends: write all of `bytes` to the device (USB: one chunk of <= 64).
  // Returns false when the line went away meanwhile (the caller waits and retries).
  virtual bool DeviceWrite(std::string_view bytes) = 0;
  virtual void DeviceUnplug() = 0;
  virtual void DeviceReplug() = 0;
  virtual size_t WriteChunk() const = 0;  // largest single device write
  void CheckReplug();
  void ThrowIfStopped();
  void WaitUntil(Clock::time_point when);  // sleeps, waking on Stop

  std::atomic<bool> stopped_{false};
  std::atomic<bool> plugged_{true};

 private:
  struct Pending {
    Clock::time_point ready;
    char byte;
  };
  void StallOrUnplugAt(int64_t outCount);

  int baud_;
  std::chrono::nanoseconds byteTime_;
  Faults faults_;
  FaultStream outFaults_;
  FaultStream inFaults_;
  bool paceOut_ = true;

  std::mutex mutex_;  // guards the input queue and the line clocks
  std::condition_variable arrived_;
  std::deque<Pending> input_;
  Clock::time_point rxFree_{};
  Clock::time_point txFree_{};
  Clock::time_point stallUntil_{};
  Clock::time_point replugAt_{};
  bool replugPending_ = false;
  bool stalled_ = false;
  bool unpluggedForGood_ = false;
  std::atomic<int64_t> bytesOut_{0};
  std::atomic<int64_t> bytesIn_{0};
};

// Opens the link the options name; throws tessel::Error with the reason.
std::unique_ptr<Line> OpenLine(const LinkOptions& options);

}  // namespace tessel::sim
