// The USB end: a Unix stream socket "Rirar7+" in a folder, as the link's
// socket backend expects it.

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "sim/line_backends.h"

namespace tessel::sim {
namespace {

constexpr const char* kDeviceName = "Rirar7+";
constexpr auto kNoHostLimit = std::chrono::seconds(3);

sockaddr_un AddressOf(const std::string& path) {
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  std::memcpy(a.sun_path, path.c_str(), path.size() + 1);
  return a;
}

// True when something answers on the socket at path.
bool Answers(const std::string& path) {
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0)
    return false;
  sockaddr_un a = AddressOf(path);
  bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

UsbLine::UsbLine(const LinkOptions& options) : Line(options) {
  std::string folder = options.path;
  if (folder.empty()) {
    const char* root = std::getenv("TESSEL_USB_ROOT");
    if (root == nullptr || *root == '\0')
      throw Error(
          "TESSEL_USB_ROOT is not set. Set it to the folder where the virtual USB device "
          "should appear (the same folder the kit is given).");
    folder = root;
  }
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
    throw Error("The USB folder " + folder + " does not exist. Create it or set TESSEL_USB_ROOT.");
  path_ = folder + "/" + kDeviceName;
  if (path_.size() >= sizeof(sockaddr_un{}.sun_path))
    throw Error("The USB folder path is too long for a socket: " + folder +
                ". Use a shorter folder.");
  {
    std::lock_guard lock(mutex_);
    Listen();
  }
  reader_ = std::thread([this] { ReadLoop(); });
}

UsbLine::~UsbLine() {
  quit_ = true;
  Stop();
  if (reader_.joinable())
    reader_.join();
  std::lock_guard lock(mutex_);
  conn_.reset();
  if (listen_) {
    listen_.reset();
    ::unlink(path_.c_str());
  }
}

UsbLine::Socket::~Socket() {
  ::close(fd);
}

void UsbLine::Listen() {
  struct stat st {};
  if (::lstat(path_.c_str(), &st) == 0) {
    if (!S_ISSOCK(st.st_mode))
      throw Error(path_ + " exists and is not a socket. Remove it or choose another folder.");
    if (Answers(path_))
      throw Error("Another virtual calculator is already plugged in at " + path_ +
                  ". Stop it first.");
    ::unlink(path_.c_str());  // left behind by a calculator that was killed
  }
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0)
    throw Error(std::string("Cannot make a socket: ") + std::strerror(errno));
  sockaddr_un a = AddressOf(path_);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 8) != 0) {
    std::string why = std::strerror(errno);
    ::close(fd);
    throw Error("Cannot listen on " + path_ + ": " + why + ".");
  }
  listen_ = std::make_shared<Socket>(fd);
}

bool UsbLine::Connected() const {
  std::lock_guard lock(mutex_);
  return conn_ != nullptr;
}

void UsbLine::DropConnection(const SocketRef& socket) {
  std::lock_guard lock(mutex_);
  if (socket && conn_ == socket) {
    ::shutdown(socket->fd, SHUT_RDWR);  // wakes a writer still polling it
    conn_.reset();
  }
}

void UsbLine::ReadLoop() {
  char buf[4096];
  while (!quit_) {
    SocketRef listening, connection;
    {
      std::lock_guard lock(mutex_);
      listening = listen_;
      connection = conn_;
    }
    if (!connection) {
      if (!listening) {
        ::usleep(20000);
        continue;
      }
      struct pollfd p {
        listening->fd, POLLIN, 0
      };
      if (::poll(&p, 1, 100) <= 0 || !(p.revents & POLLIN))
        continue;
      std::lock_guard lock(mutex_);
      if (listen_ != listening || conn_)
        continue;
      int fd = ::accept4(listening->fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
      if (fd >= 0) {
        conn_ = std::make_shared<Socket>(fd);
        everConnected_ = true;
        hostGone_ = false;
        connected_.notify_all();
      }
      continue;
    }
    struct pollfd p {
      connection->fd, POLLIN, 0
    };
    if (::poll(&p, 1, 100) <= 0)
      continue;
    ssize_t n = ::recv(connection->fd, buf, sizeof buf, MSG_DONTWAIT);
    if (n > 0) {
      Deliver(std::string_view(buf, static_cast<size_t>(n)));
    } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
      DropConnection(connection);  // the kit closed its end (or only probed): accept the next
    }
  }
}

bool UsbLine::DeviceWrite(std::string_view bytes) {
  // Since when the write has found no kit to take it (zero: it has not).
  std::chrono::steady_clock::time_point waitingSince{};
  while (!bytes.empty()) {
    ThrowIfStopped();
    if (!plugged_)
      return false;
    SocketRef connection;
    {
      std::unique_lock lock(mutex_);
      connected_.wait_for(lock, std::chrono::milliseconds(100), [&] { return conn_ != nullptr; });
      connection = conn_;
    }
    if (!connection) {
      // Before the kit first opens the device the calculator waits for it;
      // once a kit has come and gone, a write nobody takes is lost, as on a
      // host that stopped reading, and the protocol's own time-outs end it.
      if (!everConnected_)
        continue;
      if (hostGone_)
        return false;  // already waited once: the rest goes the same way
      const auto now = std::chrono::steady_clock::now();
      if (waitingSince == std::chrono::steady_clock::time_point{})
        waitingSince = now;
      if (now - waitingSince > kNoHostLimit) {
        hostGone_ = true;
        return false;
      }
      continue;
    }
    waitingSince = {};
    struct pollfd p {
      connection->fd, POLLOUT, 0
    };
    if (::poll(&p, 1, 100) <= 0)
      continue;
    ssize_t n = ::send(connection->fd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n > 0) {
      ++sendCalls_;
      largestSend_ = std::max(largestSend_.load(), static_cast<size_t>(n));
      bytes.remove_prefix(static_cast<size_t>(n));
    } else if (n < 0 && errno != EINTR && errno != EAGAIN) {
      DropConnection(connection);  // the rest goes to the kit's next connection
    }
  }
  return true;
}

void UsbLine::DeviceUnplug() {
  std::lock_guard lock(mutex_);
  if (conn_)
    ::shutdown(conn_->fd, SHUT_RDWR);
  conn_.reset();
  listen_.reset();
  ::unlink(path_.c_str());
}

void UsbLine::DeviceReplug() {
  std::lock_guard lock(mutex_);
  if (!listen_)
    Listen();
}

}  // namespace tessel::sim
