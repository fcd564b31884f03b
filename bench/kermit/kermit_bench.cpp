// Throughput of the Kermit server at 9600 baud, against C-Kermit as the
// calculator, compared with a C-Kermit server held to the same packet limits,
// plain and handicapped with the server's 77-byte data fields and its 10 ms
// pause per packet. Then the same on a noisy line (1 and 3 harmed bytes in
// 1000: corrupted, lost or doubled), against the handicapped reference only,
// over a few seeds: there the kit must at least keep level.
//
// Usage: bench_kermit [--size BYTES] [--noisy-size BYTES] [--seeds N] [--noisy-only]
//                     [--per-seed]
//   (defaults 102400, 10240, 3; needs `kermit` on PATH; --per-seed prints each
//   seed's figures and keeps every run's logs, to trace a slow recovery)

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "link/port.h"
#include "protocols/kermit_server.h"
#include "protocols/status_dialog.h"
#include "quiet_status_dialog.h"
#include "sim/cable.h"
#include "support/files.h"

extern char** environ;

namespace tessel {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kBaud = 9600;
constexpr double kLineRate = kBaud / 10.0;  // bytes/s: 8N1 is ten bits a byte

// The packet limits the calculator's Kermit has, for both C-Kermit ends.
const char* kCommonSettings =
    "set carrier-watch off\n"
    "set modem type none\n"
    "set speed 9600\n"
    "set flow none\n"
    "set parity none\n"
    "set transfer mode manual\n"
    "set file type binary\n"
    "set file names literal\n"
    "set send pathnames off\n"
    "set receive pathnames off\n"
    "set file collision overwrite\n"
    "set block-check 1\n"
    "set repeat counts off\n"
    "set window 1\n"
    "set attributes off\n"
    "set streaming off\n"
    "set prefixing all\n"
    "set send packet-length 94\n"
    "set receive packet-length 94\n";

enum class Server { Ours, Reference, Handicapped };

const char* ServerName(Server s) {
  switch (s) {
    case Server::Ours:
      return "our server";
    case Server::Reference:
      return "C-Kermit server";
    default:
      return "C-Kermit, handicapped";
  }
}

class Process {
 public:
  Process(const std::string& script, const std::string& log) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<std::string> args = {"kermit", script, "-Y"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawnp(&pid_, "kermit", &actions, nullptr, argv.data(), environ) != 0)
      throw Error("cannot start kermit: is C-Kermit installed?");
    posix_spawn_file_actions_destroy(&actions);
  }
  ~Process() {
    if (!done_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  bool Exited() {
    if (done_)
      return true;
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) != pid_)
      return false;
    done_ = true;
    code_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return true;
  }
  int Code() const { return code_; }

 private:
  pid_t pid_ = -1;
  bool done_ = false;
  int code_ = -1;
};

struct Case {
  std::string name;
  ByteString content;
  bool toPc;  // the calculator sends; otherwise it asks for the file
  sim::Faults faults;
};

