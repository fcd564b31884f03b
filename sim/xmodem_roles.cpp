// The calculator's XModem: sending a Pakett by wire, and asking the PC for
// a file block by block.

#include <filesystem>

#include "sim/roles.h"
#include "support/crc16.h"
#include "support/files.h"

namespace tessel::sim {
namespace {

// The framing bytes of XModem: block headers (128 and 1024 bytes), end, replies and cancel.
constexpr char SOH = 0x01, STX = 0x02, EOT = 0x04, ACK = 0x06, NAK = 0x15, CAN = 0x18;
// Pads the last block out to its full size.
constexpr char kFill = 0x1A;

int ElapsedMs(Clock::time_point since) {
  return static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count());
}

// Sum of the bytes modulo 256, so 0xFF plus 0x02 gives 0x01.
uint8_t Checksum8(std::string_view bytes) {
  uint8_t s = 0;
  for (unsigned char c : bytes) s = static_cast<uint8_t>(s + c);
  return s;
}

std::string LinkWord(const Line& line) {
  return line.IsUsb() ? "USB" : "serial";
}

// How long `bytes` take on the line, plus a second of slack.
int TransferMs(const Line& line, size_t bytes) {
  auto t = ByteTime(line.Baud()) * static_cast<long long>(bytes);
  // The line time is truncated to whole milliseconds before the second of slack is added.
  return 1000 + static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(t).count());
}

}  // namespace

// Waits for the receiver's start byte, then sends the file in numbered blocks, each resent until
// ACKed, then sends EOT until it is ACKed.
Result XmodemSendPakett(Line& line, const std::string& file, bool oneK, const Timing& timing) {
  ByteString data = LoadFileToString(file);
  Clock::time_point start = Clock::now();

  // The receiver's start byte: NAK on USB, "D" on a COM port. "C" asks for
  // a CRC this sender does not make: it waits for the NAK that follows.
  for (;;) {
    // Measured from `start` across every byte read, so stray bytes do not stretch the wait.
    int left = timing.startWaitMs - ElapsedMs(start);
    if (left <= 0)
      throw Error("the PC did not ask for the Pakett (no NAK or \"D\") within " +
                  Seconds(Clock::now() - start) + ": start the kit's receive by wire");
    int b = line.ReadByte(left);
    if (b == NAK || b == 'D')
      break;
    // Only two CANs within a second cancel. A lone CAN consumes the byte after it and the wait
    // goes on.
    if (b == CAN && line.ReadByte(1000) == CAN)
      throw Error("the PC cancelled before the start");
  }

  const size_t total = data.size();
  size_t pos = 0;
  int block = 1, blocks = 0;
  while (pos < total) {
    // With oneK, a 1024-byte block is used only while at least 1024 bytes remain. For 2100 bytes
    // that gives 1024, 1024, then 52 bytes padded with 76 fill bytes into one 128-byte block.
    size_t n = oneK && total - pos >= 1024 ? 1024 : 128;
    ByteString payload = data.substr(pos, n);
    payload.resize(n, kFill);
    ByteString frame;
    frame += n == 1024 ? STX : SOH;
    // Block numbers start at 1 and wrap after 255. Block 3 goes out as 0x03 followed by its
    // complement 0xFC.
    frame += static_cast<char>(block & 0xFF);
    frame += static_cast<char>(255 - (block & 0xFF));
    frame += payload;
    // The checksum covers only the padded payload, not the header or block numbers.
    frame += static_cast<char>(Checksum8(payload));
    int tries = 0;
    for (bool acked = false; !acked;) {
      // maxRetries counts sends. With 10, a block goes out at most ten times, and then two CANs
      // tell the PC to give up.
      if (++tries > timing.maxRetries) {
        line.Write(std::string(2, CAN));
        throw Error("block " + std::to_string(block) + " was not acknowledged after " +
                    std::to_string(timing.maxRetries) + " tries");
      }
      // Clears replies still queued from an earlier send, so they are not taken for this frame's
      // answer.
      line.DrainInput();
      line.Write(frame);
      Clock::time_point sent = Clock::now();
      for (;;) {
        // The deadline runs from the send, so bytes that are skipped do not reset it. Once it has
        // passed, the read is made with a zero wait.
        int b = line.ReadByte(std::max(timing.xmodemReplyMs - ElapsedMs(sent), 0));
        if (b == ACK) {
          acked = true;
          break;
        }
        // A NAK or a negative return, like a NAK, sends the frame again and costs one try.
        if (b == NAK || b < 0)
          break;  // send it again
        if (b == CAN && line.ReadByte(1000) == CAN)
          throw Error("the PC cancelled the transfer at block " + std::to_string(block) +
                      " after " + std::to_string(pos) + " bytes");
        // anything else, the receiver's late start bytes among them: wait on
      }
    }
    pos += n;
    ++block;
    ++blocks;
  }

  // A block sent again because its answer came late is answered twice; the
  // second answer must not be taken for the end's, or the sender quits while
  // the receiver still waits for its EOT.
  while (line.ReadByte(50) >= 0) {
  }
  int tries = 0;
  for (;;) {
    if (++tries > timing.maxRetries)
      throw Error("the PC did not acknowledge the end of the file (EOT)");
    line.Write(std::string(1, EOT));
    // Anything but ACK or a double CAN, silence and NAK included, sends EOT again.
    int b = line.ReadByte(timing.xmodemReplyMs);
    if (b == ACK)
      break;
    if (b == CAN && line.ReadByte(1000) == CAN)
      throw Error("the PC cancelled at the end");
  }
  Result r;
  r.success = true;
  r.summary = "sent Pakett " + std::filesystem::path(file).filename().string() + ", " +
              std::to_string(total) + " bytes in " + std::to_string(blocks) + " block" +
              (blocks == 1 ? "" : "s") + (oneK ? " (1024-byte blocks)" : " of 128 bytes") +
              ", checksum, over " + LinkWord(line) + ", in " + Seconds(Clock::now() - start);
  return r;
}

