/*
 * Serves the calculator until Ctrl-C, or with --once until one exchange completes. Loop wires
 * controller callbacks that only set flags or print lines. Each Poll first runs a requested screen
 * capture, then turns the ConnectionWatch's reports into lines, then checks whether a Kermit
 * exchange has ended. Between polls, Pause serves hand-overs and dispatches Ctrl-C. Failures are
 * collected in `failures_`, and Finish picks the exit status, after stopping the server, from an
 * open-ended transfer, a cut screen, a --once failure or a plain stop.
 */
#include "cli/serve_command.h"

#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>

#include "cli/transfer_report.h"
#include "controller/connection_watch.h"
#include "controller/pakett_name.h"
#include "link/port.h"
#include "protocols/kermit_texts.h"
#include "protocols/picture_file.h"
#include "protocols/screen_capture.h"
#include "support/ticks.h"

namespace tessel::cli {
namespace {

// The pause between polls, during which Ctrl-C is still dispatched.
constexpr auto kPollInterval = std::chrono::milliseconds(300);
constexpr uint32_t kQuietAfterExchangeMs = 1000;  // the closing B and its answer are through
constexpr uint32_t kScreenGiveUpMs = 5000;        // a dump whose bytes stopped coming

}  // namespace

CLI::App* ServeCommand::Add(CLI::App& app) {
  auto* cmd = app.add_subcommand(
      "serve",
      "Serve the calculator until Ctrl-C: files it sends land in the folder, files it asks for "
      "by name are sent from there, its screen dumps are saved as PNG");
  AddPortOption(*cmd);
  cmd->add_option("--folder", folder_, "The PC folder (default: the current folder)")
      ->check(CLI::ExistingDirectory);
  cmd->add_option("--offer", offer_, "The file to send when the calculator asks the XModem way")
      ->check(CLI::ExistingFile);
  // Range-checked by CLI11, so DrawScreenPicture only gets 0 to 5.
  cmd->add_option("--border", border_, "Border of saved screens, in pixels (0-5)")
      ->default_val(1)
      ->check(CLI::Range(0, 5));
  cmd->add_flag("--once", once_, "End after the first completed exchange");
  cmd->add_flag("--no-trash", noTrash_,
                "Replace a file the calculator sends again for good, instead of moving the old "
                "copy to the desktop trash first");
  AddJsonOption(*cmd);
  return cmd;
}

// The poll of the main window, for a terminal.
class ServeCommand::Loop {
 public:
  Loop(ServeCommand& cmd, Session& s) : cmd_(cmd), s_(s), c_(s.controller), watch_(c_) {}

  int Run() {
    namespace fs = std::filesystem;
    folder_ = fs::absolute(cmd_.folder_).lexically_normal().string();
    // lexically_normal leaves a trailing slash on "dir/."; it is removed except for the root "/".
    if (folder_.size() > 1 && folder_.back() == '/')
      folder_.pop_back();
    offer_ = cmd_.offer_.empty() ? std::string() : fs::absolute(cmd_.offer_).string();
    c_.SetFolder(folder_);
    c_.SetKermitHandler([this](TKermit& k) {
      // Recording that the server was busy is what CountExchange waits on before it counts an
      // exchange.
      if (k.Busy())
        busySeen_ = true;
    });
    // Only sets a flag; the capture itself runs in the next Poll, outside the controller's
    // callback.
    c_.SetCaptureHandler([this] { captureRequested_ = true; });
    c_.SetFilePicker([this](const std::string&, const std::string&) { return PickFile(); });
    c_.SetTrashReplaced(!cmd_.noTrash_);
    c_.SetNoteHandler([this](const TransferNote& note) {
      // When Report has said the failure, the flag stops CountExchange from writing a second
      // "failed" event, and Ended closes the dialog.
      if (Report(s_, note)) {
        failureTold_ = true;
        s_.appDialog.Ended();
      }
    });
    s_.bridge.SetInterruptHandler([this] { stop_ = true; });
    s_.Say("Serving the calculator on " + cmd_.port_ + "; files go to " + folder_ +
           " (Ctrl-C to stop).");

    watch_.SetConnection(cmd_.port_);
    watch_.ProbeNow();
    int status = 0;
    // With --once the loop ends as soon as `exchanges_` reaches 1; any non-zero status from Poll
    // ends it too.
    while (!stop_ && status == 0 && !(cmd_.once_ && exchanges_ > 0)) {
      status = Poll();
      if (status == 0 && !stop_)
        s_.bridge.Pause(kPollInterval);
    }
    return Finish(status);
  }

