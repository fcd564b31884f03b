/*
 * Plays the calculator on the socket USB device. It listens on a Unix socket named "Rirar7+" in a
 * temporary directory and exports that directory as TESSEL_USB_ROOT. A background thread accepts
 * each connection into a mutex-guarded list in arrival order. Send and Receive use the newest
 * connection; PeerClosed watches one by its index, and Unplug closes them all.
 */
#include "calculator_socket.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace tessel::testing {

CalculatorSocket::CalculatorSocket() {
  std::string path = dir_ / "Rirar7+";
  struct sockaddr_un address {};
  address.sun_family = AF_UNIX;
  // sun_path must also hold the terminating zero, so a path as long as the array is refused.
  if (path.size() >= sizeof address.sun_path)
    throw std::runtime_error("socket path too long");
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) ||
      ::listen(listener_, 8))
    throw std::runtime_error("cannot listen on " + path);
  ::setenv("TESSEL_USB_ROOT", dir_.path().c_str(), 1);
  // The accept thread starts only after listening succeeds and the root is exported.
  thread_ = std::thread([this] { AcceptLoop(); });
}

CalculatorSocket::~CalculatorSocket() {
  // The flag is set before joining; the accept loop's 20 ms poll lets it notice the flag.
  // Connections are closed only after the thread has stopped adding to the list.
  stop_ = true;
  thread_.join();
  Unplug();
  ::close(listener_);
  ::unsetenv("TESSEL_USB_ROOT");
}

void CalculatorSocket::AcceptLoop() {
  while (!stop_) {
    struct pollfd p {
      listener_, POLLIN, 0
    };
    // The 20 ms limit bounds how long stop_ can go unseen; a failed accept is skipped and the loop
    // waits again.
    if (::poll(&p, 1, 20) <= 0)
      continue;
    int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0)
      continue;
    std::lock_guard lock(mutex_);
    connections_.push_back(fd);
    // Wakes WaitForConnections so it can recount.
    accepted_.notify_all();
  }
}

int CalculatorSocket::Connections() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(connections_.size());
}

// Counts every connection accepted so far, including ones already closed, since entries are never
// removed. Returns false if the count is not reached in time.
bool CalculatorSocket::WaitForConnections(int count, int timeoutMs) {
  std::unique_lock lock(mutex_);
  return accepted_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                            [&] { return static_cast<int>(connections_.size()) >= count; });
}

int CalculatorSocket::Latest() const {
  std::lock_guard lock(mutex_);
  if (connections_.empty())
    throw std::runtime_error("no connection from the kit");
  return connections_.back();
}

void CalculatorSocket::Send(std::string_view bytes) {
  int fd = Latest();
  while (!bytes.empty()) {
    // MSG_NOSIGNAL turns a closed peer into an error instead of SIGPIPE. The loop keeps sending
    // until every byte is written, retrying after EINTR.
    ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      throw std::runtime_error("calculator send failed");
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

// Returns at most wanted bytes, since each recv is capped at what is still missing. It returns
// fewer if the deadline passes or the kit closes the connection. The time left is recomputed on
// every pass.
std::string CalculatorSocket::Receive(size_t wanted, int timeoutMs) {
  int fd = Latest();
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  std::string got;
  while (got.size() < wanted) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                    deadline - std::chrono::steady_clock::now())
                    .count();
    if (left <= 0)
      break;
    struct pollfd p {
      fd, POLLIN, 0
    };
    if (::poll(&p, 1, static_cast<int>(left)) <= 0)
      continue;
    char buf[4096];
    ssize_t n = ::recv(fd, buf, std::min(sizeof buf, wanted - got.size()), 0);
    if (n <= 0)
      break;
    got.append(buf, static_cast<size_t>(n));
  }
  return got;
}

bool CalculatorSocket::PeerClosed(int connection, int timeoutMs) {
  int fd;
  {
    std::lock_guard lock(mutex_);
    // The index counts connections in the order they were accepted; at() throws for an index not
    // yet reached.
    fd = connections_.at(static_cast<size_t>(connection));
  }
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (std::chrono::steady_clock::now() < deadline) {
    struct pollfd p {
      fd, POLLIN, 0
    };
    if (::poll(&p, 1, 20) <= 0)
      continue;
    char c;
    // Any bytes the kit sends meanwhile are read one at a time and dropped. End of file, or an
    // error other than EAGAIN or EINTR, counts as closed.
    ssize_t n = ::recv(fd, &c, 1, MSG_DONTWAIT);
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR))
      return true;
  }
  return false;
}

void CalculatorSocket::Unplug() {
  std::lock_guard lock(mutex_);
  // Entries become -1 rather than being removed, so indexes and the count from Connections stay as
  // they were.
  for (int& fd : connections_) {
    if (fd >= 0)
      ::close(fd);
    fd = -1;
  }
  // The listener stays open (the accept loop polls it) but can no longer be
  // reached by name.
  ::unlink((dir_ / "Rirar7+").c_str());
}

}  // namespace tessel::testing
