/*
 * Writes the --json event lines. Each event method builds a list of members, with paths made
 * absolute and every string passed through JsonString. Write then wraps them in braces, one object
 * per line, but only when enabled. JsonString copies well-formed UTF-8 sequences as they are. It
 * escapes quotes, backslashes and control bytes, and replaces each byte that starts no valid
 * sequence with U+FFFD.
 */
#include "cli/json_events.h"

#include <filesystem>

#include "protocols/status_dialog.h"

namespace tessel::cli {
namespace {

// Emitted once for each byte that starts no valid sequence.
constexpr const char* kReplacement = "\xEF\xBF\xBD";  // U+FFFD

bool InRange(unsigned char c, unsigned char low, unsigned char high) {
  return c >= low && c <= high;
}

// The length of the well-formed UTF-8 sequence at `at` (Unicode's table 3-7:
// no overlong forms, no surrogates, nothing above U+10FFFF), or 0.
size_t Utf8Length(std::string_view text, size_t at) {
  // A byte past the end reads as 0, which fails every continuation range, so a sequence cut off by
  // the end of the text gets length 0.
  const auto byte = [&](size_t i) -> unsigned char {
    return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0;
  };
  const unsigned char lead = byte(0);
  const auto tail = [&](size_t from, size_t to) {
    for (size_t i = from; i < to; ++i)
      if (!InRange(byte(i), 0x80, 0xBF))
        return false;
    return true;
  };
  if (lead < 0x80)
    return 1;
  // C0 and C1 are left out because they could only encode overlong forms.
  if (InRange(lead, 0xC2, 0xDF))
    return tail(1, 2) ? 2 : 0;
  if (InRange(lead, 0xE0, 0xEF)) {
    // E0 must be followed by A0 or more, which rules out overlong forms, and ED by at most 9F,
    // which rules out surrogates.
    const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
    const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
    return InRange(byte(1), low, high) && tail(2, 3) ? 3 : 0;
  }
  if (InRange(lead, 0xF0, 0xF4)) {
    // F0 must be followed by 90 or more, and F4 by at most 8F, which keeps the code point within
    // U+10FFFF.
    const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
    return InRange(byte(1), low, high) && tail(2, 4) ? 4 : 0;
  }
  // Lone continuation bytes 80 to BF and leads F5 to FF.
  return 0;
}

std::string Absolute(const std::string& path) {
  std::error_code ec;
  const std::filesystem::path full = std::filesystem::absolute(path, ec);
  // On error the path is kept as given.
  return ec ? path : full.lexically_normal().string();
}

}  // namespace

std::string JsonString(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string json = "\"";
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const size_t length = Utf8Length(text, i);
    // Only the bad byte is replaced, and decoding starts again at the next byte: "\xC3(" gives
    // U+FFFD followed by "(".
    if (length == 0) {
      json += kReplacement;
      ++i;
      continue;
    }
    // Multi-byte characters need no escape in JSON.
    if (length > 1) {
      json.append(text, i, length);
      i += length;
      continue;
    }
    ++i;
    switch (c) {
      case '"':
        json += "\\\"";
        break;
      case '\\':
        json += "\\\\";
        break;
      case '\b':
        json += "\\b";
        break;
      case '\f':
        json += "\\f";
        break;
      case '\n':
        json += "\\n";
        break;
      case '\r':
        json += "\\r";
        break;
      case '\t':
        json += "\\t";
        break;
      default:
        if (c < 0x20) {
          json += "\\u00";
          json += kHex[c >> 4];
          json += kHex[c & 0xF];
        } else {
          json += static_cast<char>(c);
        }
    }
  }
  return json + "\"";
}

void JsonEvents::Received(const std::string& path, uint64_t bytes) {
  Write(R"("event":"received","path":)" + JsonString(Absolute(path)) + R"(,"bytes":)" +
        std::to_string(bytes));
}

void JsonEvents::Sent(const std::string& path, uint64_t bytes) {
  Write(R"("event":"sent","path":)" + JsonString(Absolute(path)) + R"(,"bytes":)" +
        std::to_string(bytes));
}

void JsonEvents::Screen(const std::string& path) {
  Write(R"("event":"screen","path":)" + JsonString(Absolute(path)));
}

void JsonEvents::Failed(const std::string& reason, const std::string& path) {
  // One line of text, as a table cell or a notification shows it.
  std::string members = R"("event":"failed","reason":)" + JsonString(OneLine(reason));
  // The path member appears only when a path was given.
  if (!path.empty())
    members += R"(,"path":)" + JsonString(Absolute(path));
  Write(members);
}

void JsonEvents::Write(const std::string& members) {
  if (on_)
    out_ << '{' << members << '}' << std::endl;
}

}  // namespace tessel::cli
