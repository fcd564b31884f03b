// The serial end: a pty pair of our own, a tty or pty that exists, or a
// descriptor the caller holds.

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "sim/line_backends.h"

namespace tessel::sim {
namespace {

// Any rate not listed, 9600 included, maps to B9600.
speed_t SpeedFor(int baud) {
  switch (baud) {
    case 1200:
      return B1200;
    case 2400:
      return B2400;
    case 4800:
      return B4800;
    case 19200:
      return B19200;
    case 38400:
      return B38400;
    case 57600:
      return B57600;
    case 115200:
      return B115200;
    case 230400:
      return B230400;
    default:
      return B9600;
  }
}

// Raw mode, modem lines ignored, and hardware and XON/XOFF flow control off, so every byte value
// passes untouched. VMIN 1 with VTIME 0 makes a read return once one byte is there.
void MakeRaw(int fd, int baud) {
  struct termios t {};
  if (::tcgetattr(fd, &t) != 0)
    return;  // not a terminal: a pipe or socket is fine as it is
  ::cfmakeraw(&t);
  t.c_cflag |= CLOCAL | CREAD;
  t.c_cflag &= ~static_cast<tcflag_t>(CRTSCTS);
  t.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
  t.c_cc[VMIN] = 1;
  t.c_cc[VTIME] = 0;
  ::cfsetispeed(&t, SpeedFor(baud));
  ::cfsetospeed(&t, SpeedFor(baud));
  ::tcsetattr(fd, TCSANOW, &t);
}

std::string SysError(const std::string& what) {
  return what + ": " + std::strerror(errno);
}

}  // namespace

SerialLine::SerialLine(const LinkOptions& options) : Line(options) {
  switch (options.kind) {
    case LinkOptions::Kind::SerialPair: {
      char name[256] = {};
      int slave = -1;
      // The slave's name goes into name_ for the kit to open, while this side works on the master.
      if (::openpty(&fd_, &slave, name, nullptr, nullptr) != 0)
        throw Error(SysError("Cannot make a pseudo-terminal pair"));
      ::fcntl(fd_, F_SETFD, FD_CLOEXEC);
      ::fcntl(slave, F_SETFD, FD_CLOEXEC);
      MakeRaw(slave, options.baud);
      MakeRaw(fd_, options.baud);
      keepAlive_ = slave;  // so the pair lives while the kit has its end closed
      name_ = name;
      ownsFd_ = true;
      break;
    }
    case LinkOptions::Kind::Tty:
      fd_ = ::open(options.path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
      if (fd_ < 0)
        throw Error(SysError("Cannot open " + options.path) +
                    ". Check the name and your permission on the device.");
      MakeRaw(fd_, options.baud);
      name_ = options.path;
      ownsFd_ = true;
      break;
    case LinkOptions::Kind::Fd: {
      fd_ = options.fd;
      if (fd_ < 0)
        throw Error("No descriptor given for the serial end");
      char name[256] = {};
      // ptsname_r comes first, so a pty master shows its slave's name. A caller's descriptor is
      // never closed here, since ownsFd_ stays false.
      if (::ptsname_r(fd_, name, sizeof name) == 0 || ::ttyname_r(fd_, name, sizeof name) == 0)
        name_ = name;
      else
        name_ = "fd " + std::to_string(fd_);
      break;
    }
    case LinkOptions::Kind::Usb:
      throw Error("internal: a USB link is not a serial line");
  }
  // The reader starts last, once fd_ and name_ are set.
  reader_ = std::thread([this] { ReadLoop(); });
}

SerialLine::~SerialLine() {
  // The reader polls in 100 ms steps and sees quit_ within one. Descriptors are closed only after
  // the join, so it never reads a closed one.
  quit_ = true;
  Stop();
  if (reader_.joinable())
    reader_.join();
  if (ownsFd_ && fd_ >= 0)
    ::close(fd_);
  if (keepAlive_ >= 0)
    ::close(keepAlive_);
}

void SerialLine::ReadLoop() {
  char buf[4096];
  while (!quit_) {
    struct pollfd p {
      fd_, POLLIN, 0
    };
    int r = ::poll(&p, 1, 100);
    if (r <= 0)
      continue;
    // An invalid descriptor ends the thread.
    if (p.revents & POLLNVAL)
      return;
    ssize_t n = ::read(fd_, buf, sizeof buf);
    if (n > 0) {
      Deliver(std::string_view(buf, static_cast<size_t>(n)));
    } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
      // No one has the other end open (EIO on a pty master): wait for them.
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
}

// Polls for room in 100 ms steps so that Stop and unplugging are noticed, and resumes after
// partial writes. Returns false when unplugged midway or on EIO, with the unwritten bytes lost.
bool SerialLine::DeviceWrite(std::string_view bytes) {
  while (!bytes.empty()) {
    ThrowIfStopped();
    if (!plugged_)
      return false;
    struct pollfd p {
      fd_, POLLOUT, 0
    };
    if (::poll(&p, 1, 100) <= 0)
      continue;
    ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<size_t>(n));
    } else if (n < 0 && errno != EINTR && errno != EAGAIN) {
      if (errno == EIO)
        return false;  // the other end is hung up: the bytes are lost
      throw LineClosed(SysError("Cannot write to " + name_));
    }
  }
  return true;
}

}  // namespace tessel::sim
