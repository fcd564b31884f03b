#include <cstdlib>

#include "link/usb_device.h"

namespace tessel {

std::unique_ptr<UsbDevice> MakeUsbDevice() {
  const char* folder = std::getenv("TESSEL_USB_ROOT");
  if (folder && *folder)
    return MakeSocketUsbDevice(folder);
  return MakeLibusbDevice();
}

}  // namespace tessel
