// Prints how fast files move through the virtual calculator's paced line
// with C-Kermit and lrzsz as the PC, against the line's own 10-bits-a-byte
// limit, and whether the PC got the file intact. Needs kermit, rx and socat
// on the PATH. Exits 1 when a transfer failed.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>

#include "sim/virtual_calculator.h"

namespace {

using namespace tessel;
namespace fs = std::filesystem;

constexpr int kTransferLimitMs = 600000;
constexpr int kPeerEndMs = 10000;  // a peer still running this long after the calculator is done

// The peer runs in a process group of its own, so the shell and what it
// started go together when it is killed.
pid_t Spawn(const std::string& command, const fs::path& folder) {
  std::fflush(nullptr);  // or the child repeats what is buffered
  pid_t pid = ::fork();
  if (pid == 0) {
    ::setpgid(0, 0);
    if (::chdir(folder.c_str()) != 0)
      ::_exit(126);
    std::freopen("/dev/null", "w", stdout);
    std::freopen("/dev/null", "w", stderr);
    ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  if (pid > 0)
    ::setpgid(pid, pid);
  return pid;
}

// Waits up to timeoutMs for the peer, then kills it; true when it ended by itself.
bool Reap(pid_t pid, int timeoutMs) {
  if (pid <= 0)
    return false;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  do {
    if (::waitpid(pid, nullptr, WNOHANG) == pid)
      return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  } while (std::chrono::steady_clock::now() < deadline);
  ::kill(-pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  return false;
}

ByteString ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return ByteString(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Reports one transfer; false when it failed in any way.
bool Report(const char* what, const sim::Result& r, bool ended, double seconds,
            const ByteString& sent, const fs::path& got, const ByteString& want, int baud) {
  double rate = sent.size() / seconds;
  double line = baud / 10.0;
  std::string problem;
  if (!ended)
    problem = "no result within " + std::to_string(kTransferLimitMs / 1000) + " s";
  else if (!r.success)
    problem = r.summary;
  else if (ByteString received = ReadAll(got); received != want)
    problem = got.string() + " holds " + std::to_string(received.size()) +
              " bytes that differ from the " + std::to_string(want.size()) + " expected";
  std::printf("%-34s %8zu bytes %7.2f s %7.1f bytes/s  %5.1f %% of the line%s\n", what, sent.size(),
              seconds, rate, 100.0 * rate / line, problem.empty() ? "" : "  (FAILED)");
  if (!problem.empty())
    std::printf("  %s\n", problem.c_str());
  return problem.empty();
}

}  // namespace

int main(int argc, char** argv) {
  int baud = argc > 1 ? std::atoi(argv[1]) : 9600;
  size_t size = (argc > 2 ? std::atoi(argv[2]) : 8) * 1024;
  fs::path dir = fs::temp_directory_path() / ("bench_sim_" + std::to_string(::getpid()));
  fs::create_directories(dir / "pc");
  ByteString data(size, '\0');
  std::mt19937 rng(1);
  for (char& c : data) c = static_cast<char>(rng() & 0xFF);
  std::ofstream(dir / "DATA.BIN", std::ios::binary) << data;
  std::printf("line: %d baud, %.0f bytes/s; file: %zu random bytes\n", baud, baud / 10.0, size);

  sim::Timing timing;
  timing.startWaitMs = 20000;
  timing.packetTimeoutMs = 3000;
  bool allGood = true;
  {
    sim::VirtualCalculator calc(sim::LinkOptions::SerialPair(baud), timing);
    auto start = std::chrono::steady_clock::now();
    calc.Start({sim::Action::SendFiles({(dir / "DATA.BIN").string()})});
    pid_t pc = Spawn(
        "kermit -Y -B -l 0 -C 'set carrier-watch off, set flow none, set block-check 1, set window "
        "1, set receive packet-length 94, set file type binary, set transfer mode manual, set file "
        "names literal, set file collision overwrite, receive, exit' 0<>" +
            calc.PortName(),
        dir / "pc");
    bool ended = calc.WaitFor(kTransferLimitMs);
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Reap(pc, ended ? kPeerEndMs : 0);
    allGood &= Report("Kermit send to C-Kermit", calc.result(), ended, s, data,
                      dir / "pc" / "DATA.BIN", data, baud);
  }
  for (bool oneK : {false, true}) {
    fs::remove(dir / "pc" / "got.bin");
    sim::VirtualCalculator calc(sim::LinkOptions::SerialPair(baud), timing);
    auto start = std::chrono::steady_clock::now();
    calc.Start({sim::Action::SendPakett((dir / "DATA.BIN").string(), oneK)});
    pid_t pc =
        Spawn("socat " + calc.PortName() + ",raw,echo=0 'EXEC:rx -b -q got.bin,pipes'", dir / "pc");
    bool ended = calc.WaitFor(kTransferLimitMs);
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Reap(pc, ended ? kPeerEndMs : 0);
    // rx keeps the fill of the last 128-byte block.
    ByteString want = data;
    want.resize((want.size() + 127) / 128 * 128, '\x1A');
    allGood &= Report(oneK ? "XModem 1K Pakett to rx" : "XModem 128 Pakett to rx", calc.result(),
                      ended, s, data, dir / "pc" / "got.bin", want, baud);
  }
  fs::remove_all(dir);
  return allGood ? 0 : 1;
}
