/*
 * Implements the serial calls on POSIX with termios, poll and non-blocking descriptors. Open opens
 * the device non-blocking and moves the descriptor to 3 or above. It then checks that the
 * descriptor is a terminal, takes exclusive use, sets raw 8N1 at a supported rate and raises DTR
 * and RTS; Close drops exclusive use and closes. Read and Write loop over poll and read or write
 * against a steady-clock deadline, so a call ends at its time-out even when signals interrupt the
 * waits. Purge and Usable wrap tcflush and tcgetattr.
 */
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

#include "link/link_texts.h"
#include "link/serial_port.h"

namespace tessel::serial {
namespace {

using Clock = std::chrono::steady_clock;

// Only the listed rates have a termios constant; any other baud, such as 14400, yields B0, which
// Configure treats as failure, so Open returns -1 without a notice.
speed_t SpeedFor(int baud) {
  switch (baud) {
    case 1200:
      return B1200;
    case 2400:
      return B2400;
    case 4800:
      return B4800;
    case 9600:
      return B9600;
    case 19200:
      return B19200;
    case 38400:
      return B38400;
    case 57600:
      return B57600;
    case 115200:
      return B115200;
    default:
      return B0;
  }
}

// Rounds up, so a deadline 0.3 ms away still gives poll 1 ms rather than 0; a deadline already
// passed clamps to 0.
int MillisLeft(Clock::time_point deadline) {
  auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

// Keeps descriptors 0-2 free for the standard streams, so a handle is never 0.
int AboveStandardStreams(int fd) {
  if (fd >= 3)
    return fd;
  // F_DUPFD_CLOEXEC takes the lowest free descriptor at or above 3; the low one is closed either
  // way, so a failed move returns -1 and Open fails without a notice.
  int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
  ::close(fd);
  return moved;
}

// VMIN and VTIME at 0 make read return at once with whatever is buffered, which Read relies on
// after poll reports input; CLOCAL keeps the absent carrier line from blocking reads.
bool Configure(int fd, int baud) {
  speed_t speed = SpeedFor(baud);
  struct termios tio {};
  if (speed == B0 || ::tcgetattr(fd, &tio) != 0)
    return false;
  ::cfmakeraw(&tio);
  tio.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB | CRTSCTS);
  tio.c_cflag |= CS8 | CREAD | CLOCAL;
  tio.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY | INPCK);
  tio.c_cc[VMIN] = 0;
  tio.c_cc[VTIME] = 0;
  if (::cfsetispeed(&tio, speed) != 0 || ::cfsetospeed(&tio, speed) != 0)
    return false;
  return ::tcsetattr(fd, TCSANOW, &tio) == 0;
}

}  // namespace

std::string ComPortPath(int number) {
  return "/dev/ttyS" + std::to_string(number - 1);
}

int Open(const std::string& path, int baud, std::string& notice) {
  // O_NONBLOCK keeps open from waiting for a carrier and leaves all waiting to poll; O_NOCTTY
  // keeps the device from becoming the process's controlling terminal.
  int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (errno == EACCES || errno == EPERM)
      notice = Tr(text::kNoSerialPermission, {path});
    else if (errno == EBUSY)
      notice = Tr(text::kSerialInUse, {path});
    else if (errno == ENOENT)
      notice = Tr(text::kSerialMissing, {path});
    return -1;
  }
  fd = AboveStandardStreams(fd);
  if (fd < 0)
    return -1;
  // Rejects anything that opens but is not a terminal, such as a regular file at the given path.
  if (!::isatty(fd)) {
    notice = Tr(text::kNotASerialPort, {path});
    ::close(fd);
    return -1;
  }
  // No sharing: a second open by anyone but root now fails with EBUSY.
  ::ioctl(fd, TIOCEXCL);
  if (!Configure(fd, baud)) {
    ::close(fd);
    return -1;
  }
  // A pty has no modem lines; that is fine.
  int lines = TIOCM_DTR | TIOCM_RTS;
  ::ioctl(fd, TIOCMBIS, &lines);
  return fd;
}

void Close(int handle) {
  if (handle < 3)
    return;
  ::ioctl(handle, TIOCNXCL);
  ::close(handle);
}

// The abort flag is checked at the top of each pass, so with `abort` given the poll is cut into
// slices: a 250 ms read waits 100, 100 and then 50 ms. On time-out or abort, the bytes read so far
// are returned.
long Read(int handle, char* buf, size_t size, int timeoutMs, const std::atomic<bool>* abort) {
  // Waiting in short slices lets a stop request end a long read at once
  // instead of after the whole read time-out.
  constexpr int kAbortSliceMs = 100;
  auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  size_t got = 0;
  while (got < size) {
    if (abort && abort->load())
      break;
    struct pollfd p {
      handle, POLLIN, 0
    };
    int left = MillisLeft(deadline);
    int ready = ::poll(&p, 1, abort ? std::min(left, kAbortSliceMs) : left);
    if (ready < 0) {
      if (errno == EINTR)
        continue;
      return -1;
    }
    // A zero from poll may only end one slice; the read ends only once the whole deadline has
    // passed, returning what arrived.
    if (ready == 0) {
      if (MillisLeft(deadline) == 0)
        break;  // time-out
      continue;
    }
    if (p.revents & POLLNVAL)
      return -1;
    ssize_t n = ::read(handle, buf + got, size - got);
    if (n > 0) {
      got += static_cast<size_t>(n);
    } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
      return -1;  // hung up or gone
    } else if (p.revents & (POLLHUP | POLLERR)) {
      return -1;
    }
  }
  return static_cast<long>(got);
}

// Write tries first and polls only when nothing could be written, so the deadline is checked only
// after a stalled attempt. With timeoutMs 0, a stalled write returns after one try.
long Write(int handle, const char* data, size_t size, int timeoutMs, bool all) {
  auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  size_t done = 0;
  while (done < size) {
    ssize_t n = ::write(handle, data + done, size - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
      if (!all)
        break;
      continue;
    }
    if (n < 0 && errno != EINTR && errno != EAGAIN)
      return -1;
    int left = MillisLeft(deadline);
    if (left == 0)
      break;
    struct pollfd p {
      handle, POLLOUT, 0
    };
    // An interrupted poll just loops back to try the write again.
    if (::poll(&p, 1, left) < 0 && errno != EINTR)
      return -1;
    if (p.revents & (POLLHUP | POLLERR | POLLNVAL))
      return -1;
  }
  return static_cast<long>(done);
}

bool Purge(int handle) {
  return ::tcflush(handle, TCIOFLUSH) == 0;
}

bool Usable(int handle) {
  struct termios tio {};
  return handle >= 3 && ::tcgetattr(handle, &tio) == 0;
}

}  // namespace tessel::serial
