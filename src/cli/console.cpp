#include "cli/console.h"

namespace tessel::cli {
namespace {

constexpr int kAssumedColumns = 80;
constexpr const char* kEraseLine = "\r\x1b[K";

bool Continuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

std::string FitColumns(const std::string& text, int columns) {
  int used = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (Continuation(text[i]))
      continue;
    if (used == columns)
      return text.substr(0, i);
    ++used;
  }
  return text;
}

Console::Console(std::ostream& out, bool terminal, Columns columns)
    : out_(out), terminal_(terminal), columns_(columns) {}

void Console::Line(const std::string& text) {
  ClearLive();
  out_ << text << std::endl;
}

void Console::Live(const std::string& text) {
  if (!terminal_)
    return;
  const int known = columns_ ? columns_() : 0;
  // One column short of the width: a character in the last one would wrap
  // the line on some terminals, and the next redraw would leave it behind.
  const int width = (known > 1 ? known : kAssumedColumns) - 1;
  out_ << kEraseLine << FitColumns(text, width) << std::flush;
  live_ = true;
}

void Console::ClearLive() {
  if (!live_)
    return;
  out_ << kEraseLine << std::flush;
  live_ = false;
}

void Console::Prompt(const std::string& text) {
  ClearLive();
  out_ << text << std::flush;
}

}  // namespace tessel::cli
