/*
 * Downloads an OS image into a calculator that is in its loading mode. First it shows the
 * instructions and, unless --yes is given, waits for Enter on a terminal. Then it waits for the
 * USB device and opens the port for ROM loading. While the image streams, the first Ctrl-C only
 * prints a warning, and a second one raises SIGINT. On success it writes the summary line and a
 * "sent" event with the file's size.
 */
#include "cli/flash_command.h"

#include <csignal>
#include <filesystem>

#include "cli/instructions_print.h"
#include "support/terminal.h"

namespace tessel::cli {

CLI::App* FlashCommand::Add(CLI::App& app) {
  auto* cmd = app.add_subcommand(
      "flash", "Download an operating-system image (*.bin) into the calculator's loader");
  AddPortOption(*cmd);
  // Required, and CLI11 rejects a path that is not an existing file before Run.
  cmd->add_option("IMAGE", image_, "The OS image file")->required()->check(CLI::ExistingFile);
  cmd->add_flag("--yes,-y", yes_, "The calculator is ready: do not ask for Enter");
  // Limited to 0 to 86400 seconds, which is one day.
  cmd->add_option("--wait", wait_, "Seconds to wait for the calculator on USB (default 30)")
      ->check(CLI::Range(0.0, 86400.0));
  AddJsonOption(*cmd);
  return cmd;
}

int FlashCommand::Run(Session& s) {
  // Made absolute, so the failure and success lines name the full path.
  const std::string image = std::filesystem::absolute(image_).string();
  if (!yes_) {
    s.Say(TerminalInstructions(Tr(text::kRomInstructions)));
    // Without a terminal, Confirm could never be answered, so the command stops here before
    // anything is sent.
    if (!terminal::StdinIsTerminal())
      return s.Fail(
          "Put the calculator into its loading mode as above, then run the command "
          "again with --yes (there is no terminal to press Enter in).");
    if (!s.Confirm(""))
      return s.Fail("Cancelled: nothing was sent.");
  }
  if (!s.WaitForDevice(port_, wait_))
    return s.Fail(s.bridge.Interrupted()
                      ? "Interrupted: nothing was sent."
                      : s.ConnectHelp(port_, "No calculator on USB in its loading mode."));
  try {
    s.controller.OpenForRom(port_);
  } catch (const std::exception& e) {
    // An exception from opening becomes a failure with connection help, exit status 1.
    return s.Fail(s.ConnectHelp(port_, e.what()));
  }

  // The stream cannot stop half-way without leaving the calculator without a
  // system: the first Ctrl-C only explains, a second one ends the program.
  // Both may have come before this runs: the second then ends it here.
  int interrupts = 0;
  s.bridge.SetInterruptHandler([&s, &interrupts] {
    // Takes the bridge's handler off the signal, so the SIGINT raised on a second press is not
    // just counted again.
    terminal::OnInterrupt(nullptr);
    // Counts presses, so two presses made before the download still raise on the second handler
    // call.
    if (++interrupts > 1)
      std::raise(SIGINT);
    s.Say(
        "\nThe image is still being written and cannot be stopped safely; press Ctrl-C again "
        "to abandon it (the calculator then needs the image again).");
  });
  const bool sent = s.controller.DownloadRom(image);
  // Cleared before returning, because the handler holds a reference to the local `interrupts`.
  s.bridge.SetInterruptHandler({});
  if (!sent) {
    std::string why = s.controller.LastFailure();
    return s.Fail("Download of ROM file " + image + " failed" + (why.empty() ? "." : ": " + why),
                  image);
  }
  s.Say("The OS image " + image + " was sent. The calculator starts it when it has checked it.");
  std::error_code ec;
  // If the size cannot be read, the event reports 0 bytes.
  const uintmax_t size = std::filesystem::file_size(image, ec);
  s.events.Sent(image, ec ? 0 : size);
  return 0;
}

}  // namespace tessel::cli
