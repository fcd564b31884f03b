/*
 * Measures how many damaged Kermit data packets the kit's receive accepts at each noise rate and
 * hardening level, with no cable. RunPacketStream builds random data packets and passes each
 * through a simulated faulty line. It feeds each result alone to a KermitPacketPort and compares
 * what the port accepts with what was built. PrintPacketStreamTable runs all nine rate and
 * hardening pairs and returns each pair's damaged-accepted share. SetHardening sets process-wide
 * flags, so each run restores full hardening afterwards.
 */
#include "packet_stream.h"

#include <cstdio>
#include <random>

#include "protocols/kermit_packet.h"
#include "sim/kermit_packet.h"
#include "sim/line.h"

namespace tessel::soak {
namespace {

// The bytes of one packet as they arrived; once a read finds them used up
// the receive is told to stop, as if its deadline had passed.
class OnePacket : public KermitByteSource {
 public:
  void Load(ByteString bytes) {
    bytes_ = std::move(bytes);
    at_ = 0;
    starved_ = false;
  }
  // A read that waited found nothing: the packet's bytes are used up.
  bool Starved() const { return starved_; }
  int Read(ByteString& buf, int waitMs) override {
    // Hands out what is left of the packet, at most the buffer's size. Once nothing is left, a
    // read willing to wait marks the source starved, and the port's stop check reads that flag.
    size_t n = std::min(buf.size(), bytes_.size() - at_);
    buf.replace(0, n, bytes_, at_, n);
    at_ += n;
    starved_ = n == 0 && waitMs > 0;
    return static_cast<int>(n);
  }

 private:
  ByteString bytes_;
  size_t at_ = 0;
  bool starved_ = false;
};

}  // namespace

void SetHardening(Hardening hardening) {
  KermitCheckPacketEnd = hardening != Hardening::None;
  KermitCheckDataField = hardening == Hardening::PacketEndAndDataField;
}

StreamCounts RunPacketStream(double rate, Hardening hardening, int64_t packets, uint64_t seed) {
  sim::Faults faults;
  // The rate is split evenly over corrupting, dropping and duplicating; 0.003 gives 0.001 each.
  faults.corrupt = faults.drop = faults.dup = rate / 3;
  faults.seed = seed;
  sim::FaultStream line(faults, 0);
  std::mt19937_64 random(seed);
  const sim::kermit::Params pc = sim::kermit::ParseSendInit(KermitSendInit);

  OnePacket source;
  TPortRec unused;
  KermitPacketPort port(unused, [&] { return source.Starved(); });
  port.SetByteSource(&source);
  SetHardening(hardening);

  StreamCounts counts;
  for (int64_t i = 0; i < packets; ++i) {
    ByteString file(random() % 120, '\0');
    for (char& c : file) c = static_cast<char>(random());
    size_t pos = 1;
    ByteString field = sim::kermit::EncodeData(file, pos, 91);
    // Sequence numbers wrap modulo 64, so packet 70 carries sequence 6.
    const int seq = static_cast<int>(i % 64);
    const ByteString packet = sim::kermit::BuildPacket('D', seq, field, pc);
    ByteString arrived = line.Apply(packet);
    ++counts.sent;
    counts.damaged += arrived != packet;
    source.Load(std::move(arrived));
    // Drains the arrival fully, counting every packet the port reports from it.
    while (!source.Starved()) {
      ByteString data;
      int gotSeq = -1;
      int type = port.ReceivePacket(data, gotSeq);
      if (type == kNoPacket || type == kDamagedPacket || type == kFileRequestStart ||
          type == kScreenDumpStart)
        continue;
      ++counts.accepted;
      // An accepted packet counts as damaged when its type, sequence or data differ from what was
      // built.
      counts.damagedAccepted += type != 'D' || gotSeq != seq || data != field;
    }
  }
  SetHardening(Hardening::PacketEndAndDataField);
  return counts;
}

ThroughRates PrintPacketStreamTable(std::ostream& out, int64_t packets, uint64_t seed) {
  char line[200];
  std::snprintf(line, sizeof line, "%-12s %-14s %10s %10s %10s %16s\n", "error rate", "hardening",
                "packets", "damaged", "accepted", "damaged accepted");
  out << line;
  ThroughRates through;
  for (double rate : {0.001, 0.003, 0.01}) {
    for (Hardening h : {Hardening::PacketEndAndDataField, Hardening::PacketEnd, Hardening::None}) {
      StreamCounts c = RunPacketStream(rate, h, packets, seed);
      // This is a share of all sent packets, not of damaged ones: 3 accepted damaged out of 20000
      // sent gives 0.00015.
      through[{rate, h}] = static_cast<double>(c.damagedAccepted) / static_cast<double>(c.sent);
      std::snprintf(line, sizeof line, "%-12s %-14s %10lld %10lld %10lld %16lld\n",
                    rate == 0.001   ? "1/1000"
                    : rate == 0.003 ? "3/1000"
                                    : "1/100",
                    h == Hardening::None        ? "off"
                    : h == Hardening::PacketEnd ? "end"
                                                : "end+data",
                    static_cast<long long>(c.sent), static_cast<long long>(c.damaged),
                    static_cast<long long>(c.accepted), static_cast<long long>(c.damagedAccepted));
      out << line;
    }
  }
  return through;
}

}  // namespace tessel::soak
