// The calculator's Kermit: sending files, asking for one by name, and the
// E and M packets.

#include <filesystem>

#include "sim/kermit_packet.h"
#include "sim/roles.h"
#include "support/files.h"

namespace tessel::sim {
namespace {

using kermit::Packet;
using kermit::Params;

int ElapsedMs(Clock::time_point since) {
  return static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count());
}

// One side of a Kermit exchange: peer_ holds Params defaults until a caller stores the PC's parsed
// Send-Init, and seq_ is a running count that callers raise before each packet and Exchange
// reduces modulo 64.
class KermitSide {
 public:
  KermitSide(Line& line, const Timing& timing) : line_(line), timing_(timing) {}

  // --timeout wins; otherwise the PC's Send-Init time, 10 s (10000 ms) by default.
  int TimeoutMs() const {
    return timing_.packetTimeoutMs > 0 ? timing_.packetTimeoutMs : peer_.timeSec * 1000;
  }
  // maxl counts seq, type and check besides data, so default 80 leaves 77; ParseSendInit keeps
  // maxl at 11 or more, so at least 8.
  size_t MaxData() const { return static_cast<size_t>(peer_.maxl - 3); }

  void Send(char type, int seq, std::string_view data) {
    line_.Write(kermit::BuildPacket(type, seq, data, peer_));
  }

  [[noreturn]] void PeerError(const Packet& p) {
    throw Error("the PC ended the exchange with E \"" + kermit::DecodeData(p.data, peer_.qctl) +
                "\"");
  }

  // Sends one packet and waits for its acknowledgement, resending on
  // time-out, on N and on damage, like a Kermit sender. An opening packet
  // is repeated until the PC answers or startWaitMs has passed.
  ByteString Exchange(char type, std::string_view data, bool opening) {
    // seq_ 64 goes out as 0.
    const int seq = seq_ % 64;
    Clock::time_point started = Clock::now(), sentAt = Clock::now();
    int tries = 1;
    Send(type, seq, data);
    for (;;) {
      std::optional<Packet> p = kermit::ReadPacket(line_, TimeoutMs());
      // The Y's data is returned: for S it is the PC's Send-Init.
      if (p && p->type == 'Y' && p->seq == seq)
        return p->data;
      // For seq 63 the N must carry 0.
      if (p && p->type == 'N' && p->seq == (seq + 1) % 64)
        return {};  // N for the next = Y
      if (p && p->type == 'E')
        PeerError(*p);
      // A stale acknowledgement arriving right behind its original is not a
      // request to resend: wait on for ours.
      if (p && p->type == 'Y' && ElapsedMs(sentAt) < 500)
        continue;
      // An opening packet has no try limit, only startWaitMs; later packets stop after maxRetries
      // sends in all, the first included, so 10 means 10 sends.
      if (opening) {
        if (ElapsedMs(started) >= timing_.startWaitMs)
          throw Error(std::string("the PC did not answer the ") + type + " packet within " +
                      Seconds(Clock::now() - started) + ": is the kit serving on " +
                      line_.PortName() + "?");
      } else if (tries >= timing_.maxRetries) {
        throw Error(std::string("no acknowledgement of the ") + type + " packet (sequence " +
                    std::to_string(seq) + ") after " + std::to_string(tries) + " tries" +
                    (p ? ", last answer " + kermit::Describe(*p) : ", nothing came back"));
      }
      ++tries;
      // Reached on silence, damage, a wrong N or any other packet.
      Send(type, seq, data);
      sentAt = Clock::now();
    }
  }

