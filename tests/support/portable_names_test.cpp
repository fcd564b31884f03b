// Received names as a folder shared with Windows can hold them: the same rules
// on Linux and on Windows (this table runs on both).
#include <gtest/gtest.h>

#include "support/portable_names.h"

namespace tessel {
namespace {

TEST(PortableFileName, NamesWindowsCannotHoldAreMapped) {
  struct Case {
    const char* received;
    const char* kept;
  } cases[] = {
      {"NOTES.TXT", "NOTES.TXT"},
      {"CON", "CON_"},
      {"con.txt", "con_.txt"},
      {"Aux.tar.gz", "Aux_.tar.gz"},
      {"NUL", "NUL_"},
      {"PRN.", "PRN_"},
      {"COM1", "COM1_"},
      {"lpt9.PAK", "lpt9_.PAK"},
      {"CON .txt", "CON_ .txt"},
      {"COM0", "COM0"},
      {"COM10", "COM10"},
      {"CONSOLE", "CONSOLE"},
      {"ACON", "ACON"},
      {"NOTES. ", "NOTES"},
      {"NOTES...", "NOTES"},
      {"A<B>C", "A_B_C"},
      {"Q?\"*|", "Q____"},
      {"what?.txt", "what_.txt"},
      {"...", ""},
      {" ", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(PortableFileName(c.received), c.kept) << c.received;
}

}  // namespace
}  // namespace tessel
