/*
 * Holds the command-line session: a console for lines meant for the user, JSON events, two status
 * dialogs and the transfer controller, all built over one bridge. Failures end in a single error
 * line on the error stream and return exit status 1. Connecting, waiting for a USB device and
 * asking for Enter all poll the bridge's interrupt flag, so Ctrl-C ends them. The tracking dialog
 * records the last plain message and whether the end call came, so a command can judge a transfer
 * afterwards.
 */
#include "cli/session.h"

#include <filesystem>
#include <iostream>

#include "link/port.h"
#include "link/usb_device.h"
#include "support/terminal.h"
#include "support/ticks.h"

namespace tessel::cli {
namespace {

// Lists the serial candidates under /dev, joined by ", ", for example "/dev/ttyACM0,
// /dev/ttyUSB0". A /dev that cannot be read sets ec instead of throwing, which leaves the list
// empty.
std::string SerialPortsHere() {
  namespace fs = std::filesystem;
  std::string list;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator("/dev", ec)) {
    const std::string name = entry.path().filename().string();
    // rfind with position 0 is a prefix test.
    if (name.rfind("ttyUSB", 0) == 0 || name.rfind("ttyACM", 0) == 0 || name == "ttyS0" ||
        name == "ttyS1")
      list += (list.empty() ? "" : ", ") + entry.path().string();
  }
  return list.empty() ? "none found" : list;
}

}  // namespace

void TrackingStatusDialog::Start(const std::string& caption, bool showCancel) {
  started_ = true;
  // Cleared again only when an end call arrives or by Ended().
  unended_ = true;
  caption_ = caption;
  problem_.clear();
  ConsoleStatusDialog::Start(caption, showCancel);
}

void TrackingStatusDialog::UpdateProgress(const std::string& text, int kind, int position, int max,
                                          int extra) {
  // Only plain messages shown while the dialog is up count as a problem; progress lines and the
  // end text do not.
  if (Visible() && (kind == kMessage) && !text.empty())
    problem_ = OneLine(text);
  if (kind == kEnded)
    unended_ = false;
  ConsoleStatusDialog::UpdateProgress(text, kind, position, max, extra);
}

void TrackingStatusDialog::Forget() {
  // The caption and the unended flag stay as they were.
  started_ = false;
  problem_.clear();
}

Session::Session(std::ostream& out, std::ostream& err_, bool json)
    : err(err_),
      // With --json the lines for the user share a terminal with the events,
      // so they never draw a live line there.
      console(json ? err_ : out, !json && &out == &std::cout && terminal::StdoutIsTerminal(),
              terminal::StdoutColumns),
      events(out, json),
      appDialog(console),
      romDialog(console),
      controller(appDialog, romDialog, CommPort, bridge) {
  // The controller's status texts become user lines; empty texts, which clear the status, are
  // dropped.
  controller.OnStatus = [this](TXModemServer&, const std::string& text, int, int, int, int) {
    if (!text.empty())
      Say(text);
  };
}

Session::~Session() {
  // Members are destroyed after this body in reverse order, so the controller goes first while the
  // bridge still exists.
  bridge.SetInterruptHandler({});
}

void Session::Say(const std::string& line) {
  console.Line(line);
}

int Session::Fail(const std::string& what, const std::string& path) {
  events.Failed(what, path);
  return FailAgain(what);
}

int Session::FailAgain(const std::string& what) {
  // Ends any live bar line, so the error starts on a line of its own.
  console.ClearLive();
  err << "tessel-cli: " << what << std::endl;
  return 1;
}

std::string Session::ConnectHelp(const std::string& name, const std::string& error) {
  return ConnectHelp(name, error, TakeLinkNotice());
}

std::string Session::ConnectHelp(const std::string& name, const std::string& error,
                                 const std::string& notice) {
  std::string help = error;
  if (!notice.empty())
    help += "\n" + notice;
  // USB problems get cable and permission advice; any other name gets the device path it maps to
  // and the ports that exist here.
  if (IsUsbConnection(name)) {
    help +=
        "\nPlug in the calculator's USB cable and switch the calculator on. If it is plugged "
        "in, you may lack permission to use it: " +
        UdevRuleAdvice(InstalledUdevRule());
  } else {
    help += "\nCheck the cable and the name: " + name + " is " +
            SerialDevicePath(ConnectionPortName(name)) +
            " here. Serial ports on this machine: " + SerialPortsHere() +
            ". A port you may not open needs your user in its group (usually 'dialout').";
  }
  return help;
}

bool Session::Connect(const std::string& name) {
  try {
    controller.Connect(name);
    return true;
  } catch (const std::exception& e) {
    Fail(ConnectHelp(name, e.what()));
    return false;
  }
}

bool Session::WaitForDevice(const std::string& name, double seconds) {
  if (!IsUsbConnection(name) || UsbDevicePresent(name))
    return true;
  Say("Waiting for the calculator on USB: plug in its cable (Ctrl-C to stop).");
  const uint32_t start = GetTickCount();
  // Unsigned tick subtraction stays correct across a wrap. With seconds 2 the limit is 2000 ms,
  // which is about seven 300 ms pauses.
  while (GetTickCount() - start < static_cast<uint32_t>(seconds * 1000)) {
    bridge.Pause(std::chrono::milliseconds(300));
    if (bridge.Interrupted())
      return false;
    if (UsbDevicePresent(name))
      return true;
  }
  return false;
}

bool Session::Confirm(const std::string& prompt) {
  console.Prompt(prompt);
  // Reads in slices, so Ctrl-C is noticed while the user reads the text.
  std::string line;
  for (;;) {
    if (bridge.Interrupted())
      return false;
    char c = 0;
    const int got = terminal::ReadStdinByte(c, 100);
    // A negative result ends the prompt as end of input. Bytes other than a newline are ignored,
    // and a 100 ms timeout simply loops.
    if (got < 0)
      return false;
    if (got == 1 && c == '\n')
      return true;
  }
}

}  // namespace tessel::cli
