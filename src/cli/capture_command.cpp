/*
 * Receives the calculator's screen dumps over a port and saves each one as a numbered picture. Run
 * checks the output name, waits for the device and connects, then starts a receive thread whose
 * callback saves each dump. That callback stops the receiver after `count_` saves or at the first
 * failed save, and Ctrl-C stops it through the interrupt handler. Once the thread ends, the
 * handler is cleared and the receiver destroyed before the exit status is chosen.
 */
#include "cli/capture_command.h"

#include <filesystem>
#include <memory>

#include "link/port.h"
#include "protocols/picture_file.h"
#include "protocols/screen_capture.h"

namespace tessel::cli {

// "shot.png" with n 3 gives "shot-3.png", and "shot" with n 2 gives "shot-2". An n of 1 or less
// returns the name unchanged.
std::string NumberedFileName(const std::string& fileName, int n) {
  if (n <= 1)
    return fileName;
  std::filesystem::path path(fileName);
  path.replace_filename(path.stem().string() + "-" + std::to_string(n) + path.extension().string());
  return path.string();
}

CLI::App* CaptureCommand::Add(CLI::App& app) {
  auto* cmd = app.add_subcommand(
      "capture", "Receive screen dumps (ON and 1 on the calculator) and save them as pictures");
  AddPortOption(*cmd);
  cmd->add_option("--out", out_,
                  "Picture file, .png or .bmp; more than one: name-2.png, name-3.png, ...")
      ->default_val("screen.png");
  cmd->add_option("--border", border_, "Frame and margin around the screen, in pixels (0-5)")
      ->default_val(1)
      ->check(CLI::Range(0, 5));
  cmd->add_option("--count", count_, "Number of screens to receive")
      ->default_val(1)
      ->check(CLI::Range(1, 100000));
  cmd->add_option("--wait", wait_, "Seconds to wait for the calculator on USB (default 30)")
      ->check(CLI::Range(0.0, 86400.0));
  AddJsonOption(*cmd);
  return cmd;
}

int CaptureCommand::Run(Session& s) {
  if (!IsPictureFileName(out_)) {
    s.err << "tessel-cli: --out " << out_ << ": name a .png or .bmp file.\n";
    return 2;
  }
  if (!s.WaitForDevice(port_, wait_))
    return s.Fail(s.bridge.Interrupted() ? "Interrupted: no screen was received."
                                         : s.ConnectHelp(port_, "No calculator on USB."));
  if (!s.Connect(port_))
    return 1;
  s.Say("Press ON and 1 together on the calculator to send its screen (Ctrl-C to stop).");

  int saved = 0;
  std::string saveFailure;
  std::string unsaved;  // the file of saveFailure
  std::unique_ptr<TReceiveThread> receiver;
  auto setDump = [&](const ByteString& dump) {
    // Numbers the file by the saves so far. A failed save leaves `saved` unchanged and stops the
    // receiver.
    const std::string file = NumberedFileName(out_, saved + 1);
    try {
      SavePicture(DrawScreenPicture(dump, border_), file);
    } catch (const std::exception& e) {
      saveFailure = e.what();
      unsaved = file;
      receiver->Stop();
      return;
    }
    ++saved;
    s.Say("Screen " + std::to_string(saved) + " saved as " + file);
    s.events.Screen(file);
    if (saved >= count_)
      receiver->Stop();
  };
  receiver = std::make_unique<TReceiveThread>(setDump, s.controller.PortName(), ByteString(),
                                              CommPort, s.bridge);
  // The handler is cleared again before the receiver is reset, so it never calls Stop on a
  // destroyed receiver.
  s.bridge.SetInterruptHandler([&receiver] { receiver->Stop(); });
  receiver->WaitFor();
  s.bridge.SetInterruptHandler({});
  const std::string failure = receiver->FailureText();
  receiver.reset();
  s.controller.Connect({});

  // A save failure is reported first. A full count succeeds even if the receiver also reported a
  // failure. After that, a receive failure is reported, and otherwise the run was interrupted.
  if (!saveFailure.empty())
    return s.Fail(saveFailure + "\nChoose a file in a folder you can write to with --out.",
                  unsaved);
  if (saved >= count_)
    return 0;
  if (!failure.empty())
    return s.Fail(failure + "\nCheck the cable and run the command again.");
  return s.Fail("Interrupted after " + std::to_string(saved) + " of " + std::to_string(count_) +
                " screens; a screen still arriving was dropped.");
}

}  // namespace tessel::cli
