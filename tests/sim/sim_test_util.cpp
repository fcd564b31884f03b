/*
 * Makes repeatable test bytes, whole-file reads and writes, and short protocol time-outs for the
 * simulator tests. KitEnd holds the kit's end of the calculator's pty in raw mode and reads it
 * with deadlines. CKermitOn builds a shell command that runs C-Kermit with the port as its
 * standard input.
 */
#include "sim_test_util.h"

#include <fcntl.h>
#include <sys/select.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <sstream>

namespace tessel::testing {

ByteString AllByteValues() {
  ByteString s;
  for (int i = 0; i < 256; ++i) s += static_cast<char>(i);
  return s;
}

ByteString Noise(size_t size, unsigned seed) {
  std::mt19937 rng(seed);
  ByteString s(size, '\0');
  // Only the low 8 bits of each generator output are kept, so the same seed and size always give
  // the same bytes.
  for (char& c : s) c = static_cast<char>(rng() & 0xFF);
  return s;
}

void WriteFile(const std::string& path, const ByteString& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

ByteString ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

KitEnd::KitEnd(const std::string& path) {
  fd_ = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd_ < 0)
    throw Error("cannot open " + path);
  // Raw mode turns off echo, line editing and character translation, so bytes pass unchanged both
  // ways.
  struct termios t {};
  ::tcgetattr(fd_, &t);
  ::cfmakeraw(&t);
  ::tcsetattr(fd_, TCSANOW, &t);
}

KitEnd::~KitEnd() {
  ::close(fd_);
}

void KitEnd::Write(const ByteString& bytes) {
  size_t done = 0;
  // write may take only part of the buffer, so the loop resumes at done until every byte is out.
  while (done < bytes.size()) {
    ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (n <= 0)
      throw Error("write to the pty failed");
    done += static_cast<size_t>(n);
  }
}

ByteString KitEnd::Read(size_t count, int timeoutMs) {
  using Clock = std::chrono::steady_clock;
  ByteString got;
  auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  while (got.size() < count && Clock::now() < deadline) {
    fd_set set;
    FD_ZERO(&set);
    FD_SET(fd_, &set);
    // Each select waits at most 10 ms, so the deadline is checked that often even when nothing
    // arrives.
    timeval tv{0, 10000};
    if (::select(fd_ + 1, &set, nullptr, nullptr, &tv) <= 0)
      continue;
    char buf[4096];
    // Asking only for the bytes still wanted leaves later bytes in the pty for the next call: with
    // count 132 and 100 held, at most 32 are read.
    ssize_t n = ::read(fd_, buf, std::min(sizeof buf, count - got.size()));
    if (n > 0)
      got.append(buf, static_cast<size_t>(n));
  }
  return got;
}

ByteString KitEnd::ReadUntil(char last, int timeoutMs) {
  using Clock = std::chrono::steady_clock;
  auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  ByteString got;
  while (Clock::now() < deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    // One byte per call so nothing after `last` is consumed; the result ends with `last` unless
    // the shared deadline passed first.
    ByteString b = Read(1, static_cast<int>(left.count()));
    if (b.empty())
      break;
    got += b;
    if (b[0] == last)
      break;
  }
  return got;
}

sim::Timing FastTiming() {
  sim::Timing t;
  t.startWaitMs = 20000;
  t.packetTimeoutMs = 2000;
  t.maxRetries = 8;
  t.xmodemReplyMs = 3000;
  t.startByteEveryMs = 1000;
  t.romQuietMs = 1500;
  return t;
}

std::string CKermitOn(const std::string& port, const std::string& commands) {
  std::string setup =
      "set carrier-watch off, set flow none, set parity none, set block-check 1,"
      " set window 1, set receive packet-length 94, set send packet-length 94,"
      " set file type binary, set transfer mode manual, set file names literal,"
      " set file collision overwrite, " +
      commands;
  std::string q = "'";
  // Each single quote becomes '\'' (close, escaped quote, reopen), so the setup stays one shell
  // word: "it's" becomes 'it'\''s'.
  for (char c : setup) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return "kermit -Y -B -l 0 -C " + q + "' 0<>'" + port + "'";
}

}  // namespace tessel::testing
