// What a user without permission to use the calculator's USB device is
// told, and the rule it names: reachable without a calculator plugged in.

#include <fnmatch.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "link/usb_device.h"

namespace tessel {
namespace {

const std::filesystem::path kSource = TESSEL_SOURCE_DIR;

TEST(UdevRule, TheNoticeNamesTheShippedRuleAndHowToInstallIt) {
  const std::string notice = UsbPermissionNotice();
  EXPECT_NE(notice.find(std::string("udev rule ") + kUdevRuleFile), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_regular_file(kSource / kUdevRuleFile)) << kUdevRuleFile;
  EXPECT_NE(notice.find(std::string("sudo cp ") + kUdevRuleFile + " /etc/udev/rules.d/"),
            std::string::npos)
      << notice;
  EXPECT_NE(notice.find("udevadm control --reload-rules"), std::string::npos) << notice;
  EXPECT_NE(notice.find("plug it in again"), std::string::npos) << notice;
}

// The backend takes the product name in any case; the rule must grant what
// the backend would open. udev matches ATTR values as fnmatch patterns.
TEST(UdevRule, TheProductPatternMatchesTheDeviceNameInAnyCase) {
  std::ifstream file(kSource / kUdevRuleFile);
  std::string rule;
  for (std::string line; std::getline(file, line);)
    if (!line.empty() && line[0] != '#')
      rule += line;
  std::smatch m;
  ASSERT_TRUE(std::regex_search(rule, m, std::regex("ATTR\\{product\\}==\"([^\"]*)\""))) << rule;
  const std::string pattern = m[1];
  EXPECT_NE(rule.find("TAG+=\"uaccess\""), std::string::npos);
  for (const char* product : {"Rirar7+", "RIRAR7+", "rirar7+", "rIrAr7+"})
    EXPECT_EQ(::fnmatch(pattern.c_str(), product, 0), 0) << product;
  for (const char* product : {"Rirar7", "Rirar7++", "Rirar8+", "xRirar7+", "Rirar7 +"})
    EXPECT_NE(::fnmatch(pattern.c_str(), product, 0), 0) << product;
}

}  // namespace
}  // namespace tessel
