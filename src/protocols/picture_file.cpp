/*
 * Turns a ScreenPicture into a file chosen by the name's extension. SavePicture reads the
 * lowercased extension through LowerExtension and hands the picture to EncodePng or to EncodeBmp,
 * then writes the bytes with SaveStringToFile. EncodePng lays out 8-bit grey rows and deflates
 * them with zlib's compress2. It then wraps the result in IHDR, IDAT and IEND chunks, each framed
 * by PutChunk with its length and CRC. ScreenFileName builds a name from the local time.
 */
#include "protocols/picture_file.h"
#include "protocols/xmodem_texts.h"

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <ctime>

#include "protocols/screen_bitmap.h"
#include "support/files.h"
#include "support/ticks.h"

namespace tessel {

std::string ScreenFileName() {
  const std::tm local = LocalTimeNow();
  char stamp[32];
  // The format gives 22 characters plus the terminator, well inside the 32-byte buffer.
  std::strftime(stamp, sizeof stamp, "screen-%Y%m%d-%H%M%S", &local);
  return std::string(stamp) + ".png";
}
namespace {

void PutBigEndian(ByteString& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

// A PNG chunk is the data's length (the type not counted), the four type bytes, the data, then a
// CRC-32 over type and data together; that is why body joins them before the CRC. `type` must
// point to at least four characters.
void PutChunk(ByteString& out, const char* type, const ByteString& data) {
  PutBigEndian(out, static_cast<uint32_t>(data.size()));
  ByteString body = std::string(type, 4) + data;
  out += body;
  uLong crc =
      crc32(0L, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
  PutBigEndian(out, static_cast<uint32_t>(crc));
}

// Returns the part from the last dot, dot included and lowercased, or empty when there is no dot
// or that dot lies before the last '/'; e.g. "a.b/Shot.PNG" gives ".png", and "a.b/shot" gives "".
std::string LowerExtension(const std::string& fileName) {
  size_t dot = fileName.find_last_of('.');
  size_t slash = fileName.find_last_of('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
    return {};
  std::string ext = fileName.substr(dot);
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext;
}

}  // namespace

ByteString EncodePng(const ScreenPicture& picture) {
  // 8-bit grey rows, each led by filter type 0.
  ByteString raw;
  // Each row is one filter byte plus one byte per pixel, so a 10×2 picture takes 2 × 11 = 22
  // bytes.
  raw.reserve(static_cast<size_t>(picture.height) * (picture.width + 1));
  for (int y = 0; y < picture.height; ++y) {
    raw += '\0';
    for (int x = 0; x < picture.width; ++x)
      raw += static_cast<char>(picture.Black(x, y) ? 0x00 : 0xFF);
  }
  // compressBound is the worst-case output size, so compress2 cannot run out of room; it sets
  // packedSize to the real length, and the buffer is trimmed to that.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  ByteString packed(packedSize, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()),
                Z_BEST_COMPRESSION) != Z_OK)
    throw Error(Tr(text::kPictureNotCompressed));
  packed.resize(packedSize);

  ByteString header;
  PutBigEndian(header, static_cast<uint32_t>(picture.width));
  PutBigEndian(header, static_cast<uint32_t>(picture.height));
  header +=
      std::string("\x08\x00\x00\x00\x00", 5);  // depth 8, grey, deflate, filter 0, no interlace

  ByteString png("\x89PNG\r\n\x1a\n", 8);
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", packed);
  PutChunk(png, "IEND", {});
  return png;
}

bool IsPictureFileName(const std::string& fileName) {
  const std::string ext = LowerExtension(fileName);
  return ext == ".png" || ext == ".bmp";
}

// Any other extension, or none, raises Error naming the file, and nothing is written.
void SavePicture(const ScreenPicture& picture, const std::string& fileName) {
  const std::string ext = LowerExtension(fileName);
  if (ext == ".png") {
    SaveStringToFile(EncodePng(picture), fileName);
  } else if (ext == ".bmp") {
    SaveStringToFile(EncodeBmp(picture), fileName);
  } else {
    throw Error(Tr(text::kPictureNameRefused, {fileName}));
  }
}

}  // namespace tessel
