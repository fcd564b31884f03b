/*
 * Simulates the calculator's end of a link. Outgoing bytes pass through a per-direction fault
 * stream, are cut into device-sized pieces, are paced at line speed and are checked against the
 * stall and unplug marks before DeviceWrite. A backend's reader thread hands incoming bytes to
 * Deliver, which damages them and stamps each with the time it would finish arriving. Read,
 * ReadSome and ReadByte take only bytes whose time has come, sleeping on arrived_. mutex_ guards
 * the queue and the rx/tx clocks shared by both threads, and Stop wakes every wait so that it ends
 * in LineClosed.
 */
#include "sim/line.h"

#include <algorithm>
#include <thread>

namespace tessel::sim {

bool Faults::Any() const {
  return corrupt > 0 || drop > 0 || dup > 0;
}

// The seed is multiplied by a fixed odd constant and offset by the stream number. Directions 1 and
// 2 therefore draw different sequences from one seed, and a repeated seed repeats the same faults.
FaultStream::FaultStream(const Faults& faults, uint64_t stream)
    : faults_(faults), rng_(faults.seed * 0x9E3779B97F4A7C15ULL + stream) {}

namespace {

constexpr auto kPaceSlice = std::chrono::milliseconds(5);  // bytes are written in slices this long
constexpr auto kCatchUp = std::chrono::milliseconds(50);

// A direction whose flag is off keeps the stall and unplug settings but loses its random rates, so
// its FaultStream passes bytes through unchanged.
Faults OneWay(Faults f, bool on) {
  if (!on)
    f.corrupt = f.drop = f.dup = 0;
  return f;
}

}  // namespace

ByteString FaultStream::Apply(std::string_view bytes) {
  if (!faults_.Any())
    return ByteString(bytes);
  ByteString out;
  out.reserve(bytes.size() + 8);
  // Each byte is tested for drop first; a kept byte may get one bit flipped and may then be
  // appended twice. A test draws from the generator only when its rate is above zero, so switching
  // one fault off shifts the draws of the others.
  for (char c : bytes) {
    if (faults_.drop > 0 && chance_(rng_) < faults_.drop)
      continue;
    if (faults_.corrupt > 0 && chance_(rng_) < faults_.corrupt)
      c = static_cast<char>(static_cast<unsigned char>(c) ^ (1u << (rng_() % 8)));
    out += c;
    if (faults_.dup > 0 && chance_(rng_) < faults_.dup)
      out += c;
  }
  return out;
}

std::chrono::nanoseconds ByteTime(int baud) {
  if (baud <= 0)
    return std::chrono::nanoseconds(0);
  // Ten bit times per byte: at 9600 baud, 10e9 / 9600 gives 1041666 ns, about 1.04 ms a byte.
  return std::chrono::nanoseconds(10'000'000'000LL / baud);
}

// A USB link gets baud 0, so byteTime_ is zero and no line-speed pacing applies in either
// direction.
Line::Line(const LinkOptions& options)
    : baud_(options.kind == LinkOptions::Kind::Usb ? 0 : options.baud),
      byteTime_(ByteTime(baud_)),
      faults_(options.faults),
      outFaults_(OneWay(options.faults, options.faults.toPc), 1),
      inFaults_(OneWay(options.faults, options.faults.fromPc), 2) {}

Line::~Line() = default;

void Line::ThrowIfStopped() {
  if (stopped_)
    throw LineClosed("stopped");
  if (unpluggedForGood_)
    throw LineClosed("the cable was unplugged");
}

void Line::WaitUntil(Clock::time_point when) {
  std::unique_lock lock(mutex_);
  arrived_.wait_until(lock, when, [&] { return stopped_.load(); });
}

// The flag is cleared under the lock, but Replug runs after the lock is released because it calls
// into the backend.
void Line::CheckReplug() {
  bool due = false;
  {
    std::lock_guard lock(mutex_);
    if (replugPending_ && Clock::now() >= replugAt_) {
      replugPending_ = false;
      due = true;
    }
  }
  if (due)
    Replug();
}

void Line::StallInput(int ms) {
  std::lock_guard lock(mutex_);
  stallUntil_ = Clock::now() + std::chrono::milliseconds(ms);
}

// The stall fires once (stalled_). It blocks this writer for stallMs and sets stallUntil_, so
// input delivered meanwhile becomes ready only afterwards. The unplug fires once. Without a replug
// delay every later call throws; with one, a later CheckReplug plugs the line back in.
void Line::StallOrUnplugAt(int64_t outCount) {
  if (faults_.stallAfterBytes >= 0 && !stalled_ && outCount >= faults_.stallAfterBytes) {
    stalled_ = true;
    Clock::time_point until = Clock::now() + std::chrono::milliseconds(faults_.stallMs);
    {
      std::lock_guard lock(mutex_);
      stallUntil_ = until;
    }
    WaitUntil(until);
    ThrowIfStopped();
  }
  if (faults_.unplugAfterBytes >= 0 && outCount >= faults_.unplugAfterBytes && plugged_ &&
      !replugPending_) {
    faults_.unplugAfterBytes = -1;  // once
    Unplug();
    if (faults_.replugAfterMs < 0) {
      unpluggedForGood_ = true;
      throw LineClosed("the cable was unplugged after " + std::to_string(outCount) +
                       " bytes, as asked");
    }
    std::lock_guard lock(mutex_);
    replugAt_ = Clock::now() + std::chrono::milliseconds(faults_.replugAfterMs);
    replugPending_ = true;
  }
}

void Line::Write(std::string_view bytes) {
  ThrowIfStopped();
  ByteString out = paceOut_ ? outFaults_.Apply(bytes) : ByteString(bytes);
  std::string_view rest = out;
  while (!rest.empty()) {
    ThrowIfStopped();
    CheckReplug();
    StallOrUnplugAt(bytesOut_);
    // A piece is at most one device write and at most one 5 ms slice of line time. It is also cut
    // so that a stall or unplug mark falls exactly on a piece boundary. At 9600 baud a slice holds
    // 5 ms / 1.04 ms = 4 bytes. With bytesOut_ at 100 and a mark at 102, the piece shrinks to 2,
    // so the next pass sees 102.
    size_t chunk = std::min(rest.size(), WriteChunk());
    if (byteTime_.count() > 0 && paceOut_) {
      size_t perSlice = static_cast<size_t>(std::chrono::nanoseconds(kPaceSlice) / byteTime_);
      chunk = std::min(chunk, std::max<size_t>(perSlice, 1));
    }
    for (int64_t mark : {faults_.stallAfterBytes, faults_.unplugAfterBytes}) {
      if (mark > bytesOut_ && mark - bytesOut_ < static_cast<int64_t>(chunk))
        chunk = static_cast<size_t>(mark - bytesOut_);
    }
    std::string_view piece = rest.substr(0, chunk);
    // Discarded bytes are not added to bytesOut_, so marks are not reached while unplugged. The
    // short sleep keeps the loop from spinning through a long buffer.
    if (!plugged_) {  // a cut cable: the bytes go nowhere
      rest.remove_prefix(chunk);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      continue;
    }
    if (byteTime_.count() > 0 && paceOut_) {
      Clock::time_point done;
      {
        std::lock_guard lock(mutex_);
        // A write that is late by a little catches up; after a pause the line starts afresh.
        Clock::time_point now = Clock::now();
        // txFree_ is when the previous piece leaves the wire. If it is less than 50 ms behind now,
        // or still ahead, the new piece queues behind it, so back-to-back writes keep the full
        // rate. A stall pushes the start to stallUntil_. For example, 4 bytes at 9600 baud finish
        // about 4.17 ms after the start.
        Clock::time_point from = now - txFree_ < kCatchUp ? txFree_ : now;
        done = std::max(from, stallUntil_) + byteTime_ * chunk;
        txFree_ = done;
      }
      WaitUntil(done);
      ThrowIfStopped();
    }
    DeviceWrite(piece);
    bytesOut_ += static_cast<int64_t>(chunk);
    rest.remove_prefix(chunk);
  }
}

void Line::Deliver(std::string_view bytes) {
  if (!plugged_ || bytes.empty())
    return;
  ByteString in = inFaults_.Apply(bytes);
  std::lock_guard lock(mutex_);
  Clock::time_point now = Clock::now();
  // Each byte becomes ready one byte time after the latest of now, the stall end and the previous
  // byte. A burst read in one piece therefore still trickles out at line speed. bytesIn_ counts
  // the bytes as received, before faults.
  for (char c : in) {
    Clock::time_point ready = std::max(now, stallUntil_);
    if (byteTime_.count() > 0) {
      ready = std::max(ready, rxFree_) + byteTime_;
      rxFree_ = ready;
    }
    input_.push_back({ready, c});
  }
  bytesIn_ += static_cast<int64_t>(bytes.size());
  arrived_.notify_all();
}

// Returns when count bytes are ready or the deadline passes, so the result can be short or empty.
// A negative timeout gives one pass. Each wait lasts until the earliest of the deadline, 100 ms
// and the next byte's ready time; the 100 ms cap lets replug and stop checks run.
ByteString Line::Read(size_t count, int timeoutMs) {
  Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
  ByteString out;
  for (;;) {
    ThrowIfStopped();
    CheckReplug();
    std::unique_lock lock(mutex_);
    Clock::time_point now = Clock::now();
    while (out.size() < count && !input_.empty() && input_.front().ready <= now) {
      out += input_.front().byte;
      input_.pop_front();
    }
    if (out.size() >= count || now >= deadline)
      return out;
    Clock::time_point wake = std::min(deadline, now + std::chrono::milliseconds(100));
    if (!input_.empty())
      wake = std::min(wake, input_.front().ready);
    arrived_.wait_until(lock, wake);
  }
}

// Waits only for the first byte, then adds whatever else is already ready without waiting again.
ByteString Line::ReadSome(size_t most, int timeoutMs) {
  ByteString out = Read(1, timeoutMs);
  if (out.empty())
    return out;
  std::lock_guard lock(mutex_);
  Clock::time_point now = Clock::now();
  while (out.size() < most && !input_.empty() && input_.front().ready <= now) {
    out += input_.front().byte;
    input_.pop_front();
  }
  return out;
}

int Line::ReadByte(int timeoutMs) {
  ByteString b = Read(1, timeoutMs);
  return b.empty() ? -1 : static_cast<unsigned char>(b[0]);
}

// Bytes still on the wire (ready time ahead) are kept.
void Line::DrainInput() {
  std::lock_guard lock(mutex_);
  Clock::time_point now = Clock::now();
  while (!input_.empty() && input_.front().ready <= now) input_.pop_front();
}

// The lock is taken after setting stopped_, so a waiter cannot test the predicate and then miss
// this notify.
void Line::Stop() {
  stopped_ = true;
  std::lock_guard lock(mutex_);
  arrived_.notify_all();
}

void Line::Unplug() {
  // The exchange makes a second Unplug do nothing; queued input is discarded as a pulled cable
  // would lose it.
  if (!plugged_.exchange(false))
    return;
  DeviceUnplug();
  std::lock_guard lock(mutex_);
  input_.clear();
}

void Line::Replug() {
  if (plugged_)
    return;
  // plugged_ becomes true only after the backend has reconnected, so Write and Deliver never use a
  // half-restored device.
  DeviceReplug();
  plugged_ = true;
}

}  // namespace tessel::sim
