#pragma once
// Byte strings too long to print whole: equal, or where they first differ.

#include <gtest/gtest.h>

#include <string_view>

namespace tessel::testing {

::testing::AssertionResult SameBytes(std::string_view got, std::string_view want);

}  // namespace tessel::testing
