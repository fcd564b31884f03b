#pragma once
// The events of --json: one JSON object per line on standard output, written
// the moment it happens, for scripts and classroom tools:
//   {"event":"received","path":"/abs/NOTES.TXT","bytes":72}
//   {"event":"sent","path":"/abs/DEMO.PRG","bytes":67}
//   {"event":"screen","path":"/abs/screen-20250102-030405.png"}
//   {"event":"failed","reason":"...","path":"/abs/NOTES.TXT"}  (path when a file is concerned)
//
// Threads: the UI thread only.

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace tessel::cli {

// `text` as a JSON string, quotes included. Quotes, backslashes and control
// characters are escaped; a byte that is not part of valid UTF-8 becomes
// U+FFFD, so the result is valid JSON whatever the text.
std::string JsonString(std::string_view text);

class JsonEvents {
 public:
  // Writes nothing unless `on`.
  JsonEvents(std::ostream& out, bool on) : out_(out), on_(on) {}
  bool On() const { return on_; }

  // Paths are made absolute.
  void Received(const std::string& path, uint64_t bytes);
  void Sent(const std::string& path, uint64_t bytes);
  void Screen(const std::string& path);
  void Failed(const std::string& reason, const std::string& path = {});

 private:
  void Write(const std::string& members);

  std::ostream& out_;
  const bool on_;
};

}  // namespace tessel::cli
