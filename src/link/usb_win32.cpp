// The calculator's USB device as its Windows driver presents it: the device
// "\\.\RIRAR7+" and its pipes "PIPE0" (read) and "PIPE1" (write). Env
// TESSEL_USB_DEVICE_PREFIX replaces the "\\.\" in front of the names, so the
// tests can serve the pipes themselves (as named pipes).

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>

#include "link/link_texts.h"
#include "link/port.h"
#include "link/usb_device.h"
#include "support/wide_text.h"

namespace tessel {
namespace {

std::string DevicePath() {
  const char* prefix = std::getenv("TESSEL_USB_DEVICE_PREFIX");
  std::string name = UsbDeviceName;
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return std::string(prefix && *prefix ? prefix : "\\\\.\\") + name;
}

class Event {
 public:
  Event() : handle_(::CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
  ~Event() { ::CloseHandle(handle_); }
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  HANDLE Get() const { return handle_; }

 private:
  HANDLE handle_;
};

class DriverPipes : public UsbPipes {
 public:
  DriverPipes(HANDLE in, HANDLE out) : in_(in), out_(out) {}
  ~DriverPipes() override {
    // A read still pending must end before its buffer goes.
    if (reading_) {
      ::CancelIoEx(in_, &readOverlapped_);
      DWORD n = 0;
      ::GetOverlappedResult(in_, &readOverlapped_, &n, TRUE);
    }
    ::CloseHandle(in_);
    ::CloseHandle(out_);
  }

  // One overlapped read at a time; one that the time-out left pending is
  // waited for again by the next call, so no chunk is lost between calls.
  int Read(uint8_t* buf, size_t size, int timeoutMs) override {
    if (gone_.load())
      return -1;
    if (taken_ < count_)
      return HandOut(buf, size);
    if (!reading_ && !StartRead())
      return Gone();
    if (!reading_)
      return HandOut(buf, size);  // the read ended at once
    HANDLE waits[] = {readDone_.Get(), interrupted_.Get()};
    const DWORD woke =
        ::WaitForMultipleObjects(2, waits, FALSE, static_cast<DWORD>(std::max(timeoutMs, 0)));
    if (woke == WAIT_OBJECT_0 + 1 || gone_.load())
      return -1;
    if (woke != WAIT_OBJECT_0)
      return 0;
    DWORD n = 0;
    reading_ = false;
    if (!::GetOverlappedResult(in_, &readOverlapped_, &n, FALSE))
      return Gone();
    count_ = n;
    return HandOut(buf, size);
  }

  long Write(const char* data, size_t size, int timeoutMs, bool all) override {
    if (gone_.load())
      return -1;
    const DWORD start = ::GetTickCount();
    size_t done = 0;
    while (done < size) {
      OVERLAPPED overlapped{};
      overlapped.hEvent = writeDone_.Get();
      ::ResetEvent(writeDone_.Get());
      const DWORD want = static_cast<DWORD>(std::min<size_t>(size - done, 1 << 16));
      DWORD n = 0;
      if (!::WriteFile(out_, data + done, want, nullptr, &overlapped) &&
          ::GetLastError() != ERROR_IO_PENDING)
        return Gone();
      const DWORD elapsed = ::GetTickCount() - start;
      const DWORD left = elapsed >= static_cast<DWORD>(timeoutMs) ? 0 : timeoutMs - elapsed;
      if (::WaitForSingleObject(writeDone_.Get(), left) != WAIT_OBJECT_0)
        ::CancelIoEx(out_, &overlapped);
      if (!::GetOverlappedResult(out_, &overlapped, &n, TRUE) &&
          ::GetLastError() != ERROR_OPERATION_ABORTED)
        return Gone();
      done += n;
      if (!all || n < want)
        break;
    }
    return static_cast<long>(done);
  }

  void Interrupt() override {
    gone_.store(true);
    ::SetEvent(interrupted_.Get());
  }

 private:
  bool StartRead() {
    readOverlapped_ = {};
    readOverlapped_.hEvent = readDone_.Get();
    ::ResetEvent(readDone_.Get());
    DWORD n = 0;
    if (::ReadFile(in_, chunk_, sizeof chunk_, &n, &readOverlapped_)) {
      count_ = n;
      return true;
    }
    if (::GetLastError() != ERROR_IO_PENDING)
      return false;
    reading_ = true;
    return true;
  }

  // The chunk read, which holds at most 64 bytes, to a caller that may want
  // fewer; what it leaves comes with the next call.
  int HandOut(uint8_t* buf, size_t size) {
    const size_t n = std::min<size_t>(size, count_ - taken_);
    std::copy_n(chunk_ + taken_, n, buf);
    taken_ += n;
    if (taken_ == count_)
      taken_ = count_ = 0;
    return static_cast<int>(n);
  }

  int Gone() {
    gone_.store(true);
    return -1;
  }

  HANDLE in_, out_;
  Event readDone_, writeDone_, interrupted_;
  OVERLAPPED readOverlapped_{};
  bool reading_ = false;
  uint8_t chunk_[kUsbChunk] = {};
  size_t count_ = 0, taken_ = 0;
  std::atomic<bool> gone_{false};
};

std::string OpenNotice(DWORD error) {
  if (error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION)
    return Tr(text::kUsbInUse);
  return {};
}

class DriverUsbDevice : public UsbDevice {
 public:
  bool Present(std::string& notice) override {
    HANDLE device =
        ::CreateFileW(Wide(path_).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (device == INVALID_HANDLE_VALUE) {
      notice = OpenNotice(::GetLastError());
      return false;
    }
    ::CloseHandle(device);
    return true;
  }

  std::shared_ptr<UsbPipes> Open(std::string& notice) override {
    // Both are opened before either is checked.
    HANDLE in = Pipe("PIPE0", GENERIC_READ);
    const DWORD inError = ::GetLastError();
    HANDLE out = Pipe("PIPE1", GENERIC_WRITE);
    const DWORD outError = ::GetLastError();
    if (in != INVALID_HANDLE_VALUE && out != INVALID_HANDLE_VALUE)
      return std::make_shared<DriverPipes>(in, out);
    notice = OpenNotice(in == INVALID_HANDLE_VALUE ? inError : outError);
    if (in != INVALID_HANDLE_VALUE)
      ::CloseHandle(in);
    if (out != INVALID_HANDLE_VALUE)
      ::CloseHandle(out);
    return nullptr;
  }

 private:
  HANDLE Pipe(const char* name, DWORD access) {
    return ::CreateFileW(Wide(path_ + "\\" + name).c_str(), access, 0, nullptr, OPEN_EXISTING,
                         FILE_FLAG_OVERLAPPED, nullptr);
  }

  std::string path_ = DevicePath();
};

}  // namespace

std::unique_ptr<UsbDevice> MakeDriverUsbDevice() {
  return std::make_unique<DriverUsbDevice>();
}

}  // namespace tessel
