#pragma once
// The process's one umockdev testbed: /sys and /dev/bus/usb as libusb sees
// them, in this process and in every program it starts. libusb reads the
// device list when it starts and then follows uevents, so the testbed is
// made before libusb starts and kept until the process ends.
//
// A program whose own libusb calls go to the testbed calls
// RunWithUmockdevPreload first thing in main: umockdev's preload library has
// to be loaded when the program starts.

#include <string>

typedef struct _UMockdevTestbed UMockdevTestbed;

namespace tessel::testing {

// Starts this program again with umockdev's preload library when it is not
// loaded yet, keeping a sanitizer's runtime first among the preloads. Returns
// once the library is in place; exits with a message when it cannot be.
void RunWithUmockdevPreload(char** argv);

// Whether umockdev's preload library is loaded in this process.
bool UmockdevPreloaded();

class UsbTestbed {
 public:
  static UsbTestbed& Get();  // made on first use; sets UMOCKDEV_DIR

  UMockdevTestbed* testbed() const { return testbed_; }
  std::string Root() const;

  // A bus address of its own for each device plugged in, as the kernel gives.
  int NextDeviceNumber();
  int NextPort();

 private:
  UsbTestbed();
  UMockdevTestbed* testbed_;
  int nextDevice_ = 2;  // 1 is the root hub
  int nextPort_ = 1;
};

}  // namespace tessel::testing