 private:
  int Poll() {
    if (captureRequested_) {
      captureRequested_ = false;
      // The Kermit server stops before the receiver is created on the controller's port name, and
      // the watch is probed right after the capture.
      c_.StopKermitServer();
      Capture();
      watch_.ProbeNow();
    }
    for (const WatchReport& report : watch_.Poll(true)) {
      // The first non-zero status ends the poll, leaving the remaining reports unsaid.
      if (int status = Tell(report); status != 0)
        return status;
    }
    CountExchange();
    return 0;
  }

  // What the watch found, as lines on the terminal; a status for a port
  // that never opened.
  int Tell(const WatchReport& r) {
    using Kind = WatchReport::Kind;
    // A report marked again has already been said.
    if (r.again)
      return 0;
    switch (r.kind) {
      case Kind::Unplugged:
        s_.Say("The calculator was unplugged; waiting for it again.");
        break;
      case Kind::WaitingUsb:
        s_.Say("Waiting for the calculator on USB: plug in its cable.");
        break;
      case Kind::SerialGone:
        s_.Say("The serial port " + cmd_.port_ +
               " has gone (a USB-serial adapter unplugged?); waiting for it to come back.");
        break;
      case Kind::SerialBack:
        s_.Say("The serial port " + cmd_.port_ + " is back.");
        break;
      case Kind::OpenFailed:
        // The failure is reported but the loop keeps serving, since status stays 0.
        s_.Fail(s_.ConnectHelp(cmd_.port_, r.error, r.notice) + "\nStill trying.");
        break;
      case Kind::NeverOpened:
        // Only a port that never opened ends the serve, with status 1.
        return s_.Fail(s_.ConnectHelp(cmd_.port_, r.error, r.notice));
      case Kind::Connected:
      case Kind::ServerStarted:
        break;
    }
    return 0;
  }

  // An exchange is complete once the server is idle again and the line has
  // been quiet long enough for the closing packets.
  void CountExchange() {
    TKermit* k = c_.Kermit();
    // Counts only after a busy server has gone idle.
    if (!busySeen_ || !k || k->Busy())
      return;
    // Unsigned, so the comparison survives the tick's wraparound.
    if (GetTickCount() - LastReceiveTick.load() < kQuietAfterExchangeMs)
      return;
    busySeen_ = false;
    ++exchanges_;
    if (!s_.appDialog.Problem().empty()) {
      failures_.push_back(s_.appDialog.Problem());
      // Writes the event only if the note handler has not already written one.
      if (!failureTold_)
        s_.events.Failed(failures_.back());
    }
    failureTold_ = false;
    // Clears the dialog's problem, so the next exchange starts without it.
    s_.appDialog.Forget();
  }

  std::string PickFile() {
    if (offer_.empty()) {
      s_.Say(
          "The calculator asks for a file the XModem way; none is offered, so it is declined "
          "(serve --offer FILE answers it).");
      // An empty name declines the request.
      return {};
    }
    s_.Say("The calculator asks for a file the XModem way: sending " + offer_);
    return offer_;
  }