// Sends the start byte and repeats it until the first block header arrives. Each block is checked
// by its number, that number's complement, and a checksum or CRC. New and repeated blocks are
// ACKed and damaged ones NAKed, until EOT ends the file.
Result XmodemRequestFile(Line& line, bool crc, const std::string& outFile, const Timing& timing) {
  const char startByte = crc ? 'D' : NAK;
  // A CRC trailer takes two bytes and the checksum one.
  const size_t trailer = crc ? 2 : 1;
  Clock::time_point start = Clock::now();
  ByteString data;
  int expected = 1, blocks = 0, errors = 0;
  bool begun = false;

  line.Write(std::string(1, startByte));
  Clock::time_point lastStart = Clock::now();
  for (;;) {
    int header;
    if (!begun) {
      // Repeat the start byte until the PC (whose user picks the file) begins.
      int left = timing.startWaitMs - ElapsedMs(start);
      if (left <= 0)
        throw Error("the PC sent no file within " + Seconds(Clock::now() - start) +
                    ": pick a file in the kit's dialog, or is it serving on " + line.PortName() +
                    "?");
      // Waits until the sooner of the overall deadline and the next repeat of the start byte. With
      // startByteEveryMs 3000, 1000 ms since the last start byte and 50000 ms left, the wait is
      // 2000 ms.
      header = line.ReadByte(
          std::min(left, std::max(timing.startByteEveryMs - ElapsedMs(lastStart), 0)));
      if (header < 0) {
        line.Write(std::string(1, startByte));
        lastStart = Clock::now();
        continue;
      }
    } else {
      header = line.ReadByte(timing.xmodemReplyMs);
    }
    if (header == EOT) {
      line.Write(std::string(1, ACK));
      break;
    }
    if (header == CAN) {
      if (!begun)
        throw Error("the PC declined: no file was chosen (CAN)");
      throw Error("the PC cancelled after " + std::to_string(blocks) + " blocks");
    }
    // Before the first block, only noise reaches here. After it, a silent read counts as an error
    // and is NAKed, while stray bytes are skipped without counting.
    if (header != SOH && header != STX) {
      if (header < 0 && ++errors > timing.maxRetries)
        throw Error("the PC stopped sending after " + std::to_string(blocks) + " blocks");
      if (header < 0)
        line.Write(std::string(1, NAK));
      continue;  // noise between blocks
    }
    begun = true;
    size_t n = header == STX ? 1024 : 128;
    // The body is the number, its complement, n payload bytes and the trailer. A short read fails
    // the check below.
    ByteString body = line.Read(n + 2 + trailer, TransferMs(line, n + 2 + trailer));
    bool ok = body.size() == n + 2 + trailer &&
              static_cast<unsigned char>(body[0]) == 255 - static_cast<unsigned char>(body[1]);
    if (ok) {
      std::string_view payload(body.data() + 2, n);
      if (crc) {
        uint16_t c = Crc16Kermit(payload);
        // The CRC is compared high byte first.
        ok = static_cast<unsigned char>(body[n + 2]) == (c >> 8) &&
             static_cast<unsigned char>(body[n + 3]) == (c & 0xFF);
      } else {
        ok = static_cast<unsigned char>(body[n + 2]) == Checksum8(payload);
      }
    }
    // Using -1 for a damaged block keeps it from matching either block number below.
    int number = ok ? static_cast<unsigned char>(body[0]) : -1;
    if (ok && number == (expected & 0xFF)) {
      data.append(body, 2, n);
      ++expected;
      ++blocks;
      errors = 0;
      line.Write(std::string(1, ACK));
    } else if (ok && number == ((expected - 1) & 0xFF)) {
      line.Write(std::string(1, ACK));  // a repeat of the block we have: its ACK was lost
    } else {
      // `errors` resets on each new good block, so the limit applies to the damage of a single
      // block in a row.
      if (++errors > timing.maxRetries)
        throw Error("block " + std::to_string(expected) + " kept arriving damaged");
      // Discards the rest of a damaged frame before the NAK, so its tail is not read as the next
      // header.
      line.DrainInput();
      line.Write(std::string(1, NAK));
    }
  }

  Result r;
  // The data keeps the fill bytes that pad the last block.
  r.data = data;
  if (!outFile.empty()) {
    SaveStringToFile(data, outFile);
    r.savedFiles.push_back(outFile);
  }
  r.success = true;
  r.summary = "received " + std::to_string(data.size()) + " bytes in " + std::to_string(blocks) +
              " block" + (blocks == 1 ? "" : "s") + (crc ? " (CRC)" : " (checksum)") +
              ", kept as received with the fill of the last block" +
              (outFile.empty() ? "" : "; saved to " + outFile) + ", in " +
              Seconds(Clock::now() - start);
  return r;
}

}  // namespace tessel::sim
