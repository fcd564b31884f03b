#pragma once
// Damaged Kermit packets against the kit's receive, without a cable: the
// calculator's packets one at a time (each ends with CR, then the calculator
// waits for the reply), damaged as the virtual calculator's line damages
// them, and fed to the kit's ReceivePacket. Counts how many damaged packets
// the receive takes for good ones: with no hardening, with the check of the
// byte after the packet, and with that and the check of the data field.

#include <cstdint>
#include <map>
#include <ostream>
#include <utility>

namespace tessel::soak {

struct StreamCounts {
  int64_t sent = 0;
  int64_t damaged = 0;          // packets whose bytes the line changed
  int64_t accepted = 0;         // packets ReceivePacket returned
  int64_t damagedAccepted = 0;  // returned, but not what was sent
};

enum class Hardening { None, PacketEnd, PacketEndAndDataField };

// Sets the kit's receive checks for the given hardening.
void SetHardening(Hardening hardening);

StreamCounts RunPacketStream(double rate, Hardening hardening, int64_t packets, uint64_t seed);

// The damaged packets a receive took per packet sent, by error rate and hardening.
using ThroughRates = std::map<std::pair<double, Hardening>, double>;

// The table for the rates the soak's lines use, each hardening; returns its figures.
ThroughRates PrintPacketStreamTable(std::ostream& out, int64_t packets, uint64_t seed);

}  // namespace tessel::soak
