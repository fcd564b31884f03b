/*
 * Receives one Pakett over XModem and saves it. Run first settles where the data goes, checks that
 * the folder exists before any transfer starts, then shows the instructions and may ask for Enter.
 * It waits for the device and connects, and receives while a Ctrl-C handler is set to abort the
 * link. The data is saved under --out, or under its carried name in the folder, and the command
 * then writes a summary line and a "received" event.
 */
#include "cli/receive_command.h"

#include <filesystem>

#include "cli/instructions_print.h"
#include "controller/pakett_name.h"
#include "link/port.h"
#include "support/files.h"
#include "support/terminal.h"

namespace tessel::cli {

CLI::App* ReceiveCommand::Add(CLI::App& app) {
  auto* cmd = app.add_subcommand(
      "receive",
      "Receive one Pakett by wire (XModem) and save it under the name carried in its data");
  AddPortOption(*cmd);
  cmd->add_option("--out", out_,
                  "Folder to save it in, or the file to save it as (default: the current folder)");
  cmd->add_flag("--yes,-y", yes_, "Do not wait for Enter after the instructions");
  cmd->add_option("--wait", wait_, "Seconds to wait for the calculator on USB (default 30)")
      ->check(CLI::Range(0.0, 86400.0));
  AddJsonOption(*cmd);
  return cmd;
}

int ReceiveCommand::Run(Session& s) {
  namespace fs = std::filesystem;
  std::string folder = ".";
  std::string fileName;  // empty: the name carried in the data
  if (!out_.empty()) {
    // An existing folder takes the carried name; anything else is taken as the file to write.
    if (fs::is_directory(out_)) {
      folder = out_;
    } else {
      fileName = out_;
      fs::path parent = fs::path(out_).parent_path();
      // For example, --out notes/A.TXT fails here when notes does not exist, before the calculator
      // is involved.
      if (!parent.empty() && !fs::is_directory(parent))
        return s.Fail("The folder " + parent.string() +
                      " does not exist: create it or name another with --out.");
    }
  }

  s.Say(TerminalInstructions(Tr(text::kReceiveInstructions)));
  // Unlike flash, no terminal does not stop the command: the receive simply starts.
  if (!yes_ && terminal::StdinIsTerminal() && !s.Confirm(""))
    return s.Fail("Cancelled before the receive started.");
  if (!s.WaitForDevice(port_, wait_))
    return s.Fail(s.bridge.Interrupted() ? "Interrupted: nothing was received."
                                         : s.ConnectHelp(port_, "No calculator on USB."));
  if (!s.Connect(port_))
    return 1;

  s.bridge.SetInterruptHandler([&s] {
    LinkAbort.store(true);
    s.appDialog.Cancel();  // the receiver sends CAN before its next block
  });
  const bool received = s.controller.ReceiveByWire("(Send by wire)");
  // Cleared at once, since the handler refers to the session.
  s.bridge.SetInterruptHandler({});
  s.controller.Connect({});
  if (!received) {
    // A Ctrl-C is checked first, so an abort is not reported as a link failure.
    if (s.bridge.Interrupted())
      return s.Fail("Interrupted: the receive was cancelled and nothing was saved.");
    std::string why = s.controller.LastFailure();
    return s.Fail("The Pakett was not received" + (why.empty() ? "." : ": " + why) +
                  "\nStart the send on the calculator (instructions above) and run this command "
                  "again.");
  }

  const ByteString& data = s.controller.ReceivedData;
  const std::string carried = PakettName(data);
  // A carried name is made safe and saved at an unused path in the folder; an --out file name is
  // used as given.
  const std::string target =
      fileName.empty() ? UnusedPath(folder, SafeFileName(carried)) : fileName;
  try {
    SaveStringToFile(data, target);
  } catch (const std::exception& e) {
    // The target is passed along, so the "failed" event names the file.
    return s.Fail(std::string(e.what()) + "\nChoose a folder you can write to with --out.", target);
  }
  s.Say("Received Pakett \"" + SafeFileName(carried) + "\" (" + std::to_string(data.size()) +
        " bytes), saved as " + target);
  s.events.Received(target, data.size());
  return 0;
}

}  // namespace tessel::cli
