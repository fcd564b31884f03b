// Which real calculator the libusb backend takes, and what a user without
// permission is told: all reachable without a calculator plugged in.

#include <fnmatch.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include "link/port.h"
#include "link/usb_device.h"
#include "link/usb_id.h"
#include "link_test_util.h"
#include "testlib/temp_dir.h"

namespace tessel {
namespace {

using testing::ErrorOf;

// Sets or unsets an environment variable for one scope; the preferred id
// goes back to none at the end as well.
class ScopedUsbChoice {
 public:
  ScopedUsbChoice(const char* name, const char* value) : name_(name) {
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  ~ScopedUsbChoice() {
    ::unsetenv(name_);
    SetPreferredUsbId("");
  }

 private:
  const char* name_;
};

TEST(UsbId, ReadsVendorAndProductInHexadecimal) {
  struct Case {
    const char* text;
    bool valid;
    uint16_t vendor, product;
  } cases[] = {
      {"1234:abcd", true, 0x1234, 0xabcd},
      {"ABCD:00ff", true, 0xabcd, 0x00ff},
      {"1:2", true, 1, 2},
      {" 0f00:0001\t", true, 0x0f00, 0x0001},  // as a settings file may hold it
      {"", false, 0, 0},
      {"1234", false, 0, 0},
      {"1234:", false, 0, 0},
      {":abcd", false, 0, 0},
      {"12345:abcd", false, 0, 0},  // more than 16 bits
      {"0x12:0x34", false, 0, 0},
      {"12g4:abcd", false, 0, 0},
      {"1234:abcd:1", false, 0, 0},
      {"1234 :abcd", false, 0, 0},
      {"-1:2", false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::optional<UsbId> id = ParseUsbId(c.text);
    ASSERT_EQ(id.has_value(), c.valid);
    EXPECT_EQ(UsbIdProblem(c.text).empty(), c.valid);
    if (c.valid) {
      EXPECT_EQ(id->vendor, c.vendor);
      EXPECT_EQ(id->product, c.product);
    } else {
      EXPECT_NE(UsbIdProblem(c.text).find("\"" + std::string(c.text) + "\" is not a USB id"),
                std::string::npos);
      EXPECT_NE(UsbIdProblem(c.text).find("vendor:product in hexadecimal"), std::string::npos);
    }
  }
}

TEST(UsbId, TheEnvironmentOverridesThePreferredId) {
  ScopedUsbChoice env("TESSEL_USB_ID", nullptr);
  EXPECT_FALSE(UsbIdToMatch());  // by product string

  SetPreferredUsbId("1234:abcd");
  ASSERT_TRUE(UsbIdToMatch());
  EXPECT_EQ(UsbIdToMatch()->vendor, 0x1234);
  EXPECT_EQ(UsbIdToMatch()->product, 0xabcd);

  ::setenv("TESSEL_USB_ID", "0001:0002", 1);
  ASSERT_TRUE(UsbIdToMatch());
  EXPECT_EQ(UsbIdToMatch()->vendor, 1);
  EXPECT_EQ(UsbIdToMatch()->product, 2);

  ::setenv("TESSEL_USB_ID", "", 1);  // as good as unset
  ASSERT_TRUE(UsbIdToMatch());
  EXPECT_EQ(UsbIdToMatch()->vendor, 0x1234);

  SetPreferredUsbId("");
  EXPECT_FALSE(UsbIdToMatch());
}

TEST(UsbId, ABadValueIsRefusedWithItsReason) {
  ScopedUsbChoice env("TESSEL_USB_ID", nullptr);
  SetPreferredUsbId("1234:abcd");
  EXPECT_EQ(ErrorOf([] { SetPreferredUsbId("calculator"); }), UsbIdProblem("calculator"));
  ASSERT_TRUE(UsbIdToMatch());  // the previous choice stays
  EXPECT_EQ(UsbIdToMatch()->vendor, 0x1234);

  ::setenv("TESSEL_USB_ID", "12:34:56", 1);
  const std::string why = ErrorOf([] { UsbIdToMatch(); });
  EXPECT_EQ(why.rfind("TESSEL_USB_ID \"12:34:56\" is not a USB id", 0), 0u) << why;
  EXPECT_NE(why.find("Unset it"), std::string::npos) << why;
}

// Through the libusb backend: whatever is plugged into this machine, no
// calculator has these ids, and a bad id is explained instead of ignored.
TEST(UsbId, TheBackendMatchesByTheChosenId) {
  ScopedUsbChoice root("TESSEL_USB_ROOT", nullptr);
  struct Case {
    const char* env;
    const char* preferred;
    const char* notice;
  } cases[] = {
      {"ffff:fffe", "", ""},
      {nullptr, "ffff:fffe", ""},
      {"not-an-id", "ffff:fffe", "TESSEL_USB_ID \"not-an-id\" is not a USB id"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.env ? c.env : c.preferred);
    ScopedUsbChoice env("TESSEL_USB_ID", c.env);
    SetPreferredUsbId(c.preferred);
    TakeLinkNotice();
    EXPECT_FALSE(UsbDevicePresent("Rirar7+"));
    EXPECT_NE(TakeLinkNotice().find(c.notice), std::string::npos);
    testing::ScopedPort port;
    EXPECT_EQ(ErrorOf([&] { OpenPort(port.rec, "RIRAR7+", 9600); }), ConnectionErrorText());
    EXPECT_NE(TakeLinkNotice().find(c.notice), std::string::npos);
  }
}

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

// An installed rule (a package's, or one copied by hand) turns the advice into
// plugging in again; without one it says how to install it.
TEST(UdevRule, TheAdviceFollowsWhetherTheRuleIsInstalled) {
  testing::TempDir dir;
  const std::string admin = (dir.path() / "etc").string(), lib = (dir.path() / "lib").string();
  std::filesystem::create_directories(admin);
  std::filesystem::create_directories(lib);
  const std::array<const char*, 2> dirs = {admin.c_str(), lib.c_str()};
  struct Case {
    std::vector<std::string> installedIn;
    std::string found;
    std::vector<std::string> says;
  } cases[] = {
      {{}, "", {std::string("sudo cp ") + kUdevRuleFile, "package", "plug it in again"}},
      {{lib},
       lib + "/" + kUdevRuleName,
       {lib + "/" + kUdevRuleName + " is installed", "plug it in again", "USB id"}},
      {{admin, lib}, admin + "/" + kUdevRuleName, {admin + "/" + kUdevRuleName + " is installed"}},
  };
  for (const Case& c : cases) {
    for (const std::string& d : {admin, lib}) std::filesystem::remove(d + "/" + kUdevRuleName);
    for (const std::string& d : c.installedIn) std::ofstream(d + "/" + kUdevRuleName) << "# rule\n";
    const std::string found = InstalledUdevRule(dirs);
    EXPECT_EQ(found, c.found);
    const std::string advice = UdevRuleAdvice(found);
    for (const std::string& text : c.says)
      EXPECT_NE(advice.find(text), std::string::npos) << text << "\n" << advice;
    if (!found.empty()) {
      EXPECT_EQ(advice.find("sudo cp"), std::string::npos) << advice;
    }
  }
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

  // The packages' install script applies the rule to a calculator already
  // plugged in: it must pick out the same devices.
  std::ifstream script(kSource / "packaging/linux/postinst");
  const std::string text((std::istreambuf_iterator<char>(script)), {});
  ASSERT_TRUE(std::regex_search(text, m, std::regex("--attr-match=product='([^']*)'"))) << text;
  EXPECT_EQ(m[1], pattern);
}

}  // namespace
}  // namespace tessel
