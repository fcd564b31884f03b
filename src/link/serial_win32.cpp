#include <windows.h>

#include <algorithm>
#include <map>
#include <mutex>

#include "link/serial_port.h"
#include "support/wide_text.h"

namespace tessel::serial {
namespace {

// Queue sizes of the device driver, each way.
constexpr DWORD kQueueBytes = 2048;
// Reads wait in slices this long, so a stop request ends a long read soon.
constexpr DWORD kAbortSliceMs = 100;
// Write time-out: this much plus so much per byte.
constexpr DWORD kWriteConstantMs = 100;
constexpr DWORD kWritePerByteMs = 30;

// The link keeps its handles as small numbers: each open device gets one.
class Handles {
 public:
  int Add(HANDLE device) {
    std::lock_guard lock(mutex_);
    const int id = next_++;
    devices_[id] = {device, {}};
    return id;
  }
  HANDLE Take(int id) {
    std::lock_guard lock(mutex_);
    auto it = devices_.find(id);
    if (it == devices_.end())
      return INVALID_HANDLE_VALUE;
    HANDLE device = it->second.device;
    devices_.erase(it);
    return device;
  }
  HANDLE Find(int id) {
    std::lock_guard lock(mutex_);
    auto it = devices_.find(id);
    return it == devices_.end() ? INVALID_HANDLE_VALUE : it->second.device;
  }
  // Sets the device's read time-out unless it already has this one.
  bool SetReadTimeout(int id, DWORD ms) {
    std::lock_guard lock(mutex_);
    auto it = devices_.find(id);
    if (it == devices_.end())
      return false;
    if (it->second.readTimeoutMs == ms)
      return true;
    COMMTIMEOUTS timeouts{};
    timeouts.ReadIntervalTimeout = 0;
    timeouts.ReadTotalTimeoutMultiplier = 0;
    timeouts.ReadTotalTimeoutConstant = ms;
    timeouts.WriteTotalTimeoutMultiplier = kWritePerByteMs;
    timeouts.WriteTotalTimeoutConstant = kWriteConstantMs;
    if (!::SetCommTimeouts(it->second.device, &timeouts))
      return false;
    it->second.readTimeoutMs = ms;
    return true;
  }

