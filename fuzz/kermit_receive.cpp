// ReceivePacket fed from a byte source: whatever arrives, a packet or a start
// byte or nothing, never a read outside what arrived.
#include <algorithm>
#include <cstdlib>

#include "protocols/kermit_packet.h"

namespace {

using namespace tessel;

// The bytes as they arrive, in pieces of the sizes the first byte picks;
// once a read that may wait finds nothing, the receive is told to stop.
class Arrivals : public KermitByteSource {
 public:
  Arrivals(const uint8_t* data, size_t size, size_t piece)
      : bytes_(reinterpret_cast<const char*>(data), size), piece_(piece) {}
  bool Starved() const { return starved_; }
  int Read(ByteString& buf, int waitMs) override {
    size_t n = std::min({buf.size(), bytes_.size() - at_, piece_});
    buf.replace(0, n, bytes_, at_, n);
    at_ += n;
    starved_ = n == 0 && waitMs > 0;
    return static_cast<int>(n);
  }

 private:
  ByteString bytes_;
  size_t at_ = 0;
  size_t piece_;
  bool starved_ = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0)
    return 0;
  Arrivals source(data + 1, size - 1, data[0] % 97 + 1);
  TPortRec unused;
  KermitPacketPort port(unused, [&] { return source.Starved(); });
  port.SetByteSource(&source);
  KermitCheckPacketEnd = data[0] & 0x80;
  KermitCheckDataField = data[0] & 0x40;
  while (!source.Starved()) {
    ByteString field = "kept";
    int seq = -1;
    int type = port.ReceivePacket(field, seq);
    if (type < 0 || type > 255)
      std::abort();
    // A packet whose TYPE byte reads like a start byte hands back its data too.
    if (field != "kept" && (field.size() > 93 || seq < 0 || seq > 64))
      std::abort();
    DecodeData(field);
  }
  return 0;
}
