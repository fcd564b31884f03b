// The `tessel-sim` command line: link options, then one or more actions
// separated by --then.

#include "sim/command_line.h"

#include <pthread.h>
#include <signal.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <iostream>
#include <thread>

#include "sim/cable.h"
#include "sim/line.h"
#include "support/version.h"

namespace tessel::sim {
namespace {

// Filled only while parsing the first segment, since later segments parse without AddGlobals;
// direction is turned into the faults' toPc and fromPc flags once that parse succeeds.
struct Globals {
  std::string tty;
  bool pair = false;
  bool usb = false;
  int baud = 9600;
  Faults faults;
  std::string direction = "both";
  double waitSeconds = 60;
  double timeoutSeconds = 0;
  int retries = 10;
};

// One segment's outcome. cable is set only by the cable subcommand, which only the first segment
// offers.
struct Parsed {
  Action action;
  std::string name;  // the action's word, for messages
  bool cable = false;
};

// Adds the actions as subcommands; the one chosen fills `out`.
void AddActions(CLI::App& app, Parsed& out) {
  // The callbacks capture this reference into out.action, so out must outlive app.parse; it does,
  // since p in RunSimCommandLine lives through ParseSegment.
  Action& a = out.action;
  // Exactly one subcommand per segment, cable included in the first. A segment with none (for
  // example an empty one after a trailing --then) or with two fails parsing and exits with 2.
  app.require_subcommand(1, 1);

  auto* send = app.add_subcommand("send", "Send files to the PC with Kermit (S, F, D..., Z, B)");
  // send and send-pakett both fill a.files; only the chosen subcommand's option runs, and
  // expected(1) limits send-pakett to one file.
  send->add_option("FILE", a.files, "Files to send")->required()->check(CLI::ExistingFile);
  send->callback([&] { a.role = Action::Role::SendFiles; });

  auto* get = app.add_subcommand("get", "Ask the PC for a file by name (Kermit R) and save it");
  get->add_option("NAME", a.name, "Name of the file in the PC's folder")->required();
  get->add_option("--out", a.out, "Folder to save it in (default: the current folder)")
      ->check(CLI::ExistingDirectory);
  get->callback([&] { a.role = Action::Role::GetFile; });

  auto* pakett = app.add_subcommand(
      "send-pakett", "Send a Pakett by wire with XModem (checksum), as the PC's receive asks");
  pakett->add_option("FILE", a.files, "The Pakett file")
      ->required()
      ->expected(1)
      ->check(CLI::ExistingFile);
  pakett->add_flag("--1k", a.oneK, "Use 1024-byte blocks while a whole one remains");
  pakett->callback([&] { a.role = Action::Role::SendPakett; });

  auto* request = app.add_subcommand(
      "request-file", "Ask the PC for a file the XModem way (NAK, or \"D\" for CRC) and save it");
  request->add_flag("--crc", a.crc, "Ask with \"D\" for blocks with a CRC-16 trailer");
  request->add_option("--out", a.out, "File to save the blocks in, fill included");
  request->callback([&] { a.role = Action::Role::RequestFile; });

  auto* screen = app.add_subcommand("screen", "Send a 1090-byte screen dump (as ON+1 does)");
  screen
      ->add_option("SOURCE", a.screen,
                   "pattern (row layout), banded (banded layout), a 131x64 PBM picture, or "
                   "a 1090-byte dump file")
      ->default_val("pattern");
  screen->add_flag("--banded", a.banded, "Encode a picture in the banded layout");
  screen->callback([&] { a.role = Action::Role::Screen; });

  auto* rom = app.add_subcommand("rom-loader", "Wait in ROM-loading mode and take an image");
  rom->add_option("--out", a.out, "File to save the image in");
  rom->callback([&] { a.role = Action::Role::RomLoader; });

  auto* error = app.add_subcommand("error", "Send a Kermit E packet with TEXT");
  // PacketTextProblem gives an empty string when the text fits, which CLI11 takes as valid;
  // otherwise its sentence becomes the usage error.
  const auto fits = [](const std::string& text) { return PacketTextProblem(text); };
  error->add_option("TEXT", a.text, "The error text (one packet)")->required()->check(fits);
  error->callback([&] { a.role = Action::Role::Error; });

  auto* message = app.add_subcommand("message", "Send a Kermit M packet with TEXT");
  message->add_option("TEXT", a.text, "The message (one packet)")->required()->check(fits);
  message->callback([&] { a.role = Action::Role::Message; });

  // With no filter this walks every subcommand, cable too in the first segment, so out.name is the
  // word actually chosen.
  for (CLI::App* sub : app.get_subcommands({})) {
    std::string word = sub->get_name();
    sub->parse_complete_callback([&out, word] { out.name = word; });
    // The link options may come after the action too: "cable --baud 9600".
    sub->fallthrough();
  }
}

void AddGlobals(CLI::App& app, Globals& g) {
  auto* serial = app.add_option("--serial", g.tty, "Use a tty or pty that exists");
  auto* pair = app.add_flag("--serial-pair", g.pair,
                            "Make a pty pair and print the kit's end as PORT /dev/pts/N (default)");
  auto* usb = app.add_flag("--usb", g.usb, "Serve the socket device Rirar7+ in $TESSEL_USB_ROOT");
  // The three link kinds exclude one another; with none given, RunSimCommandLine falls back to a
  // serial pair.
  serial->excludes(pair)->excludes(usb);
  pair->excludes(usb);
  // 0 is accepted and, as the help says, means unpaced.
  app.add_option("--baud", g.baud, "Serial speed to pace both directions at; 0: unpaced")
      ->default_val(9600)
      ->check(CLI::Range(0, 4000000));
  app.add_option("--corrupt", g.faults.corrupt, "Chance per byte of a flipped bit")
      ->check(CLI::Range(0.0, 1.0));
  app.add_option("--drop", g.faults.drop, "Chance per byte that it is lost")
      ->check(CLI::Range(0.0, 1.0));
  app.add_option("--dup", g.faults.dup, "Chance per byte that it arrives twice")
      ->check(CLI::Range(0.0, 1.0));
  app.add_option("--fault-direction", g.direction,
                 "Which way the faults strike: both, to-pc or from-pc (default both)")
      ->check(CLI::IsMember({"both", "to-pc", "from-pc"}));
  app.add_option("--seed", g.faults.seed, "Seed of the faults (same seed, same faults)");
  app.add_option("--stall-at", g.faults.stallAfterBytes,
                 "After this many bytes sent, stall the line (see --stall)");
  app.add_option("--stall", g.faults.stallMs, "Milliseconds the stall lasts")
      ->check(CLI::Range(0, 3600000));
  app.add_option("--unplug-at", g.faults.unplugAfterBytes,
                 "After this many bytes sent, unplug the cable (USB: the socket goes away)");
  app.add_option("--replug-after", g.faults.replugAfterMs,
                 "Plug in again this many milliseconds after --unplug-at (default: stay out)");
  app.add_option("--wait", g.waitSeconds, "Seconds to wait for the PC to begin (default 60)")
      ->check(CLI::Range(0.0, 86400.0));
  // The default 0 becomes packetTimeoutMs 0, and KermitSide then waits the time the PC's Send-Init
  // asks for.
  app.add_option("--timeout", g.timeoutSeconds,
                 "Kermit: seconds before a packet is sent again (default: the PC's wish)")
      ->check(CLI::Range(0.0, 3600.0));
  app.add_option("--retries", g.retries, "Sends of a packet or block before giving up")
      ->check(CLI::Range(1, 1000));
}

// Splits the arguments at each --then.
std::vector<std::vector<std::string>> Segments(int argc, char** argv) {
  // Starts with one segment so the arguments before the first --then, or none at all, are segment
  // 0; "send a --then error x" gives {{send, a}, {error, x}}.
  std::vector<std::vector<std::string>> segs(1);
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--then")
      segs.emplace_back();
    else
      segs.back().push_back(argv[i]);
  }
  return segs;
}

// Returns -1 when the segment parsed; otherwise the exit status: 0 after help or version, 2 for
// any other parse error.
int ParseSegment(CLI::App& app, std::vector<std::string> args) {
  // CLI11's vector form of parse takes the arguments in reverse order, consuming them from the
  // back.
  std::reverse(args.begin(), args.end());
  try {
    app.parse(args);
  } catch (const CLI::ParseError& e) {
    int code = app.exit(e);
    return code == 0 ? 0 : 2;
  }
  return -1;
}

// Both PORT lines go out before blocking. SIGINT and SIGTERM were blocked at the caller before the
// Cable's relay threads started, so those threads inherit the mask and sigwait here is what
// receives the signal; leaving the function destroys the Cable, stopping and joining its relays.
int RunCable(const Globals& g) {
  Cable cable(g.baud, g.faults);
  std::cout << "PORT " << cable.PortA() << "\nPORT " << cable.PortB() << std::endl;
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  int sig = 0;
  sigwait(&set, &sig);
  std::cout << "cable: " << cable.BytesAToB() << " bytes from the first end to the second, "
            << cable.BytesBToA() << " back" << std::endl;
  return 0;
}

}  // namespace

