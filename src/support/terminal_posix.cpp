/*
 * POSIX standard streams: isatty tests, the window width from TIOCGWINSZ, a byte read behind
 * poll's timeout, and sigaction for SIGINT and SIGTERM.
 */
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>

#include "support/terminal.h"

namespace tessel::terminal {

bool StdinIsTerminal() {
  return ::isatty(STDIN_FILENO) == 1;
}

bool StdoutIsTerminal() {
  return ::isatty(STDOUT_FILENO) == 1;
}

int StdoutColumns() {
  winsize size{};
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0)
    return 0;
  return size.ws_col;
}

int ReadStdinByte(char& c, int waitMs) {
  pollfd in{STDIN_FILENO, POLLIN, 0};
  const int ready = ::poll(&in, 1, waitMs);
  // A signal breaking poll or read counts as no byte yet, not as the end of the input.
  if (ready < 0)
    return errno == EINTR ? 0 : -1;
  if (ready == 0)
    return 0;
  const ssize_t n = ::read(STDIN_FILENO, &c, 1);
  if (n < 0 && errno == EINTR)
    return 0;
  return n == 1 ? 1 : -1;
}

void OnInterrupt(void (*handler)(int)) {
  struct sigaction action {};
  // Without SA_RESETHAND the handler stays installed for each later signal.
  action.sa_handler = handler ? handler : SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

}  // namespace tessel::terminal
