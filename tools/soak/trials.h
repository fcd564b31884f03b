#pragma once
// One soak transfer: the virtual calculator on a pty or the socket USB device
// with the faults of a profile, the kit's core on the other end, and the
// verdict from what each side kept and reported.

#include <cstdint>
#include <string>

#include "support/ui_bridge.h"
#include "tally.h"

namespace tessel::soak {

enum class Protocol {
  KermitUp,    // the calculator sends a file to the Kermit server
  KermitDown,  // the calculator asks the Kermit server for a file by name
  XmodemRx,    // a Pakett received by wire, in 128-byte blocks
  XmodemRx1K,  // the same, in 1024-byte blocks as far as the Pakett fills them
  BlockSend,   // the calculator asks for a file the block way
  Rom,         // an OS image streamed into the loader
  Screen,      // a screen dump captured
};

enum class Cable { Pty, Usb };

struct Profile {
  std::string name;
  double rate = 0;            // faulty bytes per byte, shared evenly by corrupt, drop and dup
  bool stall = false;         // the line stops for a while halfway
  bool unplug = false;        // the cable is pulled halfway and plugged in again
  bool mustComplete = false;  // the line is good enough that every transfer must complete
  // The calculator is held up halfway for longer than the kit waits, then
  // goes on as if nothing happened: both sides must end with a failure.
  bool holdUp = false;
  // The cable is pulled in the middle of the calculator's end-of-file
  // packet and plugged in again: it must not be told a file arrived that
  // was not saved.
  bool unplugAtEnd = false;
};

struct Trial {
  Protocol protocol = Protocol::KermitUp;
  Cable cable = Cable::Pty;
  Profile profile;
  uint64_t seed = 1;
  size_t size = 3000;  // bytes of the file, image or Pakett
};

std::string ProtocolName(Protocol p);
std::string CableName(Cable c);

// Whether the profile means anything for the protocol: the ROM stream and the
// screen dump carry no check, so noise on them cannot be told from data by
// either side; they are soaked with stalls and unplugs only. A hold-up past
// the kit's give-up concerns Kermit, and a pull at the end-of-file packet the
// calculator's Kermit send.
bool Applies(Protocol p, const Profile& profile);

// The longest a transfer may go without a step forward (more of its data
// moved than before) until the time-outs of the kit and the calculator must
// have ended it; a transfer that waits longer hangs.
uint32_t WaitLimitMs(Protocol p, Cable cable, const Profile& profile);

// How long the running trial has waited for its next step forward (0
// between trials); for a watchdog on another thread.
uint32_t CurrentWaitMs();

// Runs one transfer in a fresh folder under workDir. The caller's thread is
// the UI thread of `bridge`.
Outcome RunTrial(const Trial& trial, const std::string& workDir, HeadlessUiBridge& bridge);

}  // namespace tessel::soak
