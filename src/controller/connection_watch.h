#pragma once
// Finding and keeping the calculator: when to probe, connect, let go after an
// unplug, wait for a serial adapter that went away, and what is worth telling
// the user (once for each thing that happened, not at every poll). The
// window's poll and tessel-cli serve drive it every 300 ms while no transfer
// of theirs owns the link, and render its reports each in its own way.
//
// Threads: the UI thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controller/transfer_controller.h"

namespace tessel {

// What the watch sees of the world: the link's by default, a test's own (a
// fake clock, a scripted probe) otherwise.
struct WatchWorld {
  std::function<uint32_t()> now;
  std::function<uint32_t()> lastReceive;  // when bytes last came from the calculator
  std::function<void(uint32_t)> setLastReceive;
  std::function<bool(const std::string&)> usbPresent;
  std::function<std::string()> takeNotice;  // the link's explanation of its last failure

  static WatchWorld Link();
};

struct WatchReport {
  enum class Kind {
    Connected,     // the connection opened
    Unplugged,     // the USB calculator went away while connected
    WaitingUsb,    // no USB calculator (yet)
    SerialGone,    // a serial port that worked has gone (an adapter pulled?)
    SerialBack,    // ... and is there again
    OpenFailed,    // opening failed for a reason worth telling (error, notice)
    NeverOpened,   // a serial port that has never opened: a wrong name, no such port
    ServerStarted  // a Kermit server was started on the connection
  };
  Kind kind;
  std::string error{};   // the controller's error, where there was one
  std::string notice{};  // the link's explanation, where it gave one
  // The same was reported at an earlier poll: a log or a terminal says it
  // once; a status line the controller cleared shows it again.
  bool again = false;
};

class ConnectionWatch {
 public:
  // Bytes from the calculator within this long mean it is there: no probe.
  static constexpr uint32_t kQuietBeforeProbeMs = 5000;

  explicit ConnectionWatch(TXModemServer& controller, WatchWorld world = WatchWorld::Link());

  // The connection to watch; what was said about the previous one is forgotten.
  void SetConnection(const std::string& name);
  const std::string& Connection() const { return name_; }

  // One poll. serve: whether an open connection should have a Kermit server
  // (the window's capture window, while it waits, keeps it stopped).
  std::vector<WatchReport> Poll(bool serve);

  // The next poll probes at once (after a capture, a PC-started transfer).
  void ProbeNow();

 private:
  void Say(WatchReport report, bool again = false);
  void Serve();

  TXModemServer& controller_;
  WatchWorld world_;
  std::string name_;
  std::vector<WatchReport> reports_;
  bool openedOnce_ = false;  // this connection has opened since it was chosen
  bool waitingSaid_ = false;
  std::string failureSaid_;
};

}  // namespace tessel
