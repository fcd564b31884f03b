#include <io.h>
#include <windows.h>

#include <atomic>
#include <csignal>
#include <cstdio>

#include "support/terminal.h"

namespace tessel::terminal {
namespace {

std::atomic<void (*)(int)> interruptHandler{nullptr};

// The C runtime of Windows puts a signal back to its default before it calls
// the handler: each call arms it again.
void ForwardSignal(int signal) {
  std::signal(signal, ForwardSignal);
  if (auto handler = interruptHandler.load())
    handler(signal);
}

bool IsConsole(HANDLE handle) {
  DWORD mode = 0;
  return ::GetConsoleMode(handle, &mode) != 0;
}

}  // namespace

bool StdinIsTerminal() {
  return IsConsole(::GetStdHandle(STD_INPUT_HANDLE));
}

bool StdoutIsTerminal() {
  return IsConsole(::GetStdHandle(STD_OUTPUT_HANDLE));
}

int StdoutColumns() {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!::GetConsoleScreenBufferInfo(::GetStdHandle(STD_OUTPUT_HANDLE), &info))
    return 0;
  return info.srWindow.Right - info.srWindow.Left + 1;
}

int ReadStdinByte(char& c, int waitMs) {
  HANDLE in = ::GetStdHandle(STD_INPUT_HANDLE);
  if (in == nullptr || in == INVALID_HANDLE_VALUE)
    return -1;
  if (IsConsole(in)) {
    // Console input is events (keys, the mouse, focus); only a key pressed
    // counts, and a line ends with Enter.
    if (::WaitForSingleObject(in, static_cast<DWORD>(waitMs)) != WAIT_OBJECT_0)
      return 0;
    INPUT_RECORD record{};
    DWORD n = 0;
    if (!::ReadConsoleInputW(in, &record, 1, &n) || n != 1)
      return -1;
    if (record.EventType != KEY_EVENT || !record.Event.KeyEvent.bKeyDown)
      return 0;
    const wchar_t typed = record.Event.KeyEvent.uChar.UnicodeChar;
    if (typed == 0)
      return 0;
    c = typed == L'\r' ? '\n' : static_cast<char>(typed);
    return 1;
  }
  // A pipe says how much it holds; a file always has its next byte ready.
  const DWORD start = ::GetTickCount();
  for (;;) {
    DWORD available = 0;
    const bool pipe = ::GetFileType(in) == FILE_TYPE_PIPE;
    if (pipe && !::PeekNamedPipe(in, nullptr, 0, nullptr, &available, nullptr))
      return -1;  // the writer has gone: the end of the input
    if (!pipe || available > 0) {
      DWORD n = 0;
      if (!::ReadFile(in, &c, 1, &n, nullptr) || n != 1)
        return -1;
      return 1;
    }
    if (::GetTickCount() - start >= static_cast<DWORD>(waitMs))
      return 0;
    ::Sleep(10);
  }
}

void OnInterrupt(void (*handler)(int)) {
  interruptHandler.store(handler);
  std::signal(SIGINT, handler ? ForwardSignal : SIG_DFL);
  std::signal(SIGTERM, handler ? ForwardSignal : SIG_DFL);
}

}  // namespace tessel::terminal
