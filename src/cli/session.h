#pragma once
// One run of a tessel-cli command: the UI thread's parts (bridge, status
// dialogs, the transfer controller) and the messages the user sees.
//
// Threads: the UI thread only.

#include <ostream>
#include <string>

#include "cli/cli_bridge.h"
#include "cli/console.h"
#include "cli/console_status_dialog.h"
#include "cli/json_events.h"
#include "controller/transfer_controller.h"

namespace tessel::cli {

// The application's status dialog, remembering whether the transfer it shows
// reported a problem (any plain message between its start and its end), and
// whether that transfer has reached its end.
class TrackingStatusDialog : public ConsoleStatusDialog {
 public:
  using ConsoleStatusDialog::ConsoleStatusDialog;
  void Start(const std::string& caption, bool showCancel) override;
  void UpdateProgress(const std::string& text, int kind, int position, int max, int extra) override;

  bool Started() const { return started_; }
  const std::string& Problem() const { return problem_; }  // the last message, or empty
  void Forget();

  // The caption of the last transfer started ("Receiving NAME", ...).
  const std::string& Caption() const { return caption_; }
  // A transfer was started and its end-of-transfer call has not come: a
  // received file is saved, and a sent one acknowledged, before that call.
  bool Unended() const { return unended_; }
  // The transfer has ended though that call has not come: a failure keeps
  // the dialog open with its message.
  void Ended() { unended_ = false; }

 private:
  bool started_ = false;
  bool unended_ = false;
  std::string caption_;
  std::string problem_;
};

class Session {
 public:
  // json: the events go to `out` as JSON lines, and the lines for the user
  // to `err`, so that `out` holds nothing else.
  Session(std::ostream& out, std::ostream& err, bool json = false);
  ~Session();

  // A line for the user (standard output, or standard error with --json).
  void Say(const std::string& line);
  // A failure on standard error ("tessel-cli: what"), and its event (with
  // the path of the file it concerns, if any); returns exit status 1.
  int Fail(const std::string& what, const std::string& path = {});
  // The same for a failure whose event has been written already.
  int FailAgain(const std::string& what);

  // Connects through the controller. On failure tells the user what happened
  // and what to do, and returns false.
  bool Connect(const std::string& name);
  // The error, the link's explanation (taken from the link when not given)
  // and what to do.
  std::string ConnectHelp(const std::string& name, const std::string& error);
  std::string ConnectHelp(const std::string& name, const std::string& error,
                          const std::string& notice);

  // USB only: waits up to `seconds` for the device to be plugged in, saying
  // so once. False when it did not appear (or on Ctrl-C). Serial names pass.
  bool WaitForDevice(const std::string& name, double seconds);

  // Asks the user to press Enter. False at end of input or on Ctrl-C.
  bool Confirm(const std::string& prompt);

  CliUiBridge bridge;
  std::ostream& err;
  Console console;
  JsonEvents events;
  TrackingStatusDialog appDialog;
  ConsoleStatusDialog romDialog;
  TXModemServer controller;
};

}  // namespace tessel::cli
