// Throughput of the XModem receive (1024-byte blocks) and of the ROM stream
// against the virtual calculator, through the kit's libusb backend and the
// emulated calculator (umockdev), printed beside the same transfers over the
// socket USB device. The emulated path includes the emulation's own cost:
// every URB is at least a submit and a reap ioctl carried over a socket to
// the emulation, and libusb asks again and again while a read waits; that
// cost per ioctl is measured and printed too, so a slowdown of the kit's own
// USB layer shows beside it.
//
// Usage: bench_usb [--bytes N]   (default 1048576)

#include <fcntl.h>
#include <linux/usbdevice_fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "link/port.h"
#include "protocols/rom_sender.h"
#include "protocols/status_dialog.h"
#include "protocols/xmodem_receiver.h"
#include "quiet_status_dialog.h"
#include "sim/line.h"
#include "sim/virtual_calculator.h"
#include "support/files.h"
#include "support/ui_bridge.h"
#include "tools/emulated_usb/emulated_calculator.h"
#include "tools/emulated_usb/usb_testbed.h"

namespace tessel {
namespace {

using Clock = std::chrono::steady_clock;

// One way to the virtual calculator: the socket device, or libusb and the emulation.
class Path {
 public:
  Path(bool emulated, std::string folder) : emulated_(emulated), folder_(std::move(folder)) {
    if (emulated_)
      ::unsetenv("TESSEL_USB_ROOT");
    else
      ::setenv("TESSEL_USB_ROOT", folder_.c_str(), 1);
  }
  const char* Name() const { return emulated_ ? "libusb, emulated" : "socket device"; }

  // The calculator plugged in; the device goes with it.
  std::unique_ptr<sim::VirtualCalculator> Plug() {
    auto calc = std::make_unique<sim::VirtualCalculator>(sim::LinkOptions::Usb(folder_));
    if (emulated_) {
      testing::EmulatedDeviceOptions options;
      options.calculatorSocket = folder_ + "/" + UsbDeviceName;
      device_ = std::make_unique<testing::EmulatedCalculator>(options);
    }
    return calc;
  }
  void Unplug() { device_.reset(); }
  int64_t Reaps() { return device_ ? device_->Counts().reaps : 0; }

 private:
  bool emulated_;
  std::string folder_;
  std::unique_ptr<testing::EmulatedCalculator> device_;
};

std::string Pattern(size_t size) {
  std::string data(size, '\0');
  for (size_t i = 0; i < size; ++i) data[i] = static_cast<char>((i * 2654435761u) >> 13);
  return data;
}

void Report(const char* what, const Path& path, size_t bytes, double seconds, int64_t reaps) {
  std::printf("%-16s %-18s %9zu bytes in %6.2f s: %10.0f bytes/s", what, path.Name(), bytes,
              seconds, bytes / seconds);
  if (reaps > 0)
    std::printf("  (%lld reap ioctls)", static_cast<long long>(reaps));
  std::printf("\n");
  std::fflush(stdout);
}

bool XModemReceive(Path& path, const std::string& folder, size_t size, UiBridge& bridge) {
  const std::string file = folder + "/bench.pkt";
  SaveStringToFile(Pattern(size), file);
  auto calc = path.Plug();
  TPortRec port;
  OpenPort(port, "RIRAR7+", 9600);
  calc->Start({sim::Action::SendPakett(file, true)});
  QuietStatusDialog dialog;
  const int64_t reaps = path.Reaps();
  const Clock::time_point start = Clock::now();
  TYModemRX receiver("(Send by wire)", dialog, port, bridge);
  receiver.WaitFor();
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  const int64_t reapsUsed = path.Reaps() - reaps;
  ClosePort(port);
  path.Unplug();
  if (!receiver.Success()) {
    std::printf("XModem receive over %s failed: %s\n", path.Name(), receiver.FailureText().c_str());
    return false;
  }
  Report("XModem receive", path, size, seconds, reapsUsed);
  return true;
}

bool RomStream(Path& path, const std::string& folder, size_t size, UiBridge& bridge) {
  const std::string file = folder + "/bench.bin";
  SaveStringToFile(Pattern(size), file);
  auto calc = path.Plug();
  TPortRec port;
  OpenPort(port, "RIRAR7+", 9600);
  const size_t total = size + 4;
  size_t got = 0;
  const int64_t reaps = path.Reaps();
  const Clock::time_point start = Clock::now();
  Clock::time_point end = start;
  std::thread loader([&] {
    while (got < total) {
      ByteString more = calc->line().ReadSome(total - got, 5000);
      if (more.empty())
        break;
      got += more.size();
    }
    end = Clock::now();
  });
  TSTX sender(file, {}, port, bridge);
  sender.WaitFor();
  loader.join();
  const double seconds = std::chrono::duration<double>(end - start).count();
  const int64_t reapsUsed = path.Reaps() - reaps;
  ClosePort(port);
  path.Unplug();
  if (!sender.Success() || got != total) {
    std::printf("ROM stream over %s failed: %s (%zu of %zu bytes arrived)\n", path.Name(),
                sender.FailureText().c_str(), got, total);
    return false;
  }
  Report("ROM stream", path, total, seconds, reapsUsed);
  return true;
}

// The emulation's own cost: one ioctl carried to the emulated device and answered.
void IoctlCost() {
  testing::EmulatedCalculator device({});
  const int fd = ::open(device.DeviceNode().c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) {
    std::perror("open the emulated device");
    return;
  }
  constexpr int kCalls = 5000;
  uint32_t caps = 0;
  const Clock::time_point start = Clock::now();
  for (int i = 0; i < kCalls; ++i) ::ioctl(fd, USBDEVFS_GET_CAPABILITIES, &caps);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  ::close(fd);
  std::printf("emulation's own cost: %.1f microseconds per usbdevfs ioctl (%d calls)\n",
              1e6 * seconds / kCalls, kCalls);
}

}  // namespace
}  // namespace tessel

int main(int argc, char** argv) {
  tessel::testing::RunWithUmockdevPreload(argv);
  tessel::testing::UsbTestbed::Get();
  size_t bytes = 1u << 20;
  for (int i = 1; i + 1 < argc; i += 2)
    if (std::strcmp(argv[i], "--bytes") == 0)
      bytes = std::strtoul(argv[i + 1], nullptr, 10);
  char folder[] = "/tmp/tessel-bench-XXXXXX";
  if (!::mkdtemp(folder)) {
    std::perror("mkdtemp");
    return 1;
  }
  tessel::HeadlessUiBridge bridge;
  tessel::InstallUiBridge(&bridge);
  bool ok = true;
  try {
    for (bool emulated : {false, true}) {
      tessel::Path path(emulated, folder);
      ok = tessel::XModemReceive(path, folder, bytes, bridge) && ok;
      ok = tessel::RomStream(path, folder, bytes, bridge) && ok;
    }
    tessel::IoctlCost();
  } catch (const std::exception& e) {
    std::printf("benchmark failed: %s\n", e.what());
    ok = false;
  }
  tessel::InstallUiBridge(nullptr);
  std::filesystem::remove_all(folder);
  return ok ? 0 : 1;
}
