// Prints how fast files move through the virtual calculator's paced line
// with C-Kermit and lrzsz as the PC, against the line's own 10-bits-a-byte
// limit. Needs kermit, rx and socat on the PATH.

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "sim/virtual_calculator.h"

namespace {

using namespace tessel;
namespace fs = std::filesystem;

pid_t Spawn(const std::string& command, const fs::path& folder) {
  std::fflush(nullptr);  // or the child repeats what is buffered
  pid_t pid = ::fork();
  if (pid == 0) {
    if (::chdir(folder.c_str()) != 0)
      ::_exit(126);
    std::freopen("/dev/null", "w", stdout);
    std::freopen("/dev/null", "w", stderr);
    ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  return pid;
}

void Report(const char* what, const sim::Result& r, double seconds, size_t bytes, int baud) {
  double rate = bytes / seconds;
  double line = baud / 10.0;
  std::printf("%-34s %8zu bytes %7.2f s %7.1f bytes/s  %5.1f %% of the line%s\n", what, bytes,
              seconds, rate, 100.0 * rate / line, r.success ? "" : "  (FAILED)");
  if (!r.success)
    std::printf("  %s\n", r.summary.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  int baud = argc > 1 ? std::atoi(argv[1]) : 9600;
  size_t size = (argc > 2 ? std::atoi(argv[2]) : 8) * 1024;
  fs::path dir = fs::temp_directory_path() / ("bench_sim_" + std::to_string(::getpid()));
  fs::create_directories(dir / "pc");
  std::string data(size, '\0');
  std::mt19937 rng(1);
  for (char& c : data) c = static_cast<char>(rng() & 0xFF);
  std::ofstream(dir / "DATA.BIN", std::ios::binary) << data;
  std::printf("line: %d baud, %.0f bytes/s; file: %zu random bytes\n", baud, baud / 10.0, size);

  sim::Timing timing;
  timing.startWaitMs = 20000;
  timing.packetTimeoutMs = 3000;
  {
    sim::VirtualCalculator calc(sim::LinkOptions::SerialPair(baud), timing);
    auto start = std::chrono::steady_clock::now();
    calc.Start({sim::Action::SendFiles({(dir / "DATA.BIN").string()})});
    pid_t pc = Spawn(
        "kermit -Y -B -l 0 -C 'set carrier-watch off, set flow none, set block-check 1, set window "
        "1, set receive packet-length 94, set file type binary, set transfer mode manual, set file "
        "collision overwrite, receive, exit' 0<>" +
            calc.PortName(),
        dir / "pc");
    calc.WaitFor(600000);
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Report("Kermit send to C-Kermit", calc.result(), s, size, baud);
    ::waitpid(pc, nullptr, 0);
  }
  for (bool oneK : {false, true}) {
    sim::VirtualCalculator calc(sim::LinkOptions::SerialPair(baud), timing);
    auto start = std::chrono::steady_clock::now();
    calc.Start({sim::Action::SendPakett((dir / "DATA.BIN").string(), oneK)});
    pid_t pc =
        Spawn("socat " + calc.PortName() + ",raw,echo=0 'EXEC:rx -b -q got.bin,pipes'", dir / "pc");
    calc.WaitFor(600000);
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Report(oneK ? "XModem 1K Pakett to rx" : "XModem 128 Pakett to rx", calc.result(), s, size,
           baud);
    ::waitpid(pc, nullptr, 0);
  }
  fs::remove_all(dir);
  return 0;
}
