/*
 * Checks NumberedFileName: number 1 keeps the path as given, and number 3 puts "-3" before the
 * extension.
 */
#include <gtest/gtest.h>

#include "cli/capture_command.h"

namespace tessel::cli {
namespace {

TEST(NumberedFileNameTest, NumbersFromTheSecond) {
  EXPECT_EQ(NumberedFileName("dir/s.png", 1), "dir/s.png");
  EXPECT_EQ(NumberedFileName("dir/s.png", 3), "dir/s-3.png");
}

}  // namespace
}  // namespace tessel::cli
