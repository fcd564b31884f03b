// Throughput of the XModem receive (1024-byte blocks) and of the ROM stream
// against the virtual calculator, over the socket USB device and over a pty
// paced to 9600 baud, as a fraction of what the link can carry. The receive
// is measured twice: the receiver alone, and as the window runs it (the
// transfer controller, its status dialog, the Qt event loop). On the paced
// line each receive must reach 90% of the line rate and the stream 97%; the
// exit status is 1 when one falls short (or a transfer fails).
//
// Usage: bench_xmodem [--serial-bytes N] [--usb-bytes N]
//   (defaults 16384 and 4194304; the serial runs take about N / 960 s each)

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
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
#include "window_path.h"

namespace tessel {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kBaud = 9600;
constexpr double kSerialLimit = kBaud / 10.0;  // bytes/s: 8N1 is ten bits a byte
constexpr double kXModemShare = 0.90;          // of kSerialLimit, the least a receive must reach
constexpr double kRomShare = 0.97;             // the same for the ROM stream

struct Link {
  bool usb;
  std::string folder;  // USB: the socket's folder
  sim::LinkOptions Options() const {
    return usb ? sim::LinkOptions::Usb(folder) : sim::LinkOptions::SerialPair(kBaud);
  }
  std::string KitName(sim::VirtualCalculator& calc) const {
    return usb ? "RIRAR7+" : calc.PortName();
  }
  const char* Name() const { return usb ? "socket USB" : "pty at 9600 baud"; }
};

std::string Pattern(size_t size) {
  std::string data(size, '\0');
  for (size_t i = 0; i < size; ++i) data[i] = static_cast<char>((i * 2654435761u) >> 13);
  return data;
}

// Prints one result; on the paced line also judges it against `share` of the
// line rate. False when it falls short.
bool Report(const char* what, const Link& link, size_t bytes, double seconds, double share) {
  const double rate = bytes / seconds;
  std::printf("%-22s %-18s %9zu bytes in %7.2f s: %10.0f bytes/s", what, link.Name(), bytes,
              seconds, rate);
  bool met = true;
  if (!link.usb) {
    met = rate >= share * kSerialLimit;
    std::printf("  (%.1f%% of the line's %.0f bytes/s) %s %.0f%%", 100.0 * rate / kSerialLimit,
                kSerialLimit, met ? "ok, at least" : "BELOW", 100.0 * share);
  }
  std::printf("\n");
  std::fflush(stdout);
  return met;
}

bool XModemReceive(const Link& link, size_t size, UiBridge& bridge) {
  const std::string file = link.folder + "/bench.pkt";
  SaveStringToFile(Pattern(size), file);
  sim::VirtualCalculator calc(link.Options());
  TPortRec port;
  OpenPort(port, link.KitName(calc), kBaud);
  calc.Start({sim::Action::SendPakett(file, true)});
  QuietStatusDialog dialog;
  Clock::time_point start = Clock::now();
  TYModemRX receiver("(Send by wire)", dialog, port, bridge);
  receiver.WaitFor();
  double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  ClosePort(port);
  if (!receiver.Success()) {
    std::printf("XModem receive over %s failed: %s\n", link.Name(), receiver.FailureText().c_str());
    return false;
  }
  return Report("XModem receive", link, size, seconds, kXModemShare);
}

bool WindowReceive(const Link& link, size_t size) {
  const std::string file = link.folder + "/bench-window.pkt";
  SaveStringToFile(Pattern(size), file);
  sim::VirtualCalculator calc(link.Options());
  std::string failure;
  const double seconds = WindowPathReceive(
      link.KitName(calc), size, [&] { calc.Start({sim::Action::SendPakett(file, true)}); },
      failure);
  if (seconds < 0) {
    std::printf("XModem receive through the window's path over %s failed: %s\n", link.Name(),
                failure.c_str());
    return false;
  }
  return Report("  as the window runs it", link, size, seconds, kXModemShare);
}

bool RomStream(const Link& link, size_t size, UiBridge& bridge) {
  const std::string file = link.folder + "/bench.bin";
  SaveStringToFile(Pattern(size), file);
  sim::VirtualCalculator calc(link.Options());
  TPortRec port;
  OpenPort(port, link.KitName(calc), kBaud);
  const size_t total = size + 4;
  size_t got = 0;
  Clock::time_point start = Clock::now();
  Clock::time_point end = start;
  // The loader's side: every byte as the line delivers it, at line speed.
  std::thread loader([&] {
    while (got < total) {
      ByteString more = calc.line().ReadSome(total - got, 5000);
      if (more.empty())
        break;
      got += more.size();
    }
    end = Clock::now();
  });
  TSTX sender(file, {}, port, bridge);
  sender.WaitFor();
  loader.join();
  double seconds = std::chrono::duration<double>(end - start).count();
  if (!sender.Success() || got != total) {
    std::printf("ROM stream over %s failed: %s (%zu of %zu bytes arrived)\n", link.Name(),
                sender.FailureText().c_str(), got, total);
    return false;
  }
  return Report("ROM stream", link, total, seconds, kRomShare);
}

}  // namespace
}  // namespace tessel

int main(int argc, char** argv) {
  size_t serialBytes = 16384, usbBytes = 4u << 20;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--serial-bytes") == 0)
      serialBytes = std::strtoul(argv[i + 1], nullptr, 10);
    else if (std::strcmp(argv[i], "--usb-bytes") == 0)
      usbBytes = std::strtoul(argv[i + 1], nullptr, 10);
  }
  char folder[] = "/tmp/tessel-bench-XXXXXX";
  if (!::mkdtemp(folder)) {
    std::perror("mkdtemp");
    return 1;
  }
  ::setenv("TESSEL_USB_ROOT", folder, 1);
  tessel::HeadlessUiBridge bridge;
  tessel::InstallUiBridge(&bridge);
  bool ok = true;
  try {
    for (bool usb : {true, false}) {
      tessel::Link link{usb, folder};
      size_t bytes = usb ? usbBytes : serialBytes;
      ok = tessel::XModemReceive(link, bytes, bridge) && ok;
      if (tessel::WindowPathBuilt())
        ok = tessel::WindowReceive(link, bytes) && ok;
      ok = tessel::RomStream(link, bytes, bridge) && ok;
    }
  } catch (const std::exception& e) {
    std::printf("benchmark failed: %s\n", e.what());
    ok = false;
  }
  tessel::InstallUiBridge(nullptr);
  std::filesystem::remove_all(folder);
  std::printf("%s\n", ok ? "every serial case reaches its share of the line rate"
                         : "some case failed or falls short of its share of the line rate");
  return ok ? 0 : 1;
}