  Line& line_;
  const Timing& timing_;
  Params peer_;
  int seq_ = 0;
};

// "1 file", "3 files".
std::string Plural(size_t n, const char* word) {
  return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

// File names travel as any data field does, control-prefixed.
ByteString EncodeName(std::string_view name, char qctl) {
  size_t pos = 0;
  // Room twice the name's length lets even an all-control name fit in one field.
  return kermit::EncodeData(name, pos, 2 * name.size(), qctl);
}

std::string SafeLeaf(const std::string& name) {
  // Keeps only the last component: "dir/a.txt" gives "a.txt", while "dir/", "." and ".." give ""
  // and are refused.
  std::string leaf = std::filesystem::path(name).filename().string();
  if (leaf.empty() || leaf == "." || leaf == "..")
    return "";
  return leaf;
}

}  // namespace

std::string Seconds(Clock::duration d) {
  double s = std::chrono::duration<double>(d).count();
  char buf[32];
  // One decimal: 2.46 s prints as "2.5 s".
  std::snprintf(buf, sizeof buf, "%.1f s", s);
  return buf;
}

// Every file is read and its name checked before the first byte is sent. Then S, and per file F, D
// packets and Z, then B; raising seq_ before each packet numbers S 0 and the first F 1.
Result KermitSendFiles(Line& line, const std::vector<std::string>& files, const Timing& timing) {
  if (files.empty())
    throw Error("no file to send");
  std::vector<std::pair<std::string, ByteString>> loaded;
  for (const std::string& f : files) {
    std::string leaf = SafeLeaf(f);
    if (leaf.empty())
      throw Error("not a file name: " + f);
    loaded.emplace_back(leaf, LoadFileToString(f));
  }
  Clock::time_point start = Clock::now();
  KermitSide k(line, timing);
  // S waits up to startWaitMs for the PC; its answer sets maxl, prefix, EOL and time-out for every
  // later packet.
  k.peer_ = kermit::ParseSendInit(k.Exchange('S', kermit::kCalculatorSendInit, true));
  int64_t total = 0;
  std::string names;
  for (const auto& [name, bytes] : loaded) {
    const ByteString nameField = EncodeName(name, k.peer_.qctl);
    if (nameField.size() > k.MaxData())
      throw Error("the file name " + name + " is longer than a packet can carry (" +
                  std::to_string(k.MaxData()) + " bytes)");
    ++k.seq_;
    k.Exchange('F', nameField, false);
    size_t pos = 0;
    // An empty file sends no D, only F then Z.
    while (pos < bytes.size()) {
      ByteString field = kermit::EncodeData(bytes, pos, k.MaxData(), k.peer_.qctl);
      ++k.seq_;
      k.Exchange('D', field, false);
    }
    ++k.seq_;
    k.Exchange('Z', "", false);
    total += static_cast<int64_t>(bytes.size());
    names += (names.empty() ? "" : ", ") + name + " (" + std::to_string(bytes.size()) + ")";
  }
  ++k.seq_;
  k.Exchange('B', "", false);
  Result r;
  r.success = true;
  r.summary = "sent " + Plural(loaded.size(), "file") + ", " + std::to_string(total) +
              " bytes, in " + Seconds(Clock::now() - start) + ": " + names;
  return r;
}

// Asks with R (sequence 0) until the PC answers with S, then receives: every in-order packet is
// acknowledged, a time-out, damage or wrong sequence gets an N for the expected one, and a repeat
// of the previous packet gets the last Y again.
Result KermitGetFile(Line& line, const std::string& name, const std::string& outDir,
                     const Timing& timing) {
  if (name.empty())
    throw Error("no file name to ask for");
  Clock::time_point start = Clock::now();
  KermitSide k(line, timing);
  std::string folder = outDir.empty() ? "." : outDir;
  if (!std::filesystem::is_directory(folder))
    throw Error("the folder " + folder + " does not exist");
  Result r;

  // R, repeated until the PC starts sending with S.
  const ByteString nameField = EncodeName(name, k.peer_.qctl);
  k.Send('R', 0, nameField);
  Clock::time_point sentAt = Clock::now();
  std::optional<Packet> p;
  for (;;) {
    p = kermit::ReadPacket(line, k.TimeoutMs());
    if (p && p->type == 'S')
      break;
    if (p && p->type == 'E')
      k.PeerError(*p);
    // startWaitMs bounds the whole wait for S, however many R were sent.
    if (ElapsedMs(start) >= timing.startWaitMs)
      throw Error("the PC did not answer the request for " + name + " within " +
                  Seconds(Clock::now() - start) + ": is the kit serving on " + line.PortName() +
                  "?");
    // R is repeated on silence, damage, or a full time-out since the last R; any other packet just
    // keeps the wait going.
    if (!p || p->type == 0 || ElapsedMs(sentAt) >= k.TimeoutMs()) {
      k.Send('R', 0, nameField);
      sentAt = Clock::now();
    }
  }
  k.peer_ = kermit::ParseSendInit(p->data);
  // Kept in lastAck so a repeated S gets the same answer.
  ByteString lastAck = kermit::BuildPacket('Y', p->seq, kermit::kCalculatorSendInit, k.peer_);
  line.Write(lastAck);
  int expected = (p->seq + 1) % 64;
  int failures = 0;
  std::string current;  // name of the file being received
  ByteString buffer;
  int64_t total = 0;
  std::string names;

  for (;;) {
    p = kermit::ReadPacket(line, k.TimeoutMs());
    // failures counts consecutive misses; an in-order packet resets it.
    if (!p || p->type == 0) {
      if (++failures >= timing.maxRetries)
        throw Error("the PC stopped sending: " + Plural(static_cast<size_t>(failures), "time-out") +
                    " or damaged packets in a row, waiting for packet " + std::to_string(expected));
      k.Send('N', expected, "");
      continue;
    }
    if (p->type == 'E')
      k.PeerError(*p);
    // The packet before the expected one: with expected 0 that is 63.
    if (p->seq == (expected + 63) % 64) {  // our acknowledgement was lost: say it again
      line.Write(lastAck);
      continue;
    }
    // Any other sequence is refused with an N for the expected one and counts as a failure.
    if (p->seq != expected) {
      ++failures;
      k.Send('N', expected, "");
      continue;
    }
    failures = 0;
    ByteString ackData;
    bool done = false;
    switch (p->type) {
      case 'F':
        // Only the leaf is used, and the Y carries that name back.
        current = SafeLeaf(kermit::DecodeData(p->data, k.peer_.qctl));
        if (current.empty())
          throw Error("the PC sent an unusable file name \"" + p->data + "\"");
        buffer.clear();
        ackData = current;
        break;
      case 'A':  // attributes: not used, acknowledged
      case 'X':
        break;
      case 'D':
        buffer += kermit::DecodeData(p->data, k.peer_.qctl);
        break;
      case 'Z':
        if (current.empty())
          throw Error("the PC ended a file it never named");
        // A Z whose data is "D" discards the file instead of saving it.
        if (kermit::DecodeData(p->data, k.peer_.qctl) != "D") {
          std::string path = (std::filesystem::path(folder) / current).string();
          SaveStringToFile(buffer, path);
          r.savedFiles.push_back(path);
          // Holds the contents of the last file saved.
          r.data = buffer;
          total += static_cast<int64_t>(buffer.size());
          names +=
              (names.empty() ? "" : ", ") + current + " (" + std::to_string(buffer.size()) + ")";
        }
        current.clear();
        break;
      case 'B':
        done = true;
        break;
      default:
        throw Error("unexpected packet from the PC: " + kermit::Describe(*p));
    }
    // Every in-order packet, B included, is acknowledged with its own sequence.
    lastAck = kermit::BuildPacket('Y', expected, ackData, k.peer_);
    line.Write(lastAck);
    expected = (expected + 1) % 64;
    if (done)
      break;
  }
  if (r.savedFiles.empty())
    throw Error("the PC ended the exchange without sending a file");
  r.success = true;
  r.summary = "received " + Plural(r.savedFiles.size(), "file") + ", " + std::to_string(total) +
              " bytes, in " + Seconds(Clock::now() - start) + ": " + names + " into " + folder;
  return r;
}

std::string PacketTextProblem(const std::string& text) {
  // Measured against default Params, maxl 80 and '#', so 77 bytes; 77 '#' characters fit only 38,
  // each taking two.
  const size_t room = static_cast<size_t>(Params{}.maxl - 3);
  size_t pos = 0;
  kermit::EncodeData(text, pos, room);
  if (pos >= text.size())
    return {};
  return "the text does not fit in one packet: only its first " + std::to_string(pos) + " of " +
         std::to_string(text.size()) + " bytes go into the " + std::to_string(room) +
         " bytes of a packet's data field (a control character or # takes two); shorten it";
}

// The E goes out once, sequence 0, never resent; a Y 0 within one time-out is only reported, and
// the result succeeds either way.
Result KermitErrorPacket(Line& line, const std::string& text, const Timing& timing) {
  if (std::string why = PacketTextProblem(text); !why.empty())
    throw Error(why);
  KermitSide k(line, timing);
  ByteString data = text;
  size_t pos = 0;
  // The same 77-byte room the check at entry measured, so the whole text fits.
  ByteString field = kermit::EncodeData(data, pos, k.MaxData());
  k.Send('E', 0, field);
  // A Kermit PC need not answer an E; the kit acknowledges it.
  Clock::time_point start = Clock::now();
  bool acked = false;
  // Other packets are ignored; silence until the time left runs out ends the wait.
  while (ElapsedMs(start) < k.TimeoutMs()) {
    std::optional<Packet> p = kermit::ReadPacket(line, k.TimeoutMs() - ElapsedMs(start));
    if (!p)
      break;
    if (p->type == 'Y' && p->seq == 0) {
      acked = true;
      break;
    }
  }
  Result r;
  r.success = true;
  r.summary = "sent E \"" + field + "\"; " +
              (acked ? "the PC acknowledged it" : "no acknowledgement came back");
  return r;
}

Result KermitMessagePacket(Line& line, const std::string& text, const Timing& timing) {
  if (std::string why = PacketTextProblem(text); !why.empty())
    throw Error(why);
  KermitSide k(line, timing);
  ByteString data = text;
  size_t pos = 0;
  ByteString field = kermit::EncodeData(data, pos, k.MaxData());
  // Sent as an opening packet: repeated until the PC acknowledges or startWaitMs passes, which
  // throws.
  k.Exchange('M', field, true);
  Result r;
  r.success = true;
  // The summary shows the field as sent, with its prefixes.
  r.summary = "sent M \"" + field + "\"; the PC acknowledged it";
  return r;
}

}  // namespace tessel::sim
