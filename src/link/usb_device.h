#pragma once
// The calculator's USB device: a presence probe and a pair of pipes (read =
// PIPE0, write = PIPE1). On Linux two backends: a Unix socket standing in for
// the device (env TESSEL_USB_ROOT names its folder; the virtual calculator and
// the tests), and libusb for a real calculator. On Windows the calculator's
// own driver.
//
// Threads: the link's reader thread calls Read while the link's user calls
// Write; Interrupt may be called from any thread.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace tessel {

class UsbPipes {
 public:
  virtual ~UsbPipes() = default;

  // Waits at most timeoutMs for input and returns 1..min(size, 64) bytes,
  // 0 when none came, or -1 once the device has gone (every later read too).
  virtual int Read(uint8_t* buf, size_t size, int timeoutMs) = 0;

  // Writes within timeoutMs; with `all` false returns after the first bytes
  // written. Returns the count, or -1 when the device has gone or refused.
  virtual long Write(const char* data, size_t size, int timeoutMs, bool all) = 0;

  // Makes a waiting Read return soon; used when the link closes.
  virtual void Interrupt() = 0;
};

class UsbDevice {
 public:
  virtual ~UsbDevice() = default;

  // Whether the device can be opened now. `notice` gets a line for the user
  // when it is there but unusable (e.g. missing permission).
  virtual bool Present(std::string& notice) = 0;

  // Opens both pipes, or returns nullptr with `notice` set where useful.
  virtual std::shared_ptr<UsbPipes> Open(std::string& notice) = 0;
};

// Linux: the socket backend while TESSEL_USB_ROOT is set, otherwise libusb.
// Windows: the calculator's driver (usb_win32.cpp).
std::unique_ptr<UsbDevice> MakeUsbDevice();
#ifdef _WIN32
std::unique_ptr<UsbDevice> MakeDriverUsbDevice();
#else
std::unique_ptr<UsbDevice> MakeSocketUsbDevice(const std::string& folder);
std::unique_ptr<UsbDevice> MakeLibusbDevice();
#endif

// The largest chunk a USB read hands out.
inline constexpr size_t kUsbChunk = 64;

// The udev rule that gives the calculator to the person at the computer: the
// packages install it; from a source build, its place in the source folder
// and the commands that install it by hand.
inline constexpr const char* kUdevRuleName = "70-tessel-calculator.rules";
inline constexpr const char* kUdevRuleFile = "packaging/linux/70-tessel-calculator.rules";
inline constexpr const char* kUdevRuleInstall =
    "sudo cp packaging/linux/70-tessel-calculator.rules /etc/udev/rules.d/ && "
    "sudo udevadm control --reload-rules";
// Where udev reads rules: an administrator's folder, then the packages' ones.
inline constexpr std::array<const char*, 5> kUdevRuleDirs = {
    "/etc/udev/rules.d", "/run/udev/rules.d", "/usr/local/lib/udev/rules.d",
    "/usr/lib/udev/rules.d", "/lib/udev/rules.d"};

// The path of the installed rule in the first of `dirs` that has it; empty when none does.
std::string InstalledUdevRule(std::span<const char* const> dirs = kUdevRuleDirs);

// What to do about the rule, given InstalledUdevRule(): plug the calculator in
// again when the rule is there, otherwise how to install it.
std::string UdevRuleAdvice(const std::string& installedRule);

// The line for the user when a calculator is there but may not be opened.
std::string UsbPermissionNotice();

}  // namespace tessel
