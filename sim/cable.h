#pragma once
// A virtual null-modem cable: two pty ends joined at a baud rate, with the
// same fault injection as the calculator's line. What goes into one end
// comes out of the other at line speed.

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "sim/line.h"

namespace tessel::sim {

class Cable {
 public:
  // Faults apply to each direction on its own stream; throws tessel::Error.
  Cable(int baud, const Faults& faults);
  ~Cable();
  Cable(const Cable&) = delete;
  Cable& operator=(const Cable&) = delete;

  std::string PortA() const { return a_->PortName(); }
  std::string PortB() const { return b_->PortName(); }
  int64_t BytesAToB() const { return a_->BytesIn(); }
  int64_t BytesBToA() const { return b_->BytesIn(); }

 private:
  void Relay(Line& from, Line& to);

  std::unique_ptr<Line> a_, b_;
  std::atomic<bool> quit_{false};
  std::thread ab_, ba_;
};

}  // namespace tessel::sim
