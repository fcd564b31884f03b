/*
 * Scans argv for the window's own information options and answers the first one it finds, writing
 * the usage or version text to `out` and returning exit status 0. When neither option is present
 * it returns no value and startup goes on. No other argument is checked or rejected, so Qt's
 * options and the connection word pass through untouched.
 */
#include "ui/window_command_line.h"

#include <string_view>

#include "support/version.h"

namespace tessel {
namespace {

constexpr const char* kWindowUsage =
    "Usage: tessel [OPTION] [CONNECTION]\n"
    "The Tessel window: serves a Q7, Q7+, Q7s or Q8s calculator plugged in on USB or a serial\n"
    "cable. Files flow both ways through a Kermit server, Paketts arrive by XModem, an\n"
    "operating system image goes into the calculator, and its screen is captured.\n"
    "\n"
    "CONNECTION is Rirar7+ (the calculator's USB device, any letter case; the default),\n"
    "COMn (COM1 is /dev/ttyS0) or a device path such as /dev/ttyUSB0.\n"
    "\n"
    "Options:\n"
    "  -h, --help     print this help and exit\n"
    "      --version  print the version and exit\n"
    "\n"
    "Qt's own options, such as -platform offscreen, are taken as well.\n"
    "One window runs per user: a second start ends at once.\n";

}  // namespace

std::optional<int> AnswerWindowInfoOptions(int argc, const char* const* argv, std::ostream& out) {
  // The scan starts at 1 to skip the program name. The first match wins, so "tessel --version -h"
  // prints only the version.
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      out << kWindowUsage;
      return 0;
    }
    if (arg == "--version") {
      out << "tessel " << kVersion << "\n";
      return 0;
    }
  }
  return std::nullopt;
}

}  // namespace tessel