// One transfer; bytes per second, or a negative value when it failed. On a
// noisy line a file that arrived damaged (the one-character check lets some
// damage through, for either server) still counts, and is reported.
double Measure(Server server, const Case& c, const fs::path& base) {
  static int run = 0;
  const fs::path work = base / std::to_string(++run);
  const fs::path pcDir = work / "pc", calcDir = work / "calc";
  fs::create_directories(pcDir);
  fs::create_directories(calcDir);
  const std::string fileName = "bench.dat";
  SaveStringToFile(c.content, ((c.toPc ? calcDir : pcDir) / fileName).string());

  sim::Cable cable(kBaud, c.faults);
  HeadlessUiBridge bridge;
  TPortRec port;
  QuietStatusDialog dialog;
  std::unique_ptr<TKermit> ours;
  std::unique_ptr<Process> reference;
  if (server == Server::Ours) {
    OpenPort(port, cable.PortA(), kBaud);
    ours = std::make_unique<TKermit>(dialog, port, bridge);
    ours->SetFolder(pcDir.string());
  } else {
    const std::string script = (work / "server.ksc").string();
    std::ofstream(script) << "set line " << cable.PortA() << "\n"
                          << kCommonSettings
                          << (server == Server::Handicapped
                                  ? "set send packet-length 77\nset send pause 10\n"
                                  : "")
                          << "cd " << pcDir.string() << "\nserver\n";
    reference = std::make_unique<Process>(script, (work / "server.log").string());
    bridge.RunUntil([] { return false; }, std::chrono::milliseconds(700));  // let it listen
  }

  const std::string script = (work / "client.ksc").string();
  std::ofstream(script) << "set line " << cable.PortB() << "\n"
                        << kCommonSettings << "set debug timestamps on\nlog packets "
                        << (work / "packets.log").string() << "\ncd " << calcDir.string() << "\n"
                        << (c.toPc ? "send " : "get ") << fileName << "\nif fail exit 1\nexit 0\n";
  const auto start = Clock::now();
  Process client(script, (work / "client.log").string());
  bridge.RunUntil([&] { return client.Exited(); }, std::chrono::minutes(20));
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();

  if (ours) {
    ours->Stop();
    ours.reset();
    ClosePort(port);
  }
  reference.reset();

  const fs::path arrived = (c.toPc ? pcDir : calcDir) / fileName;
  if (client.Code() != 0 || !fs::exists(arrived)) {
    std::cerr << "  " << ServerName(server) << ", " << c.name << ": the transfer failed; logs in "
              << work << "\n";
    return -1;
  }
  if (LoadFileToString(arrived.string()) != c.content) {
    if (!c.faults.Any()) {
      std::cerr << "  " << ServerName(server) << ", " << c.name
                << ": the file arrived damaged; logs in " << work << "\n";
      return -1;
    }
    std::cerr << "  " << ServerName(server) << ", " << c.name << ", seed " << c.faults.seed
              << ": damage passed the one-character check\n";
  }
  return static_cast<double>(c.content.size()) / seconds;
}

ByteString TextFile(size_t size) {
  static const char* words[] = {"calculator", "graph", "matrix", "list",  "program",
                                "sine",       "plot",  "table",  "solve", "x"};
  std::mt19937 random(1);
  ByteString text;
  while (text.size() < size) {
    text += words[random() % 10];
    text += random() % 9 == 0 ? "\r\n" : " ";
  }
  text.resize(size);
  return text;
}

ByteString BinaryFile(size_t size) {
  std::mt19937 random(2);
  ByteString bytes(size, '\0');
  for (char& b : bytes) b = static_cast<char>(random());
  return bytes;
}

}  // namespace
}  // namespace tessel

