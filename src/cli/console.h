#pragma once
// The lines tessel-cli writes for a person: to a terminal, or to a pipe, a
// file or a journal. On a terminal one live line (a transfer's progress) may
// stand at the bottom, redrawn in place and never wider than the terminal; a
// line written meanwhile takes its place, and the next progress draws it
// again below.
//
// Threads: the UI thread only.

#include <ostream>
#include <string>

namespace tessel::cli {

class Console {
 public:
  // columns: the terminal's width, 0 when not known.
  using Columns = int (*)();
  Console(std::ostream& out, bool terminal, Columns columns = nullptr);

  bool Terminal() const { return terminal_; }

  // A line of its own, in place of a live line shown.
  void Line(const std::string& text);
  // Draws the live line (on a terminal only; elsewhere nothing).
  void Live(const std::string& text);
  // Erases the live line, if one is shown.
  void ClearLive();
  // Text without a line end (a prompt), after the live line is cleared.
  void Prompt(const std::string& text);

 private:
  std::ostream& out_;
  const bool terminal_;
  Columns columns_;
  bool live_ = false;
};

// `text` cut to at most `columns` characters (UTF-8 sequences kept whole).
std::string FitColumns(const std::string& text, int columns);

}  // namespace tessel::cli
