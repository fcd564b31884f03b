#include "controller/connection_watch.h"

#include "link/port.h"
#include "support/ticks.h"

namespace tessel {

WatchWorld WatchWorld::Link() {
  WatchWorld world;
  world.now = [] { return GetTickCount(); };
  world.lastReceive = [] { return LastReceiveTick.load(); };
  world.setLastReceive = [](uint32_t tick) { LastReceiveTick.store(tick); };
  world.usbPresent = [](const std::string& name) { return UsbDevicePresent(name); };
  world.takeNotice = [] { return TakeLinkNotice(); };
  return world;
}

ConnectionWatch::ConnectionWatch(TXModemServer& controller, WatchWorld world)
    : controller_(controller), world_(std::move(world)) {}

void ConnectionWatch::SetConnection(const std::string& name) {
  name_ = name;
  openedOnce_ = false;
  waitingSaid_ = false;
  failureSaid_.clear();
}

void ConnectionWatch::ProbeNow() {
  world_.setLastReceive(world_.now() - kQuietBeforeProbeMs - 1);
}

void ConnectionWatch::Say(WatchReport report, bool again) {
  report.again = again;
  reports_.push_back(std::move(report));
}

std::vector<WatchReport> ConnectionWatch::Poll(bool serve) {
  reports_.clear();
  // A server whose thread ended on its own lost its link (an unplug, a
  // vanished port): let the link go and find the calculator afresh.
  const bool usb = IsUsbConnection(name_);
  bool lost = false;
  if (TKermit* k = controller_.Kermit(); k && k->Finished()) {
    controller_.StopKermitServer();
    lost = true;
    ProbeNow();
  }
  // Bytes lately: the calculator is there, and the link is in use or about to be.
  if (world_.now() - world_.lastReceive() <= kQuietBeforeProbeMs)
    return std::move(reports_);
  if (usb && controller_.Connected() && !world_.usbPresent(name_)) {
    const std::string notice = world_.takeNotice();
    controller_.Connect({});
    Say({WatchReport::Kind::Unplugged, {}, notice});
    waitingSaid_ = true;
    return std::move(reports_);
  }
  if (lost)
    controller_.Connect({});  // opened afresh below
  const bool connected = controller_.Connected();
  // Not connected, the open itself is the probe: a separate probe would reach
  // the calculator as an empty connection just before the real one.
  if (!connected) {
    try {
      controller_.Connect(name_);
    } catch (const std::exception& e) {
      const std::string notice = world_.takeNotice();
      // A USB calculator not there yet is looked for at every poll, so it is
      // served as soon as it is plugged in; anything else is tried again
      // after the quiet time.
      if (!usb || !notice.empty())
        world_.setLastReceive(world_.now());
      if (!usb && !openedOnce_) {
        Say({WatchReport::Kind::NeverOpened, e.what(), notice}, failureSaid_ == e.what());
        failureSaid_ = e.what();
      } else if (!usb) {  // a USB-serial adapter pulled: its device comes back when plugged in
        Say({WatchReport::Kind::SerialGone, e.what(), notice}, waitingSaid_);
        waitingSaid_ = true;
      } else if (notice.empty()) {  // nothing there yet
        Say({WatchReport::Kind::WaitingUsb}, waitingSaid_);
        waitingSaid_ = true;
      } else {
        Say({WatchReport::Kind::OpenFailed, e.what(), notice}, failureSaid_ == notice);
        failureSaid_ = notice;
      }
      return std::move(reports_);
    }
    world_.setLastReceive(world_.now());
    if (!usb && openedOnce_ && waitingSaid_)
      Say({WatchReport::Kind::SerialBack});
    Say({WatchReport::Kind::Connected});
    openedOnce_ = true;
    waitingSaid_ = false;
    failureSaid_.clear();
  }
  if (serve)
    Serve();
  return std::move(reports_);
}

void ConnectionWatch::Serve() {
  if (controller_.Kermit())
    return;
  controller_.StartKermitServer();
  Say({WatchReport::Kind::ServerStarted});
}

}  // namespace tessel
