/*
 * Drives the console status dialog into a string stream. Off a terminal, each status call becomes
 * one line prefixed with the caption, with its CR/LF pairs folded to single spaces. On a terminal,
 * progress redraws a single bar line by carriage return, and that line is ended with a newline
 * when the dialog hides.
 */
#include "controller/console_status_dialog.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tessel {
namespace {

TEST(ConsoleStatusDialog, OneLinePerStatusCallOffATerminal) {
  std::ostringstream out;
  ConsoleStatusDialog dialog(out, false);
  // Status calls made before Start, or after the dialog has hidden, write nothing.
  dialog.UpdateProgress("before start", 0, 0, 0, 0);  // dropped while hidden
  dialog.Start("Receiving A.TXT", true);
  EXPECT_TRUE(dialog.Visible());
  dialog.UpdateProgress("512/1024 bytes\r\n(50%)\r\n512 bytes/s", 2, 512, 1024, 0);
  dialog.UpdateProgress("Connection Error.\r\nPlease check your connections.", 0, 0, 0, 0);
  // Type 3 with empty text ends the transfer and hides the dialog without printing a line of its
  // own.
  dialog.UpdateProgress("", 3, 0, 0, 0);
  EXPECT_FALSE(dialog.Visible());
  dialog.UpdateProgress("after the end", 0, 0, 0, 0);
  EXPECT_EQ(out.str(),
            "Receiving A.TXT\n"
            "Receiving A.TXT: 512/1024 bytes (50%) 512 bytes/s\n"
            "Receiving A.TXT: Connection Error. Please check your connections.\n");
}

TEST(ConsoleStatusDialog, ProgressBarOnATerminal) {
  std::ostringstream out;
  ConsoleStatusDialog dialog(out, true);
  dialog.Start("Sending B", true);
  dialog.UpdateProgress("1/2 bytes", 2, 1, 2, 0);
  dialog.UpdateProgress("2/2 bytes", 2, 2, 2, 0);
  dialog.UpdateProgress("", 3, 0, 0, 0);
  const std::string text = out.str();
  // The bar is 30 cells wide: position 1 of max 2 fills 15 of them, and 2 of 2 fills all 30.
  EXPECT_NE(
      text.find("\rSending B [" + std::string(15, '#') + std::string(15, '.') + "] 1/2 bytes"),
      std::string::npos);
  EXPECT_NE(text.find("\rSending B [" + std::string(30, '#') + "] 2/2 bytes"), std::string::npos);
  EXPECT_EQ(text.back(), '\n');  // the bar line is ended
  // Each redraw starts with a carriage return, so the only newline is the one that closes the bar.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
}

TEST(ConsoleStatusDialog, CancelHidesAndEndsTheLine) {
  std::ostringstream out;
  ConsoleStatusDialog dialog(out, true);
  dialog.Start("Sending B", true);
  dialog.Cancel();
  EXPECT_FALSE(dialog.Visible());
  EXPECT_EQ(out.str().back(), '\n');
}

}  // namespace
}  // namespace tessel
