#include <cstdlib>

#include "link/usb_device.h"

namespace tessel {

std::string UsbPermissionNotice() {
  return std::string("No permission to use the calculator's USB device: install the udev rule ") +
         kUdevRuleFile + " from Tessel's source folder (" + kUdevRuleInstall +
         "), then unplug the calculator and plug it in again.";
}

std::unique_ptr<UsbDevice> MakeUsbDevice() {
  const char* folder = std::getenv("TESSEL_USB_ROOT");
  if (folder && *folder)
    return MakeSocketUsbDevice(folder);
  return MakeLibusbDevice();
}

}  // namespace tessel
