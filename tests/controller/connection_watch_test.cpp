// The connection watch as tables: what the world looks like at each poll
// (a fake clock, the USB probe's answer, the link's explanation) and what the
// watch did and said. The connections themselves are real: the virtual
// calculator on the socket USB device, a pty behind a name that can vanish.

#include "controller/connection_watch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "controller_fixture.h"

namespace tessel::testing {
namespace {

namespace fs = std::filesystem;

// Shows a report as its kind name, then ":notice" if there is one, then " (again)" when it
// repeats; for example "OpenFailed:no permission (again)". The kind's integer value indexes the
// names, so they must stay in the order of its enumerators.
std::string Show(const WatchReport& r) {
  static const char* names[] = {"Connected",  "Unplugged",  "WaitingUsb",  "SerialGone",
                                "SerialBack", "OpenFailed", "NeverOpened", "ServerStarted"};
  std::string shown = names[static_cast<int>(r.kind)];
  if (!r.notice.empty())
    shown += ":" + r.notice;
  return r.again ? shown + " (again)" : shown;
}

// Each world callback reads or writes this fixture's fields. A step can therefore change the
// clock, the USB probe's answer or the pending notice just by assigning a field.
class ConnectionWatchTest : public ControllerTest {
 protected:
  ConnectionWatchTest() {
    MakeServer();
    world.now = [this] { return clock; };
    world.lastReceive = [this] { return lastReceive; };
    world.setLastReceive = [this](uint32_t t) { lastReceive = t; };
    world.usbPresent = [this](const std::string&) { return present; };
    // This hands the notice out and leaves it empty, so a notice set by a step is returned once
    // only.
    world.takeNotice = [this] {
      std::string n;
      n.swap(notice);
      return n;
    };
  }

  struct Step {
    const char* what;
    // Runs before the clock moves, so the poll sees the changed world.
    std::function<void()> change;  // the world before the poll
    // Added to the clock just before this step's single poll.
    uint32_t advanceMs;            // the clock before the poll
    std::vector<std::string> said;
    bool connected;
  };

  // Each step makes one poll. Besides the reports, it checks that the server's Connected state and
  // the presence of a Kermit server agree with the step's connected flag, so a connection always
  // comes with a running server.
  void Play(ConnectionWatch& watch, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
      SCOPED_TRACE(step.what);
      if (step.change)
        step.change();
      clock += step.advanceMs;
      std::vector<std::string> said;
      for (const WatchReport& r : watch.Poll(true)) said.push_back(Show(r));
      EXPECT_EQ(said, step.said);
      EXPECT_EQ(server->Connected(), step.connected);
      EXPECT_EQ(server->Kermit() != nullptr, step.connected);
    }
  }

  WatchWorld world;
  uint32_t clock = 100000;
  uint32_t lastReceive = 0;
  bool present = false;
  std::string notice;
};

// The polls see the clock at 100000, 100300, 100600, 100900, 105900 and 110901. The OpenFailed at
// 100600 is not retried at 100900 (300 ms later), but it is retried at 105900.
TEST_F(ConnectionWatchTest, UsbCalculatorComesAndGoes) {
  ConnectionWatch watch(*server, world);
  watch.SetConnection("Rirar7+");
  Play(watch, {
                  {"absent", {}, 0, {"WaitingUsb"}, false},
                  {"still absent: looked for at every poll, said once",
                   {},
                   300,
                   {"WaitingUsb (again)"},
                   false},
                  {"a device that may not be opened",
                   [&] { notice = "no permission"; },
                   300,
                   {"OpenFailed:no permission"},
                   false},
                  {"its next try comes after the quiet time", {}, 300, {}, false},
                  {"the same once more",
                   [&] { notice = "no permission"; },
                   5000,
                   {"OpenFailed:no permission (again)"},
                   false},
                  {"plugged in",
                   [&] {
                     // The device must exist and the probe must also report it present; the watch
                     // connects only when both are true.
                     Attach(Wire::Usb);
                     present = true;
                   },
                   5001,
                   {"Connected", "ServerStarted"},
                   true},
                  {"served: nothing to say", {}, 300, {}, true},
                  {"quiet for a while: still there", {}, 6000, {}, true},
                  {"unplugged while served",
                   [&] {
                     // Both the probe and the device go, as in a real unplug.
                     present = false;
                     calc->Unplug();
                   },
                   6000,
                   {"Unplugged"},
                   false},
                  {"waiting again, not said twice", {}, 300, {"WaitingUsb (again)"}, false},
              });
}

TEST_F(ConnectionWatchTest, SerialAdapterThatGoesAndComesBack) {
  Attach(Wire::Pty);
  // The symlink gives the pty a stable name that a step can remove and recreate.
  const fs::path adapter = dir.path() / "ttyUSB0";
  fs::create_symlink(calc->PortName(), adapter);
  ConnectionWatch watch(*server, world);
  watch.SetConnection(adapter.string());
  Play(watch, {
                  {"opens", {}, 0, {"Connected", "ServerStarted"}, true},
                  {"pulled (its reads fail, the link is let go)",
                   [&] {
                     fs::remove(adapter);
                     // Closing the link along with removing the name is how the step makes the
                     // reads fail and the link let go.
                     server->Connect({});
                   },
                   6000,
                   {"SerialGone"},
                   false},
                  {"waiting, said once", {}, 6000, {"SerialGone (again)"}, false},
                  {"back",
                   [&] { fs::create_symlink(calc->PortName(), adapter); },
                   6000,
                   {"SerialBack", "Connected", "ServerStarted"},
                   true},
              });
}

// A path that never existed is reported as NeverOpened rather than SerialGone.
TEST_F(ConnectionWatchTest, SerialPortThatNeverOpens) {
  ConnectionWatch watch(*server, world);
  watch.SetConnection((dir.path() / "ttyNone").string());
  std::vector<std::string> said;
  for (const WatchReport& r : watch.Poll(true)) said.push_back(Show(r));
  EXPECT_EQ(said, std::vector<std::string>{"NeverOpened"});
  // After more than 5000 ms the watch tries again and reports the same kind, marked as repeated.
  clock += 5001;
  said.clear();
  for (const WatchReport& r : watch.Poll(true)) said.push_back(Show(r));
  EXPECT_EQ(said, std::vector<std::string>{"NeverOpened (again)"});
}

}  // namespace
}  // namespace tessel::testing
