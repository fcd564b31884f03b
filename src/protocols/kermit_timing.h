#pragma once
// The Kermit server's time-outs and retry counts, for the server, its tests
// and the soak alike.

#include <cstdint>

namespace tessel::kermit {

// How long one receive waits for a packet or start byte.
inline constexpr uint32_t kReceiveDeadlineMs = 1000;
// A calculator that has stopped answering is given up after this many
// receive time-outs in a row during a transfer.
inline constexpr int kGiveUpTimeouts = 20;
// A send ends after this many "N" in a row for one packet, the next one
// failing it.
inline constexpr int kMaxNaks = 5;
// The pause after each packet received, before the answer.
inline constexpr int kPauseAfterPacketMs = 10;
// The pause before the "F" packet of a send.
inline constexpr int kPauseBeforeFileHeaderMs = 200;
// How long the byte after a packet, or after a bare start byte, is waited
// for: dozens of byte times at 9600 baud; a calculator's CR comes in one.
inline constexpr int kFollowingByteWaitMs = 50;

}  // namespace tessel::kermit
