/*
 * Builds, encodes and decodes the calculator's screen. TestPattern and LoadPbm produce a Screen,
 * RowDump and BandedDump pack it into the 1090-byte dump with a marker in byte 0, and DecodeDump
 * unpacks either layout by that marker. Pixel data starts at byte 2, and byte 1 stays zero.
 */
#include "sim/screen_dump.h"

#include <cctype>
#include <fstream>
#include <sstream>

namespace tessel::sim {

Screen TestPattern() {
  Screen s{};
  for (int r = 0; r < kScreenHeight; ++r) {
    for (int c = 0; c < kScreenWidth; ++c) {
      bool frame = r == 0 || r == kScreenHeight - 1 || c == 0 || c == kScreenWidth - 1;
      bool diagonal = c == r * 2;
      bool checker = c >= 70 && c < 110 && r >= 8 && r < 40 && ((r / 4 + c / 4) % 2 == 0);
      bool block = c >= 112 && c < 127 && r >= 44 && r < 60;
      s[r][c] = frame || diagonal || checker || block;
    }
  }
  return s;
}

ByteString RowDump(const Screen& screen) {
  ByteString d(kDumpSize, '\0');
  d[0] = static_cast<char>(0x80);
  for (int r = 0; r < kScreenHeight; ++r)
    for (int c = 0; c < kScreenWidth; ++c)
      if (screen[r][c])
        d[2 + 17 * r + c / 8] |= static_cast<char>(1 << (c % 8));
  return d;
}

ByteString BandedDump(const Screen& screen) {
  ByteString d(kDumpSize, '\0');
  d[0] = 0x1B;
  for (int r = 0; r < kScreenHeight; ++r)
    for (int c = 0; c < kScreenWidth; ++c)
      if (screen[r][c])
        d[2 + 135 * (r / 8) + c] |= static_cast<char>(1 << (r % 8));
  return d;
}

Screen DecodeDump(const ByteString& dump) {
  if (dump.size() != kDumpSize)
    throw Error("a screen dump is 1090 bytes");
  Screen s{};
  // Any marker other than ESC decodes as the row layout.
  bool banded = dump[0] == 0x1B;
  for (int r = 0; r < kScreenHeight; ++r) {
    for (int c = 0; c < kScreenWidth; ++c) {
      unsigned char b = banded ? dump[2 + 135 * (r / 8) + c] : dump[2 + 17 * r + c / 8];
      s[r][c] = (b >> (banded ? r % 8 : c % 8)) & 1;
    }
  }
  return s;
}

namespace {

// Next header token of a PBM, skipping white space and comments.
std::string Token(std::istream& in) {
  // Returns an empty string at end of file. A token ends after consuming one white-space
  // character, so P4 binary data starts right after the height.
  std::string t;
  int ch;
  while ((ch = in.get()) != EOF) {
    if (ch == '#') {
      while ((ch = in.get()) != EOF && ch != '\n') {
      }
      continue;
    }
    if (std::isspace(ch)) {
      if (!t.empty())
        break;
      continue;
    }
    t += static_cast<char>(ch);
  }
  return t;
}

}  // namespace

Screen LoadPbm(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in)
    throw Error("cannot open the picture " + file);
  std::string magic = Token(in);
  if (magic != "P1" && magic != "P4")
    throw Error(file + " is neither a 1090-byte dump nor a PBM picture (P1/P4)");
  int width = 0, height = 0;
  try {
    // An empty or non-numeric token makes stoi throw, which becomes the damaged-header error; the
    // 10000 bound limits the work done on a bogus size.
    width = std::stoi(Token(in));
    height = std::stoi(Token(in));
  } catch (const std::exception&) {
    throw Error(file + " has a damaged PBM header");
  }
  if (width <= 0 || height <= 0 || width > 10000 || height > 10000)
    throw Error(file + " has an unlikely size " + std::to_string(width) + " x " +
                std::to_string(height));
  Screen s{};
  for (int r = 0; r < height; ++r) {
    std::string row;
    // P4 rows are packed most significant bit first and padded to whole bytes. P1 pixels are the
    // next '0' or '1', with everything else skipped.
    if (magic == "P4") {
      row.resize(static_cast<size_t>((width + 7) / 8));
      if (!in.read(row.data(), static_cast<std::streamsize>(row.size())))
        throw Error(file + " ends before its last row");
    }
    for (int c = 0; c < width; ++c) {
      bool dark;
      if (magic == "P4") {
        dark = (static_cast<unsigned char>(row[c / 8]) >> (7 - c % 8)) & 1;
      } else {
        std::string t;
        int ch;
        while ((ch = in.get()) != EOF && ch != '0' && ch != '1') {
        }
        if (ch == EOF)
          throw Error(file + " ends before its last row");
        dark = ch == '1';
      }
      // Pixels beyond 131 x 64 are read and dropped, and pixels the picture lacks stay light.
      if (r < kScreenHeight && c < kScreenWidth)
        s[r][c] = dark;
    }
  }
  return s;
}

}  // namespace tessel::sim
