/*
 * Keeps the one link record for a serial port or the USB device. OpenPort picks the backend by
 * name and sets the record and LinkTimings; ReadPort, WritePort and ClearInput then dispatch on
 * IsUsb, and every device failure ends in FatalLinkError. On USB, reads hand out bytes from chunks
 * the reader fetches into RxBuffer, tracked by RxPos, RxCount and an idle clock; on serial, reads
 * use the record's time-out C + B * bytes. The last open failure's explanation waits under a mutex
 * for TakeLinkNotice.
 */
#include "link/port.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <mutex>
#include <utility>

#include "link/link_helpers.h"
#include "link/link_notice.h"
#include "link/link_trace.h"
#include "link/serial_port.h"
#include "link/usb_device.h"
#include "link/usb_reader.h"
#include "support/ticks.h"
#include "support/ui_bridge.h"

namespace tessel {

TPortRec CommPort;
std::atomic<uint32_t> LastReceiveTick{0};
std::atomic<bool> LinkAbort{false};
TLinkTimings LinkTimings;

namespace {

constexpr int kShortTimeout = 100;
constexpr int kLongTimeout = 3000;
constexpr int kUsbWriteTimeout = 1000;
constexpr uint32_t kClearInputLimit = 2000;  // a line that never goes quiet

std::mutex noticeMutex;
std::string lastNotice;

std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// Matches only the upper-case device name anywhere in the name, so a lower-case name misses unless
// the caller upper-cases it first, as UsbDevicePresent does.
bool IsUsbName(const std::string& name) {
  return name.find(Upper(UsbDeviceName)) != std::string::npos;
}

// Zero in IdleSince means "no idle period", so a tick of 0 is moved to 1.
uint32_t NonZeroTick() {
  uint32_t now = GetTickCount();
  return now != 0 ? now : 1;
}

int SerialWriteTimeout(size_t bytes) {
  // Example: 10 bytes allow 100 + 300 = 400 ms.
  return 100 + 30 * static_cast<int>(bytes);
}

void OpenUsb(TPortRec& port) {
  // The chunk and the idle clock are reset before the open; handle value 1 only marks the pipes as
  // open for IsPortOpen.
  LinkTimings = {50, 100};
  port.RxCount = 0;
  port.RxPos = 1;
  port.IdleSince = 0;
  port.IsUsb = true;
  std::string notice;
  port.Usb = MakeUsbDevice()->Open(notice);
  if (!port.Usb) {
    SetLinkNotice(notice);
    FatalLinkError();
  }
  port.ReadHandle = 1;
  port.WriteHandle = 1;
}

void OpenSerial(TPortRec& port, const std::string& name, int baud) {
  std::string notice;
  int handle = serial::Open(SerialDevicePath(name), baud, notice);
  if (handle < 0) {
    SetLinkNotice(notice);
    FatalLinkError();
  }
  // Example: at 19200 baud the link settles 50 ms after a receive and 100 ms after a cancel; at
  // 9600 or slower it settles 100 ms and 1000 ms.
  LinkTimings = baud > 9600 ? TLinkTimings{50, 100} : TLinkTimings{100, 1000};
  port.ReadHandle = handle;
  port.WriteHandle = handle;
  port.IsUsb = false;
  SetLongTimeouts(port);
}

int ReadSerial(TPortRec& port, ByteString& buf) {
  int timeout = port.ReadTimeoutConstant + port.ReadTimeoutPerByte * static_cast<int>(buf.size());
  long count = serial::Read(port.ReadHandle, buf.data(), buf.size(), timeout, &LinkAbort);
  if (count < 0)
    FatalLinkError();
  return static_cast<int>(count);
}

int ReadUsb(TPortRec& port, ByteString& buf, int timeoutMs) {
  // The idle period restarts every second, so a longer wait would never end.
  timeoutMs = std::clamp(timeoutMs, 0, 1000);
  const uint32_t wanted = static_cast<uint32_t>(buf.size());
  uint32_t filled = 0;
  UiBridge& ui = Ui();
  while (filled < wanted) {
    // RxPos past RxCount means the chunk is used up; fetching repeats until a chunk arrives, the
    // idle time-out passes or LinkAbort is set.
    if (port.RxPos > port.RxCount) {
      for (;;) {
        if (ui.IsUiThread())
          ui.ProcessMessages();
        // A read of what has arrived takes only a chunk that is there.
        FetchUsbInput(port, timeoutMs > 0);
        if (port.RxCount > 0) {
          port.IdleSince = 0;
        } else {
          uint32_t now = NonZeroTick();
          if (port.IdleSince == 0)
            port.IdleSince = now;
          uint32_t idle = now - port.IdleSince;
          if (idle >= 1000)
            port.IdleSince = now;  // a new idle period begins
          if (idle >= static_cast<uint32_t>(timeoutMs))
            break;
        }
        if (port.RxPos <= port.RxCount || LinkAbort.load())
          break;
      }
      if (port.RxPos > port.RxCount)
        break;
    }
    // RxPos is 1-based: with RxCount 10, RxPos 4 and 20 bytes wanted, RxBuffer[3..9] (7 bytes) is
    // copied, RxPos becomes 11 and the next round fetches again.
    uint32_t n = std::min(port.RxCount - port.RxPos + 1, wanted - filled);
    std::memcpy(buf.data() + filled, port.RxBuffer + port.RxPos - 1, n);
    port.RxPos += n;
    filled += n;
  }
  return static_cast<int>(filled);
}

bool AllZero(const ByteString& buf, size_t count) {
  return std::all_of(buf.begin(), buf.begin() + static_cast<long>(std::min(count, buf.size())),
                     [](char c) { return c == 0; });
}

void ClearSerialInput(TPortRec& port) {
  const int savedConstant = port.ReadTimeoutConstant;
  const int savedPerByte = port.ReadTimeoutPerByte;
  SetShortTimeouts(port);
  const uint32_t start = GetTickCount();
  ByteString buf(6, '\0');
  // Each round purges and then reads 6 bytes with short time-outs; ReadPort zero-fills what did
  // not come, so two all-zero rounds in a row count as quiet.
  for (int quiet = 0; quiet < 2 && GetTickCount() - start < kClearInputLimit;) {
    if (!serial::Purge(port.ReadHandle))
      FatalLinkError();
    ReadPort(port, buf, 0);
    quiet = AllZero(buf, 6) ? quiet + 1 : 0;
  }
  SetPortTimeouts(port, savedConstant, savedPerByte);
}

void ClearUsbInput(TPortRec& port) {
  const uint32_t start = GetTickCount();
  ByteString buf(300, '\0');
  // The held chunk is dropped before each 300-byte read with a 10 ms idle wait; four rounds whose
  // first 6 bytes are zero end the drain, and the chunk is dropped once more at the end.
  for (int quiet = 0; quiet < 4 && GetTickCount() - start < kClearInputLimit;) {
    port.RxCount = 0;
    port.RxPos = 1;
    ReadPort(port, buf, 10);
    quiet = AllZero(buf, 6) ? quiet + 1 : 0;
  }
  port.RxCount = 0;
  port.RxPos = 1;
}

}  // namespace

void SetLinkNotice(const std::string& line) {
  if (line.empty())
    return;
  std::lock_guard lock(noticeMutex);
  lastNotice = line;
}

std::string TakeLinkNotice() {
  std::lock_guard lock(noticeMutex);
  return std::exchange(lastNotice, std::string());
}

bool IsPortOpen(const TPortRec& port) {
  return port.ReadHandle != 0 || port.WriteHandle != 0;
}

void ResetPortRec(TPortRec& port) {
  port.ReadHandle = 0;
  port.WriteHandle = 0;
  port.IsUsb = false;
  port.RxCount = 0;
  port.RxPos = 1;
  port.IdleSince = 0;
  port.ReadTimeoutConstant = kLongTimeout;
  port.ReadTimeoutPerByte = 1;
}

std::string SerialDevicePath(const std::string& name) {
  // "COM" is matched case-sensitively with one to three digits, and only 1 to 256 map through
  // serial::ComPortPath: "COM3" maps, while "COM0" or "COM300" is returned as written.
  if (name.size() > 3 && name.size() <= 6 && name.compare(0, 3, "COM") == 0 &&
      std::all_of(name.begin() + 3, name.end(), [](unsigned char c) { return std::isdigit(c); })) {
    int number = std::stoi(name.substr(3));
    if (number >= 1 && number <= 256)
      return serial::ComPortPath(number);
  }
  return name;
}

void OpenPort(TPortRec& port, const std::string& name, int baud) {
  // Callers close first; a forgotten close must not leak the device.
  if (IsPortOpen(port) || port.Usb)
    ClosePort(port);
  if (IsUsbName(name)) {
    // A fresh connection holds nothing from before: what comes is what the
    // calculator sends from now on, such as a screen sent the moment it is
    // connected, which a drain would eat.
    OpenUsb(port);
  } else {
    OpenSerial(port, name, baud);
    // Only what the port held before it was opened is stale; waiting for the
    // line to go quiet would eat what the calculator starts sending now.
    if (!serial::Purge(port.ReadHandle))
      FatalLinkError();
  }
}

void ClosePort(TPortRec& port) noexcept {
  StopUsbReader(port);
  port.Usb.reset();  // closes both pipes
  if (!port.IsUsb) {
    // Serial: both fields hold the one descriptor; close it once.
    if (port.ReadHandle >= 3)
      serial::Close(port.ReadHandle);
    if (port.WriteHandle >= 3 && port.WriteHandle != port.ReadHandle)
      serial::Close(port.WriteHandle);
  }
  ResetPortRec(port);
}

int ReadPort(TPortRec& port, ByteString& buf, int timeoutMs) {
  // Clearing LinkAbort first means an abort set before this call has no effect on it; only one set
  // while the read waits ends the wait.
  LinkAbort.store(false);
  int count = 0;
  if (!buf.empty()) {
    if (port.IsUsb) {
      if (!port.Usb)
        FatalLinkError();
      count = ReadUsb(port, buf, timeoutMs);
    } else {
      if (port.ReadHandle < 3)
        FatalLinkError();
      count = ReadSerial(port, buf);
    }
  }
  // Bytes past the count become zero, so callers such as the drains here can test the buffer
  // without the count.
  std::fill(buf.begin() + count, buf.end(), '\0');
  if (count > 0) {
    LastReceiveTick.store(GetTickCount());
    TraceIfOn("R", buf.data(), static_cast<size_t>(count));
  }
  return count;
}

int ReadPortWithin(TPortRec& port, ByteString& buf, int waitMs) {
  if (port.IsUsb)
    return ReadPort(port, buf, waitMs);
  const int constant = port.ReadTimeoutConstant, perByte = port.ReadTimeoutPerByte;
  SetPortTimeouts(port, waitMs, 0);
  const int got = ReadPort(port, buf, waitMs);
  SetPortTimeouts(port, constant, perByte);
  return got;
}

void WritePort(TPortRec& port, std::string_view data) {
  // Tracing comes before the write, so data that then fails to go still appears in the trace.
  TraceIfOn("W", data.data(), data.size());
  if (data.empty())
    return;
  long written = -1;
  // A missing device or handle leaves written at -1, which never equals a non-zero size, so a
  // closed link also ends in FatalLinkError.
  if (port.IsUsb) {
    if (port.Usb)
      written = port.Usb->Write(data.data(), data.size(), kUsbWriteTimeout, true);
  } else if (port.WriteHandle >= 3) {
    written = serial::Write(port.WriteHandle, data.data(), data.size(),
                            SerialWriteTimeout(data.size()), true);
  }
  if (written != static_cast<long>(data.size()))
    FatalLinkError();
}

long WriteRaw(TPortRec& port, std::string_view data) {
  long written = -1;
  if (port.IsUsb) {
    if (port.Usb)
      written = port.Usb->Write(data.data(), data.size(), kUsbWriteTimeout, false);
  } else if (port.WriteHandle >= 3) {
    written = serial::Write(port.WriteHandle, data.data(), data.size(),
                            SerialWriteTimeout(data.size()), false);
  }
  if (written > 0)
    TraceIfOn("W", data.data(), static_cast<size_t>(written));
  return written;
}

void ClearInput(TPortRec& port) {
  if (port.IsUsb)
    ClearUsbInput(port);
  else
    ClearSerialInput(port);
}

void SetPortTimeouts(TPortRec& port, int constantMs, int perByteMs) {
  if (port.IsUsb)
    return;
  port.ReadTimeoutConstant = constantMs;
  port.ReadTimeoutPerByte = perByteMs;
  if (IsPortOpen(port) && !serial::Usable(port.ReadHandle))
    FatalLinkError();
}

void SetShortTimeouts(TPortRec& port) {
  SetPortTimeouts(port, kShortTimeout, 1);
}
void SetLongTimeouts(TPortRec& port) {
  SetPortTimeouts(port, kLongTimeout, 1);
}

bool UsbDevicePresent(const std::string& name) {
  // The name is upper-cased here, so any letter case is found. The probe's notice is kept whether
  // or not the device is there, and SetLinkNotice ignores an empty one.
  if (!IsUsbName(Upper(name)))
    return false;
  std::string notice;
  bool present = MakeUsbDevice()->Present(notice);
  SetLinkNotice(notice);
  return present;
}

}  // namespace tessel
