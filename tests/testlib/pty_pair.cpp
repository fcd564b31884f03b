/*
 * Opens a pseudo-terminal pair with both ends in raw mode, so bytes pass through unchanged. It
 * provides complete writes on the master end, and reads there that stop at a deadline. The slave
 * descriptor stays open for the object's whole life, and both ends are closed in the destructor.
 */
#include "testlib/pty_pair.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <stdexcept>

namespace tessel::testing {

PtyPair::PtyPair() {
  int slave = -1;
  char name[256] = {};
  if (::openpty(&master_, &slave, name, nullptr, nullptr) != 0)
    throw std::runtime_error("openpty failed");
  // Raw mode on both ends turns off echo, line buffering and newline translation.
  struct termios raw {};
  ::tcgetattr(slave, &raw);
  ::cfmakeraw(&raw);
  ::tcsetattr(slave, TCSANOW, &raw);
  ::tcgetattr(master_, &raw);
  ::cfmakeraw(&raw);
  ::tcsetattr(master_, TCSANOW, &raw);
  ::fcntl(master_, F_SETFD, FD_CLOEXEC);
  ::fcntl(slave, F_SETFD, FD_CLOEXEC);
  slaveKeepAlive_ = slave;
  slaveName_ = name;
}

PtyPair::~PtyPair() {
  if (slaveKeepAlive_ >= 0)
    ::close(slaveKeepAlive_);
  if (master_ >= 0)
    ::close(master_);
}

void PtyPair::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(master_, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR || errno == EAGAIN)
        continue;
      throw std::runtime_error("pty write failed");
    }
    // write may take fewer bytes than offered, so the remainder is written on the next pass.
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

std::string PtyPair::Read(size_t wanted, int timeoutMs) {
  using Clock = std::chrono::steady_clock;
  auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  std::string got;
  while (got.size() < wanted) {
    // The remaining time is recomputed on every pass, so the total wait never goes past timeoutMs.
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0)
      break;
    struct pollfd p {
      master_, POLLIN, 0
    };
    // A timeout or an interrupted poll goes back to the deadline check.
    if (::poll(&p, 1, static_cast<int>(left.count())) <= 0)
      continue;
    char buf[4096];
    // The read asks only for what is still wanted, so the result never grows longer than wanted.
    ssize_t n = ::read(master_, buf, std::min(sizeof buf, wanted - got.size()));
    if (n > 0)
      got.append(buf, static_cast<size_t>(n));
    else if (n < 0 && errno != EINTR && errno != EAGAIN)
      break;
  }
  return got;
}

std::string PtyPair::ReadAvailable(int quietMs) {
  std::string got;
  for (;;) {
    // Each pass waits up to quietMs for more bytes. The loop ends only when a whole quietMs passes
    // with nothing new, so data arriving every 20 ms with quietMs 50 keeps it reading.
    std::string more = Read(4096, quietMs);
    if (more.empty())
      return got;
    got += more;
  }
}

}  // namespace tessel::testing
