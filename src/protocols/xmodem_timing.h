#pragma once
// The time-outs and retry counts of the XModem receive and of the block
// send, for the protocols, their tests and the soak alike.

namespace tessel::xmodem {

// Every read of a header, a reply or a block body waits this long.
inline constexpr int kReadTimeoutMs = 1000;

// Receive: the sixth bad header byte for one block ends it ("not ready").
inline constexpr int kMaxBadHeaders = 5;
// Receive: the sixth empty read of one block body rejects the block.
inline constexpr int kMaxBodyMisses = 5;
// Receive: after a body that came with pauses, and after an EOT, a following
// byte is waited for this long: dozens of byte times at 9600 baud.
inline constexpr int kFollowMs = 50;

// Block send: start bytes awaited after the user picked the file.
inline constexpr int kStartReads = 6;
// Block send: the sixth failed try of a block ends the send.
inline constexpr int kMaxTries = 5;
// Block send: rounds of other bytes that count as one try.
inline constexpr int kStrayRoundsPerTry = 6;
// Block send: rounds of EOT and its reply.
inline constexpr int kEotRounds = 5;
// Block send: the pause after a reply that did not come.
inline constexpr int kTimeoutPauseMs = 800;

}  // namespace tessel::xmodem
