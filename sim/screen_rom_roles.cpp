// The calculator's two protocol-less exchanges: the screen dump it sends on
// ON+1, and the ROM loader that takes an operating-system image.

#include <filesystem>

#include "sim/roles.h"
#include "sim/screen_dump.h"
#include "support/crc16.h"
#include "support/files.h"

namespace tessel::sim {

// An empty source or "pattern" gives the row-layout test pattern, and "banded" gives the banded
// one. A regular file of exactly 1090 bytes is sent unchanged. Anything else is read as a PBM and
// packed in the layout `banded` selects. The reported time is how long the paced Write took.
Result SendScreenDump(Line& line, const std::string& source, bool banded, const Timing&) {
  ByteString dump;
  std::string what;
  if (source.empty() || source == "pattern") {
    dump = RowDump(TestPattern());
    what = "test pattern, row layout";
  } else if (source == "banded") {
    dump = BandedDump(TestPattern());
    what = "test pattern, banded layout";
  } else if (std::filesystem::is_regular_file(source) &&
             std::filesystem::file_size(source) == kDumpSize) {
    dump = LoadFileToString(source);
    what = source + " as it stands";
  } else {
    Screen s = LoadPbm(source);
    dump = banded ? BandedDump(s) : RowDump(s);
    what = source + (banded ? ", banded layout" : ", row layout");
  }
  Clock::time_point start = Clock::now();
  line.Write(dump);
  Result r;
  r.success = true;
  r.sent = dump;
  r.summary = "sent a 1090-byte screen dump (" + what + ") in " + Seconds(Clock::now() - start);
  return r;
}

// Expects a 4-byte length, least significant byte first, then exactly that many bytes. startWaitMs
// covers the wait for the first byte, and romQuietMs bounds each silence after it.
Result RunRomLoader(Line& line, const std::string& outFile, const Timing& timing) {
  constexpr uint32_t kLargest = 256u << 20;
  Clock::time_point start = Clock::now();
  ByteString head = line.Read(1, timing.startWaitMs);
  if (head.empty())
    throw Error("no ROM image arrived within " + Seconds(Clock::now() - start) +
                ": start the kit's ROM download");
  Clock::time_point first = Clock::now();
  head += line.Read(3, timing.romQuietMs);
  if (head.size() < 4)
    throw Error("the stream stopped inside its 4-byte length (" + std::to_string(head.size()) +
                " bytes came)");
  uint32_t length = 0;
  // Bytes 00 00 01 00 give 65536.
  for (int i = 3; i >= 0; --i) length = (length << 8) | static_cast<unsigned char>(head[i]);
  // The 256 MiB cap rejects a stream that does not start with a plausible length before any memory
  // is reserved.
  if (length > kLargest)
    throw Error("the length field says " + std::to_string(length) +
                " bytes, more than a ROM image can be; the stream is not a ROM image");
  ByteString image;
  image.reserve(length);
  while (image.size() < length) {
    ByteString more = line.ReadSome(length - image.size(), timing.romQuietMs);
    if (more.empty())
      throw Error("the image stopped after " + std::to_string(image.size()) + " of " +
                  std::to_string(length) + " bytes");
    image += more;
  }
  Clock::time_point end = Clock::now();
  // Silence of up to one second (less if romQuietMs is shorter) must follow; any further byte
  // means the announced length was wrong.
  ByteString extra = line.ReadSome(1 << 20, std::min(timing.romQuietMs, 1000));
  if (!extra.empty())
    throw Error("the stream went on past its length: " + std::to_string(extra.size()) +
                " bytes more than the " + std::to_string(length) + " announced");
  Result r;
  r.data = image;
  if (!outFile.empty()) {
    SaveStringToFile(image, outFile);
    r.savedFiles.push_back(outFile);
  }
  char crc[8];
  std::snprintf(crc, sizeof crc, "%04X", Crc16Kermit(image));
  r.success = true;
  // The duration runs from the first byte to the last image byte, leaving out the wait for the kit
  // to start.
  r.summary = "received a ROM image of " + std::to_string(length) + " bytes, whole (CRC " + crc +
              ")" + (outFile.empty() ? "" : ", saved to " + outFile) + ", in " +
              Seconds(end - first);
  return r;
}

}  // namespace tessel::sim
