#pragma once
// One tessel-cli command: its options on the command line and its run.

#include <CLI/CLI.hpp>
#include <string>

#include "cli/session.h"
#include "link/usb_id.h"

namespace tessel::cli {

class Command {
 public:
  virtual ~Command() = default;
  // Adds the command as a subcommand of `app`, with its options.
  virtual CLI::App* Add(CLI::App& app) = 0;
  // Runs it; returns the exit status (0 done, 1 the transfer failed).
  virtual int Run(Session& session) = 0;
  // --json was given: events as JSON lines on standard output.
  bool Json() const { return json_; }

 protected:
  // --port NAME and --usb-id ID, shared by every command that connects.
  void AddPortOption(CLI::App& command) {
    command
        .add_option("--port", port_,
                    "Connection: Rirar7+ (the calculator's USB cable), COM1, COM2 or a serial "
                    "device path such as /dev/ttyUSB0")
        ->default_val(std::string("Rirar7+"));
    AddUsbIdOption(command);
  }
  void AddUsbIdOption(CLI::App& command) {
    command
        .add_option_function<std::string>(
            "--usb-id", [](const std::string& id) { SetPreferredUsbId(id); },
            "A calculator on USB by its USB id vvvv:pppp (hexadecimal, as lsusb shows it) "
            "instead of its product name; env TESSEL_USB_ID goes first")
        ->check([](const std::string& id) { return UsbIdProblem(id); });
  }
  void AddJsonOption(CLI::App& command) {
    command.add_flag("--json", json_,
                     "Write each event as one JSON object per line on standard output (file "
                     "received or sent, screen saved, failure; shapes in tessel-cli --help); other "
                     "lines go to standard error");
  }
  std::string port_ = "Rirar7+";

 private:
  bool json_ = false;
};

}  // namespace tessel::cli
