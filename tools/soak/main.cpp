// tessel-soak: transfers between the kit's core and the virtual calculator
// through a noisy, stalling and unplugged cable, and a table of how each
// ended. Exit status 1 when any transfer was corrupted, misreported or hung.
//
//   tessel-soak                 the short form (a few transfers per row)
//   tessel-soak --long          every protocol, profile and cable, 5 each
//   tessel-soak --packets-only  the damaged-packet table alone (with --long: 200,000 each)
//   options: --cable pty|usb  --only "xmodem receive"  --trials N  --seed N  --reasons

#include <unistd.h>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "packet_stream.h"
#include "protocols/kermit_packet.h"
#include "support/ticks.h"
#include "trials.h"

using namespace tessel;
using namespace tessel::soak;

namespace {

constexpr uint32_t kTrialWatchdogMs = 240000;

struct Plan {
  Protocol protocol;
  Profile profile;
  int trials;
  bool hardened = true;
};

const Profile kClean{"clean"};
const Profile kNoise1{"noise 1/1000", 0.001};
const Profile kNoise3{"noise 3/1000", 0.003};
const Profile kNoise10{"noise 1/100", 0.01};
const Profile kStall{"stall 2.5 s", 0, true};
const Profile kUnplug{"unplug 1.5 s", 0, false, true};

std::vector<Plan> ShortPlan() {
  return {
      {Protocol::KermitUp, kNoise3, 3},   {Protocol::KermitUp, kStall, 1},
      {Protocol::KermitUp, kUnplug, 1},   {Protocol::KermitDown, kNoise3, 1},
      {Protocol::KermitDown, kUnplug, 1}, {Protocol::XmodemRx, kNoise3, 2},
      {Protocol::XmodemRx, kStall, 1},    {Protocol::BlockSend, kNoise3, 2},
      {Protocol::Rom, kClean, 1},         {Protocol::Screen, kClean, 1},
      {Protocol::Screen, kStall, 1},
  };
}

std::vector<Plan> LongPlan(int trials) {
  std::vector<Plan> plan;
  for (Protocol p : {Protocol::KermitUp, Protocol::KermitDown, Protocol::XmodemRx,
                     Protocol::BlockSend, Protocol::Rom, Protocol::Screen})
    for (const Profile& f : {kClean, kNoise1, kNoise3, kNoise10, kStall, kUnplug})
      plan.push_back({p, f, trials});
  for (const Profile& f : {kNoise1, kNoise3, kNoise10})
    plan.push_back({Protocol::KermitUp, f, trials, false});
  return plan;
}

std::atomic<uint32_t> trialStart{0};
std::atomic<bool> inTrial{false};

void Watchdog() {
  for (;;) {
    std::this_thread::sleep_for(std::chrono::seconds(1));
    if (inTrial && GetTickCount() - trialStart > kTrialWatchdogMs) {
      std::fprintf(stderr, "\ntessel-soak: a transfer hung for %u s; giving up\n",
                   kTrialWatchdogMs / 1000);
      std::_Exit(3);
    }
  }
}

int Usage() {
  std::cerr << "usage: tessel-soak [--long] [--packets-only] [--cable pty|usb] [--only TRANSFER] "
               "[--trials N] [--seed N] [--reasons]\n"
               "  TRANSFER as the table names it, e.g. \"xmodem receive\"\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  bool longForm = false, reasons = false, packetsOnly = false;
  std::string only;
  int trials = 5;
  uint64_t seed = 1;
  std::vector<Cable> cables = {Cable::Pty, Cable::Usb};
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
    if (a == "--long") {
      longForm = true;
    } else if (a == "--packets-only") {
      packetsOnly = true;
    } else if (a == "--only") {
      only = value();
    } else if (a == "--reasons") {
      reasons = true;
    } else if (a == "--cable") {
      std::string c = value();
      if (c != "pty" && c != "usb")
        return Usage();
      cables = {c == "pty" ? Cable::Pty : Cable::Usb};
    } else if (a == "--trials") {
      trials = std::atoi(value().c_str());
      if (trials < 1)
        return Usage();
    } else if (a == "--seed") {
      seed = std::strtoull(value().c_str(), nullptr, 10);
    } else {
      return Usage();
    }
  }

  if (packetsOnly) {
    std::cout << "Damaged Kermit packets taken by the kit's receive (no cable, one packet at a "
                 "time)\n";
    PrintPacketStreamTable(std::cout, longForm ? 200000 : 20000, seed);
    return 0;
  }

  HeadlessUiBridge bridge;
  InstallUiBridge(&bridge);
  char pattern[] = "/tmp/tessel-soak-XXXXXX";
  if (!::mkdtemp(pattern)) {
    std::perror("tessel-soak: cannot make a work folder in /tmp");
    return 2;
  }
  const std::string work = pattern;
  std::thread(Watchdog).detach();

  std::cout << "Damaged Kermit packets taken by the kit's receive (no cable, one packet at a "
               "time)\n";
  PrintPacketStreamTable(std::cout, longForm ? 200000 : 20000, seed);
  std::cout << std::endl;

  Tally tally, compare;
  const std::vector<Plan> plan = longForm ? LongPlan(trials) : ShortPlan();
  uint64_t n = seed * 100000;
  for (Cable cable : cables) {
    for (const Plan& p : plan) {
      if (!Applies(p.protocol, p.profile) || (!only.empty() && ProtocolName(p.protocol) != only))
        continue;
      for (int i = 0; i < p.trials; ++i) {
        const size_t size = p.protocol == Protocol::Rom ? 20000 : longForm ? 3000 : 1000;
        Trial trial{p.protocol, cable, p.profile, ++n, size};
        SetHardening(p.hardened ? Hardening::PacketEndAndDataField : Hardening::None);
        trialStart = GetTickCount();
        inTrial = true;
        Outcome outcome = RunTrial(trial, work, bridge);
        inTrial = false;
        SetHardening(Hardening::PacketEndAndDataField);
        double seconds = (GetTickCount() - trialStart) / 1000.0;
        std::string name = ProtocolName(p.protocol) + (p.hardened ? "" : " (no hardening)");
        (p.hardened ? tally : compare)
            .Add(name, CableName(cable) + " " + p.profile.name, outcome, seconds);
        std::cerr << (outcome.verdict == Verdict::Completed       ? '.'
                      : outcome.verdict == Verdict::FailedCleanly ? 'f'
                                                                  : '!')
                  << std::flush;
      }
    }
  }
  std::cerr << "\n";
  std::error_code ec;
  std::filesystem::remove_all(work, ec);

  std::cout << "Transfers (corrupted, misreported and hung must be 0)\n";
  tally.Print(std::cout, reasons);
  if (longForm) {
    std::cout << "\nFor comparison, the Kermit receive without its hardening\n";
    compare.Print(std::cout, reasons);
  }
  InstallUiBridge(nullptr);
  std::cout.flush();
  std::_Exit(tally.Bad() ? 1 : 0);  // the watchdog thread is left to the exit
}