 private:
  struct Device {
    HANDLE device;
    DWORD readTimeoutMs = MAXDWORD;  // none set yet
  };
  std::mutex mutex_;
  std::map<int, Device> devices_;
  int next_ = 3;
};

Handles& OpenDevices() {
  static Handles handles;
  return handles;
}

bool Configure(HANDLE device, int baud) {
  DCB dcb{};
  dcb.DCBlength = sizeof dcb;
  if (!::GetCommState(device, &dcb))
    return false;
  dcb.BaudRate = static_cast<DWORD>(baud);
  dcb.ByteSize = 8;
  dcb.Parity = NOPARITY;
  dcb.StopBits = ONESTOPBIT;
  // Binary, DTR and RTS held on while open; no flow control, no parity
  // check, no character replaced or dropped, no abort on an error.
  dcb.fBinary = TRUE;
  dcb.fParity = FALSE;
  dcb.fOutxCtsFlow = FALSE;
  dcb.fOutxDsrFlow = FALSE;
  dcb.fDtrControl = DTR_CONTROL_ENABLE;
  dcb.fDsrSensitivity = FALSE;
  dcb.fTXContinueOnXoff = FALSE;
  dcb.fOutX = FALSE;
  dcb.fInX = FALSE;
  dcb.fErrorChar = FALSE;
  dcb.fNull = FALSE;
  dcb.fRtsControl = RTS_CONTROL_ENABLE;
  dcb.fAbortOnError = FALSE;
  return ::SetCommState(device, &dcb) && ::SetupComm(device, kQueueBytes, kQueueBytes);
}

std::string OpenFailureNotice(const std::string& path, DWORD error) {
  switch (error) {
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
      return path + " is in use by another program: close it and try again.";
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return path + " does not exist: check the cable and the port's name in the Device Manager.";
    default:
      return {};
  }
}

}  // namespace

std::string ComPortPath(int number) {
  return "\\\\.\\COM" + std::to_string(number);
}

int Open(const std::string& path, int baud, std::string& notice) {
  HANDLE device = ::CreateFileW(Wide(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                OPEN_EXISTING, 0, nullptr);
  if (device == INVALID_HANDLE_VALUE) {
    notice = OpenFailureNotice(path, ::GetLastError());
    return -1;
  }
  if (::GetFileType(device) != FILE_TYPE_CHAR || !Configure(device, baud)) {
    DCB probe{};
    probe.DCBlength = sizeof probe;
    if (!::GetCommState(device, &probe))
      notice = path + " is not a serial port.";
    ::CloseHandle(device);
    return -1;
  }
  const int handle = OpenDevices().Add(device);
  // Writes are bounded by the device's time-outs: set them before any write.
  if (!OpenDevices().SetReadTimeout(handle, 1)) {
    Close(handle);
    return -1;
  }
  return handle;
}

void Close(int handle) {
  HANDLE device = OpenDevices().Take(handle);
  if (device != INVALID_HANDLE_VALUE)
    ::CloseHandle(device);
}

long Read(int handle, char* buf, size_t size, int timeoutMs, const std::atomic<bool>* abort) {
  HANDLE device = OpenDevices().Find(handle);
  if (device == INVALID_HANDLE_VALUE)
    return -1;
  const DWORD start = ::GetTickCount();
  const DWORD total = static_cast<DWORD>(std::max(timeoutMs, 0));
  size_t got = 0;
  while (got < size) {
    if (abort && abort->load())
      break;
    const DWORD elapsed = ::GetTickCount() - start;
    if (elapsed >= total && got > 0)
      break;
    DWORD left = elapsed >= total ? 0 : total - elapsed;
    if (abort)
      left = std::min(left, kAbortSliceMs);
    // A total time-out of 0 with no interval time-out would wait for every
    // byte asked for: take what is there by waiting at least a millisecond.
    if (!OpenDevices().SetReadTimeout(handle, std::max<DWORD>(left, 1)))
      return -1;
    DWORD n = 0;
    const DWORD want = static_cast<DWORD>(std::min<size_t>(size - got, kQueueBytes));
    if (!::ReadFile(device, buf + got, want, &n, nullptr))
      return -1;  // the device has gone
    got += n;
    if (::GetTickCount() - start >= total)
      break;
  }
  return static_cast<long>(got);
}

long Write(int handle, const char* data, size_t size, int timeoutMs, bool all) {
  HANDLE device = OpenDevices().Find(handle);
  if (device == INVALID_HANDLE_VALUE)
    return -1;
  const DWORD start = ::GetTickCount();
  size_t done = 0;
  while (done < size) {
    DWORD n = 0;
    const DWORD want = static_cast<DWORD>(std::min<size_t>(size - done, kQueueBytes));
    if (!::WriteFile(device, data + done, want, &n, nullptr))
      return -1;
    done += n;
    if (!all && done > 0)
      break;
    if (::GetTickCount() - start >= static_cast<DWORD>(std::max(timeoutMs, 0)))
      break;
  }
  return static_cast<long>(done);
}

bool Purge(int handle) {
  HANDLE device = OpenDevices().Find(handle);
  return device != INVALID_HANDLE_VALUE &&
         ::PurgeComm(device, PURGE_RXCLEAR | PURGE_TXCLEAR | PURGE_RXABORT | PURGE_TXABORT);
}

bool Usable(int handle) {
  HANDLE device = OpenDevices().Find(handle);
  DWORD errors = 0;
  return device != INVALID_HANDLE_VALUE && ::ClearCommError(device, &errors, nullptr);
}

}  // namespace tessel::serial