int RunSimCommandLine(int argc, char** argv) {
  const std::string description =
      "tessel-sim: a virtual calculator for the Tessel connectivity kit. It plays the "
      "calculator's side of every exchange over a serial end or the socket USB device.\n"
      "Actions may follow one another, separated by --then.\n"
      "Exit status: 0 success, 1 the exchange failed (reason on stderr), 2 bad usage.";
  Globals g;
  std::vector<Parsed> actions;
  std::vector<std::vector<std::string>> segs = Segments(argc, argv);
  for (size_t i = 0; i < segs.size(); ++i) {
    // A fresh App per segment: only segment 0 gets --version, the link options and cable, so later
    // segments accept an action and its own options only.
    CLI::App app(description, "tessel-sim");
    Parsed p;
    if (i == 0) {
      app.set_version_flag("--version", std::string("tessel-sim ") + kVersion,
                           "Print the version and exit");
      AddGlobals(app, g);
      auto* cable = app.add_subcommand(
          "cable",
          "Join two new pty ends at --baud (with the faults), print PORT for each, "
          "and relay until interrupted");
      cable->callback([&p] { p.cable = true; });
      cable->fallthrough();
    }
    AddActions(app, p);
    // Any segment failing to parse ends the program before any action runs, even one from an
    // earlier segment.
    if (int code = ParseSegment(app, segs[i]); code >= 0)
      return code;
    if (i == 0) {
      // "both" sets both flags, "to-pc" only toPc, "from-pc" only fromPc.
      g.faults.toPc = g.direction != "from-pc";
      g.faults.fromPc = g.direction != "to-pc";
    }
    // cable runs until interrupted, so no action could follow it.
    if (p.cable && segs.size() > 1) {
      std::cerr << "tessel-sim: cable cannot be joined with --then\n";
      return 2;
    }
    actions.push_back(std::move(p));
  }

  // Signals are taken by one thread of their own, so none interrupts a wait.
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  // Blocked before any thread exists, so every thread started later inherits the mask and only the
  // sigwait calls see these signals.
  pthread_sigmask(SIG_BLOCK, &set, nullptr);

  try {
    // Only the first segment can hold cable, and the check above ensures it is then the only one.
    if (actions.front().cable)
      return RunCable(g);

    LinkOptions link;
    // --usb wins over --serial, which wins over the default serial pair; the options exclude each
    // other anyway.
    if (g.usb) {
      link = LinkOptions::Usb();
    } else if (!g.tty.empty()) {
      link = LinkOptions::Tty(g.tty, g.baud);
    } else {
      link = LinkOptions::SerialPair(g.baud);
    }
    link.faults = g.faults;
    Timing timing;
    // Seconds become whole milliseconds by truncation: 0.0005 s gives 0.
    timing.startWaitMs = static_cast<int>(g.waitSeconds * 1000);
    timing.packetTimeoutMs = static_cast<int>(g.timeoutSeconds * 1000);
    timing.maxRetries = g.retries;
    std::unique_ptr<Line> line = OpenLine(link);
    std::cout << (g.usb ? "USB " : "PORT ") << line->PortName() << std::endl;

    Line* raw = line.get();
    // On a signal the waiter stops the line; the running action then fails with summary "stopped",
    // which is reported below as an interruption and exit status 1.
    std::thread([set, raw] {
      int sig = 0;
      sigwait(&set, &sig);
      raw->Stop();
    }).detach();

    // Actions share one line and run in order; the first failure returns 1 and skips the rest.
    for (const Parsed& p : actions) {
      Result r = RunAction(*line, p.action, timing);
      if (!r.success) {
        std::string why =
            r.summary == "stopped" ? "interrupted before the exchange ended" : r.summary;
        std::cerr << "tessel-sim: " << p.name << " failed: " << why << std::endl;
        return 1;
      }
      std::cout << p.name << ": " << r.summary << std::endl;
    }
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "tessel-sim: " << e.what() << std::endl;
    return 1;
  }
}

}  // namespace tessel::sim
