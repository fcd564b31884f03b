#include <cstdlib>
#include <filesystem>

#include "link/link_texts.h"
#include "link/usb_device.h"

namespace tessel {

std::string InstalledUdevRule(std::span<const char* const> dirs) {
  for (const char* dir : dirs) {
    const std::filesystem::path rule = std::filesystem::path(dir) / kUdevRuleName;
    std::error_code ec;
    if (std::filesystem::is_regular_file(rule, ec))
      return rule.string();
  }
  return {};
}

std::string UdevRuleAdvice(const std::string& installedRule) {
  if (installedRule.empty())
    return Tr(text::kUdevRuleMissing, {kUdevRuleFile, kUdevRuleInstall});
  // The rule is there, so what is left is a device added before it, a login
  // that is not at the seat, or a calculator the rule does not name.
  return Tr(text::kUdevRuleInstalled, {installedRule});
}

std::string UsbPermissionNotice() {
  return Tr(text::kNoUsbPermission, {UdevRuleAdvice(InstalledUdevRule())});
}

std::unique_ptr<UsbDevice> MakeUsbDevice() {
#ifdef _WIN32
  return MakeDriverUsbDevice();
#else
  const char* folder = std::getenv("TESSEL_USB_ROOT");
  if (folder && *folder)
    return MakeSocketUsbDevice(folder);
  return MakeLibusbDevice();
#endif
}

}  // namespace tessel
