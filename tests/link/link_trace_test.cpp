#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "link/port.h"
#include "link_test_util.h"
#include "testlib/pty_pair.h"
#include "testlib/temp_dir.h"

namespace tessel {
namespace {

// The trace switch is read once per process: run the traced link in a fresh
// child process.
TEST(LinkTrace, WritesEachReadAndWriteWhenSwitchedOn) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child runs this test again from the start: it finds the file to
  // trace to in the environment the parent leaves it.
  const char* inherited = std::getenv("TESSEL_TRACE_TEST_FILE");
  std::unique_ptr<testing::TempDir> dir;
  if (!inherited) {
    dir = std::make_unique<testing::TempDir>();
    ::setenv("TESSEL_TRACE_TEST_FILE", (*dir / "trace.txt").c_str(), 1);
  }
  const std::string traceFile = std::getenv("TESSEL_TRACE_TEST_FILE");
  testing::PtyPair pty;
  EXPECT_EXIT(
      {
        ::setenv("TESSEL_TRACE", traceFile.c_str(), 1);
        TPortRec port;
        OpenPort(port, pty.slaveName(), 9600);
        WritePort(port, ByteString("K\x01\0", 3));
        pty.Write("hi!");
        ByteString buf(3, '\0');
        int got = ReadPort(port, buf, 0);
        ClosePort(port);
        std::exit(got == 3 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  ::unsetenv("TESSEL_TRACE_TEST_FILE");

  std::ifstream in(traceFile);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find(" W    3: 4b 01 00  |K..|"), std::string::npos) << text.str();
  EXPECT_NE(text.str().find(" R    3: 68 69 21  |hi!|"), std::string::npos) << text.str();
}

}  // namespace
}  // namespace tessel
