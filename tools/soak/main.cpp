// tessel-soak: transfers between the kit's core and the virtual calculator
// through a noisy, stalling and unplugged cable, and a table of how each
// ended. Exit status 1 when any transfer was corrupted, misreported or hung,
// or failed on a line good enough to lose nothing (clean, 1/1000, 3/1000).
// The long form reports, and does not fail on, the damaged Kermit packets the
// one-character block check lets through: no receive can catch them all.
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

// The trials judge a hang themselves; the watchdog only ends a soak whose
// trial could not (a side that does not return at all).
constexpr uint32_t kWatchdogGraceMs = 60000;
constexpr size_t kShortSize = 1000;
constexpr size_t kLongSize = 3000;
constexpr size_t kRomSize = 20000;
// Enough Kermit data packets in the rows that must lose nothing for the
// one-character check's limit to show as what it is: about 450 a transfer.
constexpr size_t kLongKermitSize = 32 * 1024;

struct Plan {
  Protocol protocol;
  Profile profile;
  int trials;
  bool hardened = true;
};

const Profile kClean{"clean", 0, false, false, true};
const Profile kNoise1{"noise 1/1000", 0.001, false, false, true};
const Profile kNoise3{"noise 3/1000", 0.003, false, false, true};
const Profile kNoise10{"noise 1/100", 0.01};
const Profile kStall{"stall 2.5 s", 0, true};
const Profile kUnplug{"unplug 1.5 s", 0, false, true};
const Profile kHoldUp{"held up 25 s", 0, false, false, false, true};
const Profile kUnplugAtEnd{"unplug at Z", 0, false, false, false, false, true};

std::vector<Plan> ShortPlan() {
  return {
      {Protocol::KermitUp, kNoise3, 3},
      {Protocol::KermitUp, kStall, 1},
      {Protocol::KermitUp, kUnplug, 1},
      {Protocol::KermitDown, kNoise3, 1},
      {Protocol::KermitDown, kUnplug, 1},
      {Protocol::XmodemRx, kNoise3, 2},
      {Protocol::XmodemRx, kStall, 1},
      {Protocol::BlockSend, kNoise3, 2},
      {Protocol::Rom, kClean, 1},
      {Protocol::Screen, kClean, 1},
      {Protocol::Screen, kStall, 1},
      {Protocol::KermitUp, kHoldUp, 1},
      {Protocol::KermitUp, kUnplugAtEnd, 1},
  };
}

std::vector<Plan> LongPlan(int trials) {
  std::vector<Plan> plan;
  for (Protocol p : {Protocol::KermitUp, Protocol::KermitDown, Protocol::XmodemRx,
                     Protocol::XmodemRx1K, Protocol::BlockSend, Protocol::Rom, Protocol::Screen})
    for (const Profile& f :
         {kClean, kNoise1, kNoise3, kNoise10, kStall, kUnplug, kHoldUp, kUnplugAtEnd})
      plan.push_back({p, f, trials});
  for (const Profile& f : {kNoise1, kNoise3, kNoise10})
    plan.push_back({Protocol::KermitUp, f, trials, false});
  return plan;
}

size_t TransferSize(const Plan& p, bool longForm) {
  if (p.protocol == Protocol::Rom)
    return kRomSize;
  if (!longForm)
    return kShortSize;
  // Only the calculator's Kermit packets meet the noise with no check beyond
  // their own one character (the kit's replies are short, and XModem's
  // blocks carry a checksum or CRC of their own). At 1/100 a large file
  // mostly runs out of retries first, after many minutes.
  if (p.protocol == Protocol::KermitUp && p.hardened && p.profile.mustComplete &&
      p.profile.rate > 0)
    return kLongKermitSize;
  return kLongSize;
}

std::atomic<uint32_t> trialLimitMs{0};

