#include "cli/console_status_dialog.h"

#include <gtest/gtest.h>

#include <sstream>

#include "link/link_helpers.h"

namespace tessel::cli {
namespace {

constexpr const char* kErase = "\r\x1b[K";

// A console on a string, and a clock the test moves.
struct Screen {
  explicit Screen(bool terminal) : console(out, terminal, [] { return 80; }) {}
  std::ostringstream out;
  Console console;
  uint32_t now = 1000;
  ConsoleStatusDialog dialog{console, [this] { return now; }};
};

// Off a terminal a transfer leaves its start line, its messages, and a
// progress line only once five seconds have passed since the last one (or
// the start), however often the transfer reports.
TEST(ConsoleStatusDialog, OffATerminalProgressIsALineEveryFiveSecondsAtMost) {
  Screen s(false);
  s.dialog.UpdateProgress("before start", kMessage, 0, 0, 0);  // dropped while hidden
  s.dialog.Start("Receiving A.TXT", true);
  EXPECT_TRUE(s.dialog.Visible());
  const struct {
    uint32_t at;  // ms after the start
    int done;
  } reports[] = {{0, 0},       {100, 70},     {4999, 3000}, {5000, 3100},
                 {9999, 6000}, {10000, 6100}, {10001, 6200}};
  for (const auto& r : reports) {
    s.now = 1000 + r.at;
    s.dialog.UpdateProgress(std::to_string(r.done) + " bytes\r\n512 bytes/s", kProgress, r.done,
                            kUnknownTotal, 0);
  }
  s.dialog.UpdateProgress("Connection Error.\r\nPlease check your connections.", kMessage, 0, 0, 0);
  s.dialog.UpdateProgress("", kEnded, 0, 0, 0);
  EXPECT_FALSE(s.dialog.Visible());
  s.dialog.UpdateProgress("after the end", kMessage, 0, 0, 0);
  EXPECT_EQ(s.out.str(),
            "Receiving A.TXT\n"
            "Receiving A.TXT: 3100 bytes 512 bytes/s\n"
            "Receiving A.TXT: 6100 bytes 512 bytes/s\n"
            "Receiving A.TXT: Connection Error. Please check your connections.\n");
}

TEST(ConsoleStatusDialog, OffATerminalTheClockMayWrap) {
  Screen s(false);
  s.now = 0xFFFFF000u;
  s.dialog.Start("Sending B", true);
  s.now += 6000;  // past zero
  s.dialog.UpdateProgress("1/2 bytes", kProgress, 1, 2, 0);
  EXPECT_EQ(s.out.str(), "Sending B\nSending B: 1/2 bytes\n");
}

// On a terminal the transfer is one live line: a bar where the total is
// known, the bytes so far and the rate alone where it is not. The end
// erases it for the command's summary line.
TEST(ConsoleStatusDialog, OnATerminalOneLiveLineWithABarOnlyWhereTheTotalIsKnown) {
  const struct {
    int position, max;
    const char* text;
    std::string drawn;
  } cases[] = {
      {1, 2, "1/2 bytes (50%)", "B [##########..........] 1/2 bytes (50%)"},
      {2, 2, "2/2 bytes (100%)", "B [####################] 2/2 bytes (100%)"},
      {0, 2, "0/2 bytes (0%)", "B [....................] 0/2 bytes (0%)"},
      {72, kUnknownTotal, "72 bytes\r\n6083 bytes/s", "B: 72 bytes 6083 bytes/s"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Screen s(true);
    s.dialog.Start("B", true);
    s.dialog.UpdateProgress(c.text, kProgress, c.position, c.max, 0);
    s.dialog.UpdateProgress("", kEnded, 0, 0, 0);
    EXPECT_EQ(s.out.str(), std::string(kErase) + "B" + kErase + c.drawn + kErase);
  }
}

TEST(ConsoleStatusDialog, OnATerminalAMessageTakesTheLiveLinesPlaceAndProgressComesBackBelow) {
  Screen s(true);
  s.dialog.Start("B", true);
  s.dialog.UpdateProgress("5 bytes", kProgress, 5, kUnknownTotal, 0);
  s.dialog.UpdateProgress("Connection Error.", kMessage, 0, 0, 0);
  s.dialog.UpdateProgress("9 bytes", kProgress, 9, kUnknownTotal, 0);
  s.dialog.Cancel();
  EXPECT_FALSE(s.dialog.Visible());
  EXPECT_EQ(s.out.str(), std::string(kErase) + "B" + kErase + "B: 5 bytes" + kErase +
                             "B: Connection Error.\n" + kErase + "B: 9 bytes" + kErase);
}

TEST(Console, ALineSaidDuringTheLiveLineReplacesIt) {
  std::ostringstream out;
  Console console(out, true, [] { return 80; });
  console.Line("first");
  console.Live("Receiving A [###.] 3/4 bytes");
  console.Line("Saved A (4 bytes) in /pc");
  console.ClearLive();  // nothing live: nothing to erase
  EXPECT_EQ(out.str(), std::string("first\n") + kErase + "Receiving A [###.] 3/4 bytes" + kErase +
                           "Saved A (4 bytes) in /pc\n");
}

TEST(Console, OffATerminalThereIsNoLiveLine) {
  std::ostringstream out;
  Console console(out, false);
  console.Live("progress");
  console.Line("a line");
  console.ClearLive();
  EXPECT_EQ(out.str(), "a line\n");
}

// A live line as wide as the terminal would wrap, and each redraw would
// leave a line behind: it is kept a column short of the width.
TEST(Console, TheLiveLineIsKeptNarrowerThanTheTerminal) {
  const struct {
    int columns;
    std::string shown;
  } cases[] = {
      {10, "Receiving"},
      {0, "Receiving A.TXT [###] 1/3 bytes"},  // not known: 80
      {1, "Receiving A.TXT [###] 1/3 bytes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.columns);
    static int columns;
    columns = c.columns;
    std::ostringstream out;
    Console console(out, true, [] { return columns; });
    console.Live("Receiving A.TXT [###] 1/3 bytes");
    EXPECT_EQ(out.str(), kErase + c.shown);
  }
}

TEST(Console, FitColumnsCountsCharactersNotBytes) {
  const struct {
    std::string text;
    int columns;
    std::string fitted;
  } cases[] = {
      {"abc", 5, "abc"},
      {"abc", 3, "abc"},
      {"abc", 2, "ab"},
      {"abc", 0, ""},
      {"\xC3\xA9t\xC3\xA9", 2, "\xC3\xA9t"},            // é t é
      {"\xE2\x82\xAC\xE2\x82\xAC", 1, "\xE2\x82\xAC"},  // € €
      {"", 3, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FitColumns(c.text, c.columns), c.fitted) << c.text;
}

}  // namespace
}  // namespace tessel::cli