namespace tessel {
namespace {

sim::Faults Noise(double rate, uint64_t seed) {
  sim::Faults f;
  f.corrupt = f.drop = f.dup = rate / 3;
  f.seed = seed;
  return f;
}

// Our server against the handicapped reference on noisy lines, each rate and
// direction over the same seeds for both; true when ours keeps level.
bool NoisyRows(size_t size, int seeds, bool perSeed, const fs::path& work) {
  std::printf("\nOn a noisy line, files of %zu bytes, mean over %d seeds\n", size, seeds);
  std::printf("%-34s %10s %10s %8s\n", "case", "ours", "handicap", "ours/hc");
  bool allMet = true;
  for (double rate : {0.001, 0.003}) {
    for (bool toPc : {true, false}) {
      // A seed whose line defeats both servers (the calculator's Kermit runs
      // out of tries) says nothing about either; one that defeats only ours
      // fails the row.
      double ours = 0, handicapped = 0;
      int counted = 0, bothFailed = 0;
      bool oursFailed = false;
      for (int seed = 1; seed <= seeds; ++seed) {
        const Case c{"", TextFile(size), toPc, Noise(rate, static_cast<uint64_t>(seed))};
        const double o = Measure(Server::Ours, c, work);
        const double h = Measure(Server::Handicapped, c, work);
        if (perSeed)
          std::printf("  seed %d: ours %.1f, handicapped %.1f\n", seed, o, h);
        if (o < 0 && h < 0) {
          ++bothFailed;
          continue;
        }
        oursFailed = oursFailed || o < 0;
        if (o < 0 || h < 0)
          continue;
        ours += o;
        handicapped += h;
        ++counted;
      }
      if (counted > 0) {
        ours /= counted;
        handicapped /= counted;
      }
      char name[64];
      std::snprintf(name, sizeof name, "text, %s, %.0f in 1000",
                    toPc ? "calculator to PC" : "PC to calculator", rate * 1000);
      const bool met = !oursFailed && counted > 0 && ours >= handicapped;
      allMet = allMet && met;
      std::printf("%-34s %10.1f %10.1f %8.3f %s", name, ours, handicapped,
                  handicapped > 0 ? ours / handicapped : 0.0,
                  oursFailed     ? "OURS FAILED"
                  : counted == 0 ? "NO SEED COMPLETED"
                  : met          ? "ok"
                                 : "BELOW the handicapped reference");
      if (bothFailed > 0)
        std::printf(" (%d seed%s failed on both)", bothFailed, bothFailed == 1 ? "" : "s");
      std::printf("\n");
      std::fflush(stdout);
    }
  }
  return allMet;
}

}  // namespace
}  // namespace tessel

int main(int argc, char** argv) {
  using namespace tessel;
  size_t size = 102400, noisySize = 10240;
  int seeds = 3;
  bool noisyOnly = false, perSeed = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--noisy-only")
      noisyOnly = true;
    else if (arg == "--per-seed")
      perSeed = true;
    else if (i + 1 < argc && arg == "--size")
      size = std::stoul(argv[++i]);
    else if (i + 1 < argc && arg == "--noisy-size")
      noisySize = std::stoul(argv[++i]);
    else if (i + 1 < argc && arg == "--seeds")
      seeds = std::stoi(argv[++i]);
  }

  const fs::path work =
      fs::temp_directory_path() / ("tessel-bench-kermit-" + std::to_string(getpid()));
  std::vector<Case> cases = {
      {"text, calculator to PC", TextFile(size), true, {}},
      {"text, PC to calculator", TextFile(size), false, {}},
      {"binary, calculator to PC", BinaryFile(size), true, {}},
      {"binary, PC to calculator", BinaryFile(size), false, {}},
  };
  if (noisyOnly)
    cases.clear();
  std::printf("Kermit at %d baud (%.0f bytes/s line rate), files of %zu bytes\n", kBaud, kLineRate,
              size);
  std::printf("%-26s %10s %10s %10s %8s %8s %8s\n", "case", "ours", "C-Kermit", "handicap",
              "ours/CK", "ours/hc", "of line");
  bool allMet = true;
  for (const auto& c : cases) {
    double ours = Measure(Server::Ours, c, work);
    double ref = Measure(Server::Reference, c, work);
    double handicapped = Measure(Server::Handicapped, c, work);
    bool met = ours > 0 && handicapped > 0 && ours >= 0.95 * handicapped;
    allMet = allMet && met;
    std::printf("%-26s %10.1f %10.1f %10.1f %8.3f %8.3f %8.3f %s\n", c.name.c_str(), ours, ref,
                handicapped, ours / ref, ours / handicapped, ours / kLineRate,
                met ? "ok" : "BELOW 0.95 of handicapped");
    std::fflush(stdout);
  }
  if (!cases.empty())
    std::printf("%s\n", allMet ? "every case reaches 0.95 of the handicapped reference"
                               : "some case falls short of 0.95 of the handicapped reference");
  if (seeds > 0 && !NoisyRows(noisySize, seeds, perSeed, work))
    allMet = false;
  if (allMet && !perSeed)
    fs::remove_all(work);
  return allMet ? 0 : 1;
}
