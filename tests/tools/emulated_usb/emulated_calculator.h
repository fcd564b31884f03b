#pragma once
// A calculator on an emulated USB bus (umockdev): what libusb finds in /sys
// and opens under /dev/bus/usb, with the descriptors a calculator presents,
// and a handler that answers each usbdevfs ioctl libusb issues. Bulk OUT
// data goes to the virtual calculator's socket and bulk IN reads come from
// it, so every transfer runs kit -> libusb -> usbdevfs ioctls -> virtual
// calculator, byte for byte as on a cable.
//
// The vendor and product ids are placeholders (pid.codes' test ids): the
// calculator's own are not known.
//
// Threads: the ioctls are answered on umockdev's worker thread; every public
// member may be called from any thread.

#include <cstdint>
#include <memory>
#include <string>

#include "tools/emulated_usb/usb_descriptors.h"

namespace tessel::testing {

inline constexpr DeviceIds kPlaceholderCalculatorIds{0x1209, 0x0001};
inline constexpr DeviceIds kPlaceholderOtherIds{0x1209, 0x0002};

struct EmulatedDeviceOptions {
  std::string product = "Rirar7+";
  DeviceIds ids = kPlaceholderCalculatorIds;
  // The virtual calculator's socket device (sim::LinkOptions::Usb(folder):
  // folder + "/Rirar7+"), connected while the interface is claimed. Empty:
  // what the kit writes is taken and dropped, and nothing comes back.
  std::string calculatorSocket;
  bool productInSysfs = true;  // false: only the string descriptor names it
  bool refuseOpen = false;     // the device node may not be opened (EACCES)
  std::string kernelDriver;    // a kernel driver bound to the interface, if any
};

struct EmulationCounts {
  int openClients = 0;  // descriptors open on the device node now
  int claims = 0;
  int releases = 0;
  int clearHalts = 0;
  int driverDetaches = 0;
  int driverAttaches = 0;
  int urbsInFlight = 0;  // submitted and not yet reaped
  int64_t bytesOut = 0;  // bulk OUT, to the calculator
  int64_t bytesIn = 0;   // bulk IN, to the kit
  int64_t reaps = 0;     // reap ioctls answered (the emulation's own cost)
};

class EmulatedCalculator {
 public:
  explicit EmulatedCalculator(EmulatedDeviceOptions options);  // plugged in
  ~EmulatedCalculator();                                       // unplugged
  EmulatedCalculator(const EmulatedCalculator&) = delete;
  EmulatedCalculator& operator=(const EmulatedCalculator&) = delete;

  // The cable pulled: URBs in flight end with ENODEV, every later ioctl fails
  // with ENODEV, the node and the sysfs entry go.
  void Unplug();
  // Plugged in again, at a new address.
  void Replug();
  bool Plugged() const;

  // The endpoint halts once `afterBytes` more bytes have crossed it: its
  // URBs end with EPIPE until the kit clears the halt.
  void Stall(uint8_t endpoint, int64_t afterBytes = 0);

  EmulationCounts Counts();
  std::string DeviceNode() const;  // /dev/bus/usb/BBB/DDD
  const EmulatedDeviceOptions& options() const;

  class Handler;  // the ioctl answers (emulated_calculator.cpp)

 private:
  std::unique_ptr<Handler> handler_;
};

}  // namespace tessel::testing
