// Which device on the bus the kit takes for the calculator, and what
// tessel-cli present says about it.

#include <gtest/gtest.h>

#include <cstdlib>

#include "link/port.h"
#include "link/usb_id.h"
#include "usb_fixture.h"

namespace tessel::testing {
namespace {

// One device on the bus: the product name it gives, whether that name is also in sysfs or only in
// its string descriptor, and whether a lookup for "Rirar7+" should find it.
struct FindCase {
  const char* name;
  const char* product;
  bool productInSysfs;
  bool found;
};

class UsbFindTest : public EmulatedUsbTest, public ::testing::WithParamInterface<FindCase> {};

TEST_P(UsbFindTest, ByProductName) {
  EmulatedDeviceOptions options;
  options.product = GetParam().product;
  options.productInSysfs = GetParam().productInSysfs;
  // The device's ids are set apart from the calculator's, so a match can come only from the
  // product name.
  options.ids = kPlaceholderOtherIds;
  EmulatedCalculator device(options);
  // Case is ignored but the whole name must match, so "Rirar7+ Hub" is not taken; a lookup leaves
  // no link notice either way.
  EXPECT_EQ(UsbDevicePresent("Rirar7+"), GetParam().found);
  EXPECT_EQ(TakeLinkNotice(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Products, UsbFindTest,
    ::testing::Values(FindCase{"AsNamed", "Rirar7+", true, true},
                      FindCase{"UpperCase", "RIRAR7+", true, true},
                      FindCase{"LowerCase", "rirar7+", true, true},
                      FindCase{"OnlyInItsStringDescriptor", "rIRAR7+", false, true},
                      FindCase{"AnotherDevice", "Webcam", true, false},
                      FindCase{"ANameThatOnlyBeginsAlike", "Rirar7+ Hub", true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EmulatedUsbTest, AnotherDeviceBesideTheCalculatorIsLeftAlone) {
  EmulatedDeviceOptions other;
  other.product = "Webcam";
  other.ids = kPlaceholderOtherIds;
  EmulatedCalculator webcam(other);
  Attach();
  TPortRec port;
  OpenPort(port, "RIRAR7+", 9600);
  // Opening the port claims only the calculator, once; the other device on the bus is never
  // claimed.
  EXPECT_EQ(device->Counts().claims, 1);
  EXPECT_EQ(webcam.Counts().claims, 0);
  ClosePort(port);
}

TEST_F(EmulatedUsbTest, ByUsbIdFromTheEnvironmentOrTheSetting) {
  EmulatedDeviceOptions options;
  options.product = "Q7 loader";  // a calculator that does not call itself Rirar7+
  EmulatedCalculator device(options);
  EXPECT_FALSE(UsbDevicePresent("Rirar7+"));

  ::setenv("TESSEL_USB_ID", "1209:0001", 1);
  EXPECT_TRUE(UsbDevicePresent("Rirar7+"));
  ::setenv("TESSEL_USB_ID", "1209:0002", 1);
  EXPECT_FALSE(UsbDevicePresent("Rirar7+"));
  ::unsetenv("TESSEL_USB_ID");

  SetPreferredUsbId("1209:0001");
  EXPECT_TRUE(UsbDevicePresent("Rirar7+"));
  // The setting is cleared again so later tests look by name.
  SetPreferredUsbId("");
}

TEST_F(EmulatedUsbTest, PresentSaysWhetherTheCalculatorIsThere) {
  std::string out;
  // present exits with 1 when nothing matches and 0 when a calculator is found.
  EXPECT_EQ(RunToEnd({"present"}, &out), 1) << out;
  EXPECT_NE(out.find("No calculator is plugged in on USB"), std::string::npos) << out;

  EmulatedDeviceOptions options;
  options.product = "Q7 loader";
  EmulatedCalculator device(options);
  // Without an id the device named "Q7 loader" is not taken for the calculator.
  EXPECT_EQ(RunToEnd({"present"}, &out), 1) << out;
  EXPECT_EQ(RunToEnd({"present", "--usb-id", "1209:0001"}, &out), 0) << out;
  EXPECT_NE(out.find("A calculator is plugged in on USB."), std::string::npos) << out;

  // After the unplug the same id finds nothing, so present exits with 1 again.
  device.Unplug();
  EXPECT_EQ(RunToEnd({"present", "--usb-id", "1209:0001"}, &out), 1) << out;
}

}  // namespace
}  // namespace tessel::testing
