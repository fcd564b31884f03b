#include "sim/cable.h"

namespace tessel::sim {

Cable::Cable(int baud, const Faults& faults) {
  // Each end paces and damages what it receives; what it writes on passes as it is.
  LinkOptions a = LinkOptions::SerialPair(baud);
  a.faults = faults;
  LinkOptions b = a;
  b.faults.seed = faults.seed + 0x5151;
  a_ = OpenLine(a);
  b_ = OpenLine(b);
  a_->SetPaceOutput(false);
  b_->SetPaceOutput(false);
  ab_ = std::thread([this] { Relay(*a_, *b_); });
  ba_ = std::thread([this] { Relay(*b_, *a_); });
}

Cable::~Cable() {
  quit_ = true;
  a_->Stop();
  b_->Stop();
  ab_.join();
  ba_.join();
}

void Cable::Relay(Line& from, Line& to) {
  while (!quit_) {
    try {
      ByteString bytes = from.ReadSome(4096, 100);
      if (!bytes.empty())
        to.Write(bytes);
    } catch (const LineClosed&) {
      return;
    }
  }
}

}  // namespace tessel::sim
