// The calculator's USB device played over a Unix stream socket named like the
// device, in the folder that TESSEL_USB_ROOT names.

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "link/link_texts.h"
#include "link/port.h"
#include "link/usb_device.h"

namespace tessel {
namespace {

using Clock = std::chrono::steady_clock;

// Rounds the time left up to whole milliseconds, so a deadline 0.3 ms away gives 1 and only a
// passed deadline gives 0.
int MillisLeft(Clock::time_point deadline) {
  auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

class SocketPipes : public UsbPipes {
 public:
  explicit SocketPipes(int fd) : fd_(fd) {}
  ~SocketPipes() override { ::close(fd_); }

  // Returns the bytes received (at most kUsbChunk), 0 when the wait ran out or was interrupted,
  // and -1 once the socket failed or the peer closed; gone_ stays set, so every later call returns
  // -1 at once.
  int Read(uint8_t* buf, size_t size, int timeoutMs) override {
    if (gone_.load())
      return -1;
    struct pollfd p {
      fd_, POLLIN, 0
    };
    int ready = ::poll(&p, 1, timeoutMs);
    if (ready <= 0)
      return ready < 0 && errno != EINTR ? Gone() : 0;
    // poll reported data, so recv need not block; a result of 0 means the peer closed.
    ssize_t n = ::recv(fd_, buf, std::min(size, kUsbChunk), MSG_DONTWAIT);
    if (n > 0)
      return static_cast<int>(n);
    if (n < 0 && (errno == EINTR || errno == EAGAIN))
      return 0;
    return Gone();  // the calculator's end closed
  }

  // With all, sends until every byte is out or the deadline passes; without it, returns after the
  // first send that moves bytes. The result may be short of size; MSG_NOSIGNAL keeps a closed peer
  // from raising SIGPIPE.
  long Write(const char* data, size_t size, int timeoutMs, bool all) override {
    if (gone_.load())
      return -1;
    auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    size_t done = 0;
    while (done < size) {
      ssize_t n = ::send(fd_, data + done, size - done, MSG_NOSIGNAL | MSG_DONTWAIT);
      if (n > 0) {
        done += static_cast<size_t>(n);
        if (!all)
          break;
        continue;
      }
      if (n < 0 && errno != EINTR && errno != EAGAIN)
        return Gone();
      // Reached only when send moved nothing, so it waits for room; with timeoutMs 0 the loop ends
      // after the first attempt.
      int left = MillisLeft(deadline);
      if (left == 0)
        break;
      struct pollfd p {
        fd_, POLLOUT, 0
      };
      ::poll(&p, 1, left);
    }
    return static_cast<long>(done);
  }

  // The shutdown wakes a poll already waiting in Read or Write, which then sees gone_.
  void Interrupt() override {
    gone_.store(true);
    ::shutdown(fd_, SHUT_RDWR);
  }

 private:
  int Gone() {
    gone_.store(true);
    return -1;
  }

  int fd_;
  std::atomic<bool> gone_{false};
};

class SocketUsbDevice : public UsbDevice {
 public:
  // Joins folder and device name with exactly one slash; an empty folder leaves the bare name,
  // relative to the working folder.
  explicit SocketUsbDevice(std::string folder) : path_(std::move(folder)) {
    if (!path_.empty() && path_.back() != '/')
      path_ += '/';
    path_ += UsbDeviceName;
  }

  bool Present(std::string& notice) override {
    int fd = Connect(notice);
    if (fd < 0)
      return false;
    ::close(fd);
    return true;
  }

  std::shared_ptr<UsbPipes> Open(std::string& notice) override {
    int fd = Connect(notice);
    if (fd < 0)
      return nullptr;
    return std::make_shared<SocketPipes>(fd);
  }

 private:
  int Connect(std::string& notice) {
    struct sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // sun_path must also hold the terminating NUL, so a path exactly its length is refused.
    if (path_.size() >= sizeof address.sun_path) {
      notice = Tr(text::kUsbPathTooLong, {path_});
      return -1;
    }
    std::memcpy(address.sun_path, path_.c_str(), path_.size() + 1);
    // Non-blocking, so a full accept queue makes connect fail with EAGAIN rather than wait; that
    // is retried every 5 ms for up to one second.
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
      return -1;
    // A full accept queue is only a busy calculator side: retry briefly.
    auto deadline = Clock::now() + std::chrono::milliseconds(1000);
    for (;;) {
      if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
        return fd;
      if (errno == EAGAIN && Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        continue;
      }
      // Only a permission failure sets notice; any other failure leaves it untouched.
      if (errno == EACCES)
        notice = Tr(text::kNoSocketPermission, {path_});
      ::close(fd);
      return -1;
    }
  }

  std::string path_;
};

}  // namespace

std::unique_ptr<UsbDevice> MakeSocketUsbDevice(const std::string& folder) {
  return std::make_unique<SocketUsbDevice>(folder);
}

}  // namespace tessel
