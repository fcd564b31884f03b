#include <cstdlib>
#include <filesystem>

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
    return std::string("install the udev rule ") + kUdevRuleFile +
           " from Tessel's source folder (" + kUdevRuleInstall +
           ") or install Tessel's package, which brings it; then unplug the calculator and plug "
           "it in again.";
  // The rule is there, so what is left is a device added before it, a login
  // that is not at the seat, or a calculator the rule does not name.
  return "the udev rule " + installedRule +
         " is installed: unplug the calculator and plug it in again. The rule gives the "
         "calculator to the person at the computer, not to a login over the network; a "
         "calculator whose product name is not \"Rirar7+\" needs a rule of its own with its USB "
         "id.";
}

std::string UsbPermissionNotice() {
  return "No permission to use the calculator's USB device: " + UdevRuleAdvice(InstalledUdevRule());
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
