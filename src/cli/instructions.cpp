/*
 * Adapts the kit's instruction text to a terminal: CRLF becomes LF, and the OK step asks for
 * Enter.
 */
#include "cli/instructions_print.h"

namespace tessel::cli {

std::string TerminalInstructions(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, "\r\n") == 0) {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  // Only the last occurrence of each phrase is replaced, and both phrases are tried in turn.
  for (const char* ok : {"Click OK below.", "Press OK below."}) {
    size_t at = out.rfind(ok);
    if (at != std::string::npos)
      out.replace(at, std::string(ok).size(), "Press Enter here.");
  }
  return out;
}

}  // namespace tessel::cli
