#include "cli/present_command.h"

#include "link/port.h"

namespace tessel::cli {

CLI::App* PresentCommand::Add(CLI::App& app) {
  auto* cmd = app.add_subcommand(
      "present",
      "Exit status 0 when a calculator is plugged in on USB (Rirar7+), 1 when none is, for "
      "scripts");
  AddUsbIdOption(*cmd);
  return cmd;
}

int PresentCommand::Run(Session& s) {
  if (!UsbDevicePresent(UsbDeviceName)) {
    // A calculator the kit may not open is not there for it; the notice says why.
    const std::string notice = TakeLinkNotice();
    s.Say("No calculator is plugged in on USB" + (notice.empty() ? "." : ": " + notice));
    return 1;
  }
  s.Say("A calculator is plugged in on USB.");
  return 0;
}

}  // namespace tessel::cli
