#pragma once
// The virtual calculator: the calculator's side of every exchange the kit
// serves, over a serial end (a pty or tty) or the socket USB device. Tests
// drive it in-process through this class; the `tessel-sim` command is a thin
// front end over the same roles.
//
// Typical use in a test (serial, the kit on the pty's other end):
//
//   tessel::testing::PtyPair pty;                 // the kit opens pty.slaveName()
//   sim::LinkOptions link = sim::LinkOptions::OnFd(pty.master());
//   link.baud = 0;                                // unpaced; 9600 = real cable speed
//   sim::VirtualCalculator calc(link);
//   calc.Start({sim::Action::SendFiles({"/tmp/x/A.PRG"})});
//   ... run the kit's server on pty.slaveName() ...
//   ASSERT_TRUE(calc.WaitFor(20000));             // false: still running at the deadline
//   sim::Result r = calc.result();                // r.success, r.summary, r.savedFiles
//
// USB: sim::LinkOptions::Usb(folder) listens on folder + "/Rirar7+" (empty
// folder: $TESSEL_USB_ROOT) from construction until destruction or Unplug().
// Serial pair: sim::LinkOptions::SerialPair() makes a pty pair; PortName() is
// the path the kit opens. Existing tty or pty: sim::LinkOptions::Tty(path).
//
// Threads: the roles run on one thread of the calculator's own, started by
// Start(). Every public member may be called from any thread; result() is
// complete once WaitFor() has returned true.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "support/error.h"

namespace tessel::sim {

// Faults injected into the bytes the line carries, each direction on its own
// random stream (seeded from `seed`), so a run is repeatable.
struct Faults {
  double corrupt = 0;  // chance per byte that one bit of it flips
  double drop = 0;     // chance per byte that it is lost
  double dup = 0;      // chance per byte that it arrives twice
  uint64_t seed = 1;
  int64_t stallAfterBytes = -1;   // once this many bytes have gone out, nothing moves
  int stallMs = 0;                //   either way for stallMs
  int64_t unplugAfterBytes = -1;  // once this many bytes have gone out, unplug
  int replugAfterMs = -1;  //   and plug in again after this long; < 0: stay out, the role fails
  // Which way the random faults strike. The one-character block check of
  // the calculator's Kermit lets some double damage through (two flipped
  // bits in one packet can cancel out), so byte-exact tests damage only the
  // PC's replies.
  bool toPc = true;
  bool fromPc = true;
  bool Any() const;
};

struct LinkOptions {
  enum class Kind { SerialPair, Tty, Fd, Usb };
  Kind kind = Kind::SerialPair;
  std::string path;  // Tty: device to open; Usb: folder of the socket (empty: $TESSEL_USB_ROOT)
  int fd = -1;       // Fd: an open pty master or tty, not owned, set raw by the caller
  int baud = 9600;   // serial pacing, both directions (10 bits a byte); 0 = unpaced. Ignored on USB
  Faults faults;

  static LinkOptions SerialPair(int baud = 9600);
  static LinkOptions Tty(const std::string& path, int baud = 9600);
  static LinkOptions OnFd(int fd, int baud = 9600);
  static LinkOptions Usb(const std::string& folder = {});
};

// Time-outs of the roles. The defaults are a real calculator's; tests shorten them.
struct Timing {
  int startWaitMs = 60000;    // how long a role waits for the PC to begin or answer at all
  int packetTimeoutMs = 0;    // Kermit: wait for a reply before resending; 0 = the PC's TIME field
  int maxRetries = 10;        // Kermit and XModem: sends of one packet or block before giving up
  int xmodemReplyMs = 10000;  // XModem sender: wait for ACK/NAK after a block
  int startByteEveryMs =
      3000;               // XModem receiver: repeat NAK / "D" this often until the first block
  int romQuietMs = 5000;  // ROM loader: a pause this long ends the stream
};

// One thing the calculator does. Build with the named constructors.
struct Action {
  enum class Role {
    SendFiles,    // Kermit: S, then F, D..., Z per file, then B
    GetFile,      // Kermit: R with the name, then receive S, F, D..., Z, B and save
    SendPakett,   // XModem sender, checksum blocks (128, or 1024 with oneK)
    RequestFile,  // XModem receiver: NAK (checksum) or "D" (crc) and save the blocks
    Screen,       // a 1090-byte screen dump
    RomLoader,    // receive a 4-byte little-endian length and the image
    Error,        // Kermit E packet with text
    Message,      // Kermit M packet with text, acknowledged by the PC
  };
  Role role = Role::SendFiles;
  std::vector<std::string> files;  // SendFiles, SendPakett (one)
  std::string name;                // GetFile: name asked for
  std::string
      out;  // GetFile: folder (empty: current); RequestFile, RomLoader: file (empty: not saved)
  bool oneK = false;               // SendPakett
  bool crc = false;                // RequestFile
  std::string screen = "pattern";  // Screen: "pattern", "banded", or a picture file (PBM 131 x 64,
                                   // or a raw 1090-byte dump)
  bool banded = false;             // Screen from a picture: banded layout instead of rows
  std::string text;                // Error, Message

  static Action SendFiles(std::vector<std::string> files);
  static Action GetFile(std::string name, std::string outDir = {});
  static Action SendPakett(std::string file, bool oneK = false);
  static Action RequestFile(bool crc = false, std::string outFile = {});
  static Action Screen(std::string source = "pattern", bool banded = false);
  static Action RomLoader(std::string outFile = {});
  static Action ErrorPacket(std::string text);
  static Action MessagePacket(std::string text);
};

// Empty when `text` fits in the one packet an Error or Message action sends
// (before the PC has said how long its packets may be); otherwise why not.
// A calculator does not spread such a text over several packets.
std::string PacketTextProblem(const std::string& text);

struct Result {
  bool finished = false;  // the roles have ended (success or not)
  bool success = false;   // every action ended as a calculator calls a success
  std::string summary;    // one line per action that ran, "\n" between; the reason on failure
  std::vector<std::string> savedFiles;  // full paths written (GetFile, RequestFile, RomLoader)
  ByteString data;  // bytes of the last receiving action (the file, the image, the blocks)
  ByteString sent;  // bytes of the last dump sent (Screen)
};

class Line;

class VirtualCalculator {
 public:
  // Opens the link at once (makes the pty pair, opens the tty, or starts
  // listening on the socket); throws tessel::Error with the reason.
  explicit VirtualCalculator(const LinkOptions& link, const Timing& timing = {});
  ~VirtualCalculator();  // stops the roles, waits for them, closes the link
  VirtualCalculator(const VirtualCalculator&) = delete;
  VirtualCalculator& operator=(const VirtualCalculator&) = delete;

  // What the kit opens: "/dev/pts/N", the tty path, or for USB the socket's full path.
  std::string PortName() const;

  // Runs the actions one after another on the calculator's thread; stops at
  // the first that fails. One Start per object.
  void Start(std::vector<Action> actions);
  bool WaitFor(int timeoutMs);  // true once the roles have ended
  Result result() const;
  void Stop();  // ends the running role at its next wait; its result says "stopped"

  // The cable: unplugged, nothing passes either way (USB: connection closed,
  // socket removed); plugged in again, a USB socket is listened on anew.
  void Unplug();
  void Replug();

  Line& line();  // the link, for tests that speak raw bytes to the kit

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Runs one action on an open line; what Start() does for each action.
Result RunAction(Line& line, const Action& action, const Timing& timing);

}  // namespace tessel::sim
