/*
 * Builds the whole command line with CLI11 and runs the one subcommand given. Each Command adds
 * its own subcommand and options, and the pairs of subcommand and Command are kept so the parsed
 * one can be found after parsing. Parse errors and --help/--version return through app.exit. A
 * Session is built only for the chosen command. The exit codes are 0 done, 1 failed, 2 bad usage.
 */
#include "cli/run_cli.h"

#include <memory>
#include <vector>

#include "cli/capture_command.h"
#include "cli/flash_command.h"
#include "cli/present_command.h"
#include "cli/receive_command.h"
#include "cli/serve_command.h"
#include "link/usb_id.h"
#include "support/version.h"

namespace tessel::cli {

int RunCliCommandLine(int argc, char** argv, std::ostream& out, std::ostream& err) {
  CLI::App app(
      "tessel-cli: the Tessel connectivity kit without a window. It talks to one Q7/Q7+/Q7s/Q8s "
      "calculator over its USB cable (Rirar7+) or a serial port.\n"
      "Exit status: 0 done, 1 the transfer failed (reason on stderr), 2 bad usage.",
      "tessel-cli");
  // Exactly one subcommand; none or two is a parse error and gives status 2.
  app.require_subcommand(1, 1);
  app.set_version_flag("--version", std::string("tessel-cli ") + kVersion,
                       "Print the version and exit");

  std::vector<std::unique_ptr<Command>> commands;
  commands.push_back(std::make_unique<ServeCommand>());
  commands.push_back(std::make_unique<ReceiveCommand>());
  commands.push_back(std::make_unique<FlashCommand>());
  commands.push_back(std::make_unique<CaptureCommand>());
  commands.push_back(std::make_unique<PresentCommand>());
  std::vector<std::pair<CLI::App*, Command*>> chosen;
  for (auto& command : commands) {
    CLI::App* sub = command->Add(app);
    // Options such as --version are still accepted after the subcommand name.
    sub->fallthrough();  // the program's own options after the command too
    chosen.emplace_back(sub, command.get());
  }

  // After the commands, which would each take it over.
  app.footer(
      "With --json (serve, receive, flash, capture) standard output holds one JSON object per "
      "line for each event as it happens, and every other line goes to standard error. Paths "
      "are absolute; \"sent\" is also the OS image of flash; \"path\" of \"failed\" is there "
      "when the failure concerns a file.\n"
      "  received  {\"event\":\"received\",\"path\":\"/home/ann/NOTES.TXT\",\"bytes\":72}\n"
      "  sent      {\"event\":\"sent\",\"path\":\"/home/ann/DEMO.PRG\",\"bytes\":67}\n"
      "  screen    {\"event\":\"screen\",\"path\":\"/home/ann/screen-20250102-030405.png\"}\n"
      "  failed    {\"event\":\"failed\",\"reason\":\"...\",\"path\":\"/home/ann/NOTES.TXT\"}");

  // Reset on every call, so an id from an earlier run in the same process does not carry over.
  SetPreferredUsbId("");  // --usb-id sets it while parsing
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // Prints help, version or the error; help and version give 0, every other parse error gives 2.
    const int code = app.exit(e, out, err);
    return code == 0 ? 0 : 2;
  }

  for (auto& [sub, command] : chosen) {
    if (!sub->parsed())
      continue;
    // The Session is built inside the try, so an exception while building it also becomes status
    // 1.
    try {
      Session session(out, err, command->Json());
      return command->Run(session);
    } catch (const std::exception& e) {
      err << "tessel-cli: " << e.what() << std::endl;
      return 1;
    }
  }
  // Reached only if no subcommand reports being parsed.
  return 2;
}

}  // namespace tessel::cli