void Watchdog() {
  for (;;) {
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const uint32_t waiting = CurrentWaitMs(), limit = trialLimitMs.load();
    if (waiting > limit + kWatchdogGraceMs) {
      std::fprintf(stderr,
                   "\ntessel-soak: a transfer waited %u s for a step forward (its time-outs allow "
                   "%u s) and its trial did not end; giving up\n",
                   waiting / 1000, limit / 1000);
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

  std::cout << "Damaged Kermit packets taken by the kit's receive (no cable, one packet at a "
               "time)\n";
  const ThroughRates through = PrintPacketStreamTable(std::cout, longForm ? 200000 : 20000, seed);
  if (packetsOnly)
    return 0;
  std::cout << std::endl;

  HeadlessUiBridge bridge;
  InstallUiBridge(&bridge);
  char pattern[] = "/tmp/tessel-soak-XXXXXX";
  if (!::mkdtemp(pattern)) {
    std::perror("tessel-soak: cannot make a work folder in /tmp");
    return 2;
  }
  const std::string work = pattern;
  std::thread(Watchdog).detach();

  Tally tally, compare;
  const std::vector<Plan> plan = longForm ? LongPlan(trials) : ShortPlan();
  uint64_t n = seed * 100000;
  for (Cable cable : cables) {
    for (const Plan& p : plan) {
      if (!Applies(p.protocol, p.profile) || (!only.empty() && ProtocolName(p.protocol) != only))
        continue;
      RowRules rules;
      // A 1024-byte block is 1029 bytes on the line: at 1/1000 about two in
      // three copies arrive damaged, at 3/1000 nineteen in twenty, so the
      // calculator's tries of a block run out. It must fail cleanly there.
      rules.mustComplete =
          p.profile.mustComplete && !(p.protocol == Protocol::XmodemRx1K && p.profile.rate > 0);
      rules.waitLimitMs = WaitLimitMs(p.protocol, cable, p.profile);
      if (p.protocol == Protocol::KermitUp && p.profile.rate > 0) {
        const auto figure = through.find(
            {p.profile.rate, p.hardened ? Hardening::PacketEndAndDataField : Hardening::None});
        rules.throughPerPacket = figure == through.end() ? 0 : figure->second;
      }
      // The checks the calculator's packets and blocks carry, Kermit's one
      // character and XModem's one-byte sum, let some damage through.
      rules.checkLimitReported =
          longForm && p.profile.rate > 0 &&
          (p.protocol == Protocol::KermitUp || p.protocol == Protocol::XmodemRx ||
           p.protocol == Protocol::XmodemRx1K);
      trialLimitMs = rules.waitLimitMs;
      for (int i = 0; i < p.trials; ++i) {
        Trial trial{p.protocol, cable, p.profile, ++n, TransferSize(p, longForm)};
        SetHardening(p.hardened ? Hardening::PacketEndAndDataField : Hardening::None);
        const uint32_t start = GetTickCount();
        Outcome outcome = RunTrial(trial, work, bridge);
        SetHardening(Hardening::PacketEndAndDataField);
        const double seconds = (GetTickCount() - start) / 1000.0;
        (p.hardened ? tally : compare)
            .Add(ProtocolName(p.protocol), CableName(cable) + " " + p.profile.name, rules, outcome,
                 seconds);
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

  std::cout << "Transfers (corrupted, misreported and hung must be 0; failed too where marked *)\n"
               "wait s: the longest a transfer waited for its next step forward; beyond limit s,\n"
               "which the time-outs of the kit and the calculator allow, it counts as hung.\n";
  if (longForm)
    std::cout << "corrupted+: the checks the calculator's data carry are weak and fixed (Kermit's\n"
                 "one-character block check, XModem's one-byte sum): the damage they let through\n"
                 "is reported here, not failed.\n";
  tally.Print(std::cout, reasons);
  if (longForm && !compare.Empty()) {
    std::cout << "\nFor comparison, the Kermit receive without its hardening\n";
    compare.Print(std::cout, reasons);
  }
  InstallUiBridge(nullptr);
  std::cout.flush();
  std::_Exit(tally.Bad() ? 1 : 0);  // the watchdog thread is left to the exit
}
