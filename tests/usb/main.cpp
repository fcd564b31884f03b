// The USB tests run under umockdev's preload library, with the emulated bus
// made before libusb first looks at it.

#include <gtest/gtest.h>

#include "tools/emulated_usb/usb_testbed.h"

int main(int argc, char** argv) {
  tessel::testing::RunWithUmockdevPreload(argv);
  tessel::testing::UsbTestbed::Get();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