  void Capture() {
    s_.Say("The calculator is sending its screen.");
    bool got = false;
    ByteString dump;
    std::unique_ptr<TReceiveThread> receiver;
    receiver = std::make_unique<TReceiveThread>(
        [&](const ByteString& d) {
          dump = d;
          got = true;
          // Stops itself once the whole dump has arrived.
          receiver->Stop();
        },
        c_.PortName(), ByteString(1, static_cast<char>(ScreenDumpMarker)), CommPort, s_.bridge);
    // During the capture, Ctrl-C must also stop the receiver; the serve handler is restored
    // afterwards.
    s_.bridge.SetInterruptHandler([&] {
      stop_ = true;
      receiver->Stop();
    });
    const uint32_t start = GetTickCount();
    while (!receiver->Finished()) {
      s_.bridge.Pause(std::chrono::milliseconds(100));
      const uint32_t now = GetTickCount();
      // Gives up only when both 5 s have passed since the start and no byte has come for 5 s. With
      // the last byte at 4 s, it stops just after 9 s.
      if (now - start > kScreenGiveUpMs && now - LastReceiveTick.load() > kScreenGiveUpMs)
        receiver->Stop();
    }
    // The thread is joined before its failure text is read and before it is destroyed.
    receiver->WaitFor();
    const std::string failure = receiver->FailureText();
    receiver.reset();
    s_.bridge.SetInterruptHandler([this] { stop_ = true; });
    // A capture counts as an exchange even when it fails, so --once ends after it.
    ++exchanges_;
    if (!got) {
      // Set only for a Ctrl-C, so Finish returns 1 without repeating the message.
      screenCut_ = stop_;
      const std::string why = stop_             ? "interrupted"
                              : failure.empty() ? "its bytes stopped coming"
                                                : failure;
      failures_.push_back("The screen did not arrive whole (" + why + "); nothing was saved.");
      s_.Fail(failures_.back());
      return;
    }
    const std::string file = UnusedPath(folder_, ScreenFileName());
    try {
      SavePicture(DrawScreenPicture(dump, cmd_.border_), file);
      s_.Say("Screen saved as " + file);
      s_.events.Screen(file);
    } catch (const std::exception& e) {
      failures_.push_back(std::string(e.what()) + " Choose a folder you can write to.");
      s_.Fail(failures_.back(), file);
    }
  }

  int Finish(int status) {
    // A transfer still on its way; whether the stop cut it shows once the
    // server has ended (a file saved meanwhile reports its end first).
    const bool open = s_.appDialog.Visible() && s_.appDialog.Unended();
    c_.StopKermitServer();
    // Still unended after the stop means the transfer was cut.
    const bool cut = open && s_.appDialog.Unended();
    if (s_.appDialog.Visible())
      s_.appDialog.Cancel();
    c_.Connect({});
    s_.bridge.SetInterruptHandler({});
    // Order of precedence: a port that never opened, then a cut transfer, then a cut screen, then
    // a --once failure.
    if (status != 0)
      return status;
    if (stop_ && cut)
      return s_.Fail("Interrupted during a transfer: " + CutTransfer(s_.appDialog.Caption()));
    if (screenCut_)
      return 1;  // the screen dropped is already said
    if (cmd_.once_ && !failures_.empty())
      return s_.FailAgain(failures_.front());
    if (stop_)
      s_.Say("Stopped.");
    return 0;
  }

  static std::string CutTransfer(const std::string& caption) {
    auto named = [&caption](Text status) -> std::optional<std::string> {
      const std::string source = status.source;
      // The text before "%1" in the status is its prefix, and the rest of the caption is the file
      // name. For a status "X %1" and a caption "X NOTES.TXT", this gives "NOTES.TXT". A status
      // without "%1" uses its whole text as the prefix.
      const std::string start = source.substr(0, source.find("%1"));
      if (caption.compare(0, start.size(), start) != 0)
        return std::nullopt;
      return caption.substr(start.size());
    };
    if (auto name = named(kermit::kReceiving))
      return *name + " was being received and was not saved.";
    if (auto name = named(kermit::kSending))
      return *name + " was being sent and did not finish: ask for it again on the calculator.";
    // A caption that matches neither status is quoted whole.
    return caption + " did not finish.";
  }

  ServeCommand& cmd_;
  Session& s_;
  TXModemServer& c_;
  // Built on the controller, and polled only from Run and Poll.
  ConnectionWatch watch_;
  std::string folder_;
  std::string offer_;
  // Set by the Ctrl-C handler; ends the loop after the current Pause.
  bool stop_ = false;
  bool screenCut_ = false;  // Ctrl-C came while a screen was arriving
  bool captureRequested_ = false;
  bool busySeen_ = false;
  bool failureTold_ = false;  // a failed transfer of this exchange has had its event
  int exchanges_ = 0;
  // Failures in the order they happened; --once reports the first.
  std::vector<std::string> failures_;
};

int ServeCommand::Run(Session& session) {
  return Loop(*this, session).Run();
}

}  // namespace tessel::cli
