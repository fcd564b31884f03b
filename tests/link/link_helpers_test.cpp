/*
 * Checks the link helpers that turn transfer counts into progress text, pass progress to a
 * TProgressEvent, raise link errors, and track the file being sent. The text tests compare
 * ProgressText and ProgressSoFarText with tables of done bytes, totals and elapsed milliseconds.
 * The send-file tests pair OpenSendFile with FatalLinkError and CloseSendFile, and probe the
 * descriptor with fcntl to see whether it was closed, and closed only once.
 */
#include "link/link_helpers.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "link_test_util.h"
#include "support/ticks.h"
#include "testlib/temp_dir.h"

namespace tessel {
namespace {

using testing::ErrorOf;

// The rows at 10239 and 10240 bytes in 999 ms mark where the rate moves the unit from bytes to
// Kbytes. The last row shows the unit follows the rate, not the size: 1090 bytes in 0 ms is shown
// in Kbytes. A finished transfer, as in 307200 of 307200, reads 99%.
TEST(ProgressText, ChoosesItsFormByRate) {
  struct Case {
    int64_t done, total;
    uint32_t elapsedMs;
    const char* text;
  } cases[] = {
      {512, 1024, 999, "512/1024 bytes\r\n(50%)\r\n512 bytes/s"},
      {102400, 307200, 3999, "100/300 Kbytes\r\n(33%)\r\n25 Kbytes/s"},
      {307200, 307200, 11999, "300/300 Kbytes\r\n(99%)\r\n25 Kbytes/s"},  // counts from done - 1
      {0, 1090, 0, "0/1090 bytes\r\n(0%)\r\n0 bytes/s"},
      {10239, 20000, 999, "10239/20000 bytes\r\n(51%)\r\n10239 bytes/s"},  // last rate in bytes
      {10240, 20000, 999, "10/19 Kbytes\r\n(51%)\r\n10 Kbytes/s"},         // first in Kbytes
      {1090, 1090, 0, "1/1 Kbytes\r\n(99%)\r\n1064 Kbytes/s"},             // by rate, not by size
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ProgressText(c.done, c.total, c.elapsedMs), c.text)
        << c.done << "/" << c.total << " in " << c.elapsedMs << " ms";
  }
}

// Where the total is not known, only what is known: no total, no percentage.
TEST(ProgressSoFarText, BytesSoFarAndTheRateByRate) {
  struct Case {
    int64_t done;
    uint32_t elapsedMs;
    const char* text;
  } cases[] = {
      {0, 0, "0 bytes\r\n0 bytes/s"},
      {12, 999, "12 bytes\r\n12 bytes/s"},
      {204800, 3999, "200 Kbytes\r\n50 Kbytes/s"},
      {10239, 999, "10239 bytes\r\n10239 bytes/s"},
      {10240, 999, "10 Kbytes\r\n10 Kbytes/s"},
  };
  // The same 10239/10240 boundary as ProgressText decides the unit here.
  for (const Case& c : cases)
    EXPECT_EQ(ProgressSoFarText(c.done, c.elapsedMs), c.text) << c.done << " in " << c.elapsedMs;
}

TEST(ReportProgressSoFar, CallsTheEventWithAnUnknownTotal) {
  int position = -1, max = 0, kind = -1;
  ReportProgressSoFar(300, GetTickCount(), [&](const std::string&, int k, int p, int m, int) {
    kind = k;
    position = p;
    max = m;
  });
  EXPECT_EQ(kind, kProgress);
  EXPECT_EQ(position, 300);
  EXPECT_EQ(max, kUnknownTotal);
}

// Totals of zero or below produce no event at all. A positive total gives exactly one call
// carrying the position and the total.
TEST(ReportProgress, CallsTheEventOnceWithKindTwoAndNeverForNoTotal) {
  int calls = 0;
  int kind = -1, position = -1, max = -1;
  TProgressEvent event = [&](const std::string&, int k, int p, int m, int) {
    ++calls;
    kind = k;
    position = p;
    max = m;
  };
  ReportProgress(100, 0, 0, event);
  ReportProgress(100, -5, 0, event);
  EXPECT_EQ(calls, 0);
  ReportProgress(300, 1090, 0, event);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(kind, kProgress);
  EXPECT_EQ(position, 300);
  EXPECT_EQ(max, 1090);
}

TEST(RaiseError, WrapsTheTextEvenWhenEmpty) {
  EXPECT_EQ(ErrorOf([] { RaiseError(""); }), "Error()");
  EXPECT_EQ(ErrorOf([] { RaiseError("x"); }), "Error(x)");
}

// FatalLinkError must close the file that OpenSendFile left open. CloseSendFile on the same FILE*
// afterwards must then not close the number again.
TEST(SendFile, FatalLinkErrorClosesItAndCloseSendFileDoesNotCloseAgain) {
  testing::TempDir dir;
  const std::string name = dir / "rom.bin";
  {
    // An empty file is enough: only opening and closing are under test.
    std::FILE* f = std::fopen(name.c_str(), "wb");
    std::fclose(f);
  }
  std::FILE* file = OpenSendFile(name);
  ASSERT_NE(file, nullptr);
  const int fd = ::fileno(file);

  EXPECT_EQ(ErrorOf([] { FatalLinkError(); }), ConnectionErrorText());
  EXPECT_EQ(::fcntl(fd, F_GETFD), -1);  // closed

  // The number may be someone else's now: it must stay open.
  int other = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  CloseSendFile(file);
  EXPECT_NE(::fcntl(other, F_GETFD), -1);
  ::close(other);
}

// With no file open, FatalLinkError still throws the connection error.
TEST(SendFile, FailedOpenRecordsNothing) {
  EXPECT_EQ(OpenSendFile("/nonexistent/rom.bin"), nullptr);
  EXPECT_EQ(ErrorOf([] { FatalLinkError(); }), ConnectionErrorText());
}

}  // namespace
}  // namespace tessel
