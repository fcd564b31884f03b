#include "trials.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>

#include "controller/connection_watch.h"
#include "controller/transfer_controller.h"
#include "kit_side.h"
#include "protocols/kermit_server.h"
#include "protocols/kermit_timing.h"
#include "protocols/rom_sender.h"
#include "protocols/screen_capture.h"
#include "protocols/xmodem_receiver.h"
#include "protocols/xmodem_timing.h"
#include "sim/kermit_packet.h"
#include "sim/line.h"
#include "sim/virtual_calculator.h"
#include "support/files.h"
#include "support/ticks.h"

namespace tessel::soak {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

constexpr int kStallMs = 2500;   // longer than a Kermit receive and a dump's pause allow
constexpr int kUnplugMs = 1500;  // the cable is out this long
constexpr int kReopenMs = 2 * kUnplugMs + 500;  // Serve's attempts to open the link again
constexpr int kStopLimitMs = 3000;              // a stopped server or capture ends within this
constexpr int kDumpWaitMs = 3000;  // a dump that paused is dropped after 2 s: wait that long
constexpr int kSlackMs = 5000;     // opening the link, starting and stopping the kit's side
constexpr uint8_t kFill = 0x1A;

// The kit's own time-outs, as its protocols have them.
constexpr int kKitKermitGiveUpMs =  // Kermit: receive deadlines in a row
    kermit::kGiveUpTimeouts * static_cast<int>(kermit::kReceiveDeadlineMs);
// XModem receive: its bad headers or empty reads, each a read.
constexpr int kKitXmodemBlockMs = (xmodem::kMaxBadHeaders + 1) * xmodem::kReadTimeoutMs;
// Block send: a read and a pause a try, and its rounds of EOT and a read.
constexpr int kKitBlockTryMs = xmodem::kReadTimeoutMs + xmodem::kTimeoutPauseMs;
constexpr int kKitBlockTries = xmodem::kMaxTries + 1;
constexpr int kKitBlockEndMs = xmodem::kEotRounds * xmodem::kReadTimeoutMs;
constexpr int kKitRomStallMs = static_cast<int>(kRomStallLimitMs);
constexpr int kKitDumpGapMs = static_cast<int>(kScreenDumpGapMs);
// The virtual calculator's wait before a USB write that no kit takes is lost.
constexpr int kSimLostUsbWriteMs = 3000;
// A calculator held up this long has been given up by the kit's Kermit.
constexpr int kHoldUpMs = kKitKermitGiveUpMs + 5000;

sim::Timing SoakTiming() {
  sim::Timing timing;
  timing.startWaitMs = 10000;
  timing.packetTimeoutMs = 1500;
  timing.maxRetries = 10;
  // Above the kit's wait for a block that stopped short (six reads of 1 s),
  // as a calculator's is: a shorter one would spend two of its tries on
  // each dropped byte, its own time-out and the kit's NAK.
  timing.xmodemReplyMs = 8000;
  timing.startByteEveryMs = 1000;
  timing.romQuietMs = 3000;
  return timing;
}

// The running trial's steps forward; read by the watchdog's thread.
std::atomic<uint32_t> lastStepTick{0};
std::atomic<bool> stepping{false};

class Steps {
 public:
  Steps() {
    lastStepTick.store(GetTickCount());
    stepping.store(true);
  }
  ~Steps() { stepping.store(false); }
  void Step() {
    longestMs_ = Longest();
    lastStepTick.store(GetTickCount());
  }
  uint32_t Waiting() const { return GetTickCount() - lastStepTick.load(); }
  uint32_t Longest() const { return std::max(longestMs_, Waiting()); }

 private:
  uint32_t longestMs_ = 0;
};

ByteString Content(size_t size, uint64_t seed) {
  std::mt19937_64 random(seed);
  ByteString bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

Outcome Done() {
  return {Verdict::Completed, {}};
}
Outcome Failed(const std::string& reason) {
  if (reason.empty())
    return {Verdict::Misreported, "failed without a reason shown"};
  return {Verdict::FailedCleanly, reason.substr(reason.rfind('\n') + 1)};
}

std::string Sizes(const ByteString& got, const ByteString& want) {
  size_t at = 0;
  while (at < got.size() && at < want.size() && got[at] == want[at]) ++at;
  return std::to_string(got.size()) + " bytes where " + std::to_string(want.size()) +
         " were sent, first difference at " + std::to_string(at);
}

// Data of whole blocks: the content, then fill up to a multiple of 128.
bool SamePadded(const ByteString& got, const ByteString& want) {
  if (got.size() % 128 != 0 || got.size() < want.size() || got.size() - want.size() >= 1024)
    return false;
  if (got.compare(0, want.size(), want) != 0)
    return false;
  for (size_t i = want.size(); i < got.size(); ++i)
    if (static_cast<uint8_t>(got[i]) != kFill)
      return false;
  return true;
}

// The bytes the calculator sends for a file up to its "Z" on a clean line:
// its S, the F and every D.
int64_t BytesBeforeEndOfFile(const std::string& name, const ByteString& file) {
  const sim::kermit::Params pc = sim::kermit::ParseSendInit(KermitSendInit);
  int64_t bytes = static_cast<int64_t>(
      sim::kermit::BuildPacket('S', 0, sim::kermit::kCalculatorSendInit, sim::kermit::Params{})
          .size());
  int seq = 1;
  bytes += static_cast<int64_t>(sim::kermit::BuildPacket('F', seq++, name, pc).size());
  for (size_t pos = 0; pos < file.size();) {
    const ByteString field = sim::kermit::EncodeData(file, pos, pc.maxl - 3, pc.qctl);
    bytes += static_cast<int64_t>(sim::kermit::BuildPacket('D', seq++ % 64, field, pc).size());
  }
  return bytes;
}

std::string KermitUpName(uint64_t seed) {
  return "UP" + std::to_string(seed % 1000) + ".BIN";
}

// Bytes the calculator has sent when the line should stall or be pulled.
int64_t FaultMark(Protocol p, size_t size) {
  switch (p) {
    case Protocol::KermitUp:
    case Protocol::XmodemRx:
    case Protocol::XmodemRx1K:
      return static_cast<int64_t>(size / 2);
    case Protocol::Screen:
      return 545;
    case Protocol::KermitDown:
      return static_cast<int64_t>(size / 85 / 2 * 6 + 6);
    case Protocol::BlockSend:
      return static_cast<int64_t>(size / 128 / 2 + 1);
    case Protocol::Rom:
      return -1;  // the loader sends nothing: the soak pulls the cable itself
  }
  return -1;
}

bool PcSends(Protocol p) {
  return p == Protocol::KermitDown || p == Protocol::BlockSend || p == Protocol::Rom;
}

class TrialRun {
 public:
  TrialRun(const Trial& trial, const fs::path& dir, HeadlessUiBridge& bridge)
      : t_(trial),
        dir_(dir),
        bridge_(bridge),
        limitMs_(WaitLimitMs(trial.protocol, trial.cable, trial.profile)) {
    dialog_.OnStep = [this] { steps_.Step(); };
  }

  ~TrialRun() {
    ClosePort(port_);
    calc_.reset();
    ::unsetenv("TESSEL_USB_ROOT");
  }

  Outcome Run() {
    fs::create_directories(dir_ / "pc");
    fs::create_directories(dir_ / "calc");
    content_ = Content(t_.size, t_.seed);
    MakeCalculator();
    Outcome outcome = Transfer();
    outcome.longestWaitMs = steps_.Longest();
    // Only a file that reached its end can be kept damaged.
    const bool ended =
        outcome.verdict == Verdict::Completed || outcome.verdict == Verdict::Corrupted;
    if (t_.protocol == Protocol::KermitUp && ended)
      outcome.dataPackets = DataPackets(content_);
    return outcome;
  }

 private:
  Outcome Transfer() {
    switch (t_.protocol) {
      case Protocol::KermitUp:
        return KermitUp();
      case Protocol::KermitDown:
        return KermitDown();
      case Protocol::XmodemRx:
      case Protocol::XmodemRx1K:
        return XmodemRx();
      case Protocol::BlockSend:
        return BlockSend();
      case Protocol::Rom:
        return Rom();
      case Protocol::Screen:
        return Screen();
    }
    return Done();
  }

  // The "D" packets the calculator sends for the file, each once.
  static int64_t DataPackets(const ByteString& file) {
    const sim::kermit::Params pc = sim::kermit::ParseSendInit(KermitSendInit);
    int64_t packets = 0;
    for (size_t pos = 0; !sim::kermit::EncodeData(file, pos, pc.maxl - 3).empty();) ++packets;
    return packets;
  }

  // Whether the transfer has waited longer for a step forward than the
  // time-outs allow.
  bool Stuck() const { return steps_.Waiting() > limitMs_; }

  // Serves hand-overs until `done`, or until the transfer is stuck; `done`.
  bool Await(const std::function<bool()>& done) {
    bridge_.RunUntil([&] { return done() || Stuck(); }, std::chrono::hours(24));
    return done();
  }

  std::string StuckFor() const {
    return "nothing moved on for " + std::to_string(steps_.Waiting() / 1000) +
           " s, where the time-outs allow " + std::to_string(limitMs_ / 1000) + " s";
  }

  void MakeCalculator() {
    sim::Faults f;
    f.seed = t_.seed;
    f.corrupt = f.drop = f.dup = t_.profile.rate / 3;
    // What the calculator's own one-character check lets through is not the
    // kit's to catch: on the way to the calculator only its replies are hit.
    if (PcSends(t_.protocol))
      f.fromPc = false;
    const int64_t mark = t_.profile.unplugAtEnd
                             ? BytesBeforeEndOfFile(KermitUpName(t_.seed), content_) + 2
                             : FaultMark(t_.protocol, t_.size);
    if ((t_.profile.stall || t_.profile.holdUp) && mark >= 0) {
      f.stallAfterBytes = mark;
      f.stallMs = t_.profile.holdUp ? kHoldUpMs : kStallMs;
    }
    if ((t_.profile.unplug || t_.profile.unplugAtEnd) && mark >= 0) {
      f.unplugAfterBytes = mark;
      f.replugAfterMs = kUnplugMs;
    }
    sim::LinkOptions link;
    if (t_.cable == Cable::Usb) {
      const std::string root = (dir_ / "usb").string();
      fs::create_directories(root);
      ::setenv("TESSEL_USB_ROOT", root.c_str(), 1);
      link = sim::LinkOptions::Usb(root);
      kitName_ = "RIRAR7+";
    } else {
      link = sim::LinkOptions::SerialPair(0);
    }
    link.faults = f;
    calc_ = std::make_unique<sim::VirtualCalculator>(link, SoakTiming());
    if (t_.cable == Cable::Pty)
      kitName_ = calc_->PortName();
  }

  std::string PcFile(const std::string& name, const ByteString& bytes) {
    std::string path = (dir_ / "pc" / name).string();
    SaveStringToFile(bytes, path);
    return path;
  }
  std::string CalcFile(const std::string& name, const ByteString& bytes) {
    std::string path = (dir_ / "calc" / name).string();
    SaveStringToFile(bytes, path);
    return path;
  }

  // Serves the calculator until it is done, as the window and serve do: the
  // connection watch opens the link, starts a server, and finds the
  // calculator again after an unplug.
  bool Serve(TXModemServer& controller) {
    ConnectionWatch watch(controller);
    watch.SetConnection(kitName_);
    watch.ProbeNow();
    while (!calc_->WaitFor(0)) {
      if (Stuck())
        return false;
      watch.Poll(true);
      bridge_.RunUntil([&] { return calc_->WaitFor(0); }, milliseconds(300));
    }
    return true;
  }

  // Stops the server as the window does; false when it does not end in time.
  bool StopServer(TXModemServer& controller) {
    TKermit* server = controller.Kermit();
    if (!server)
      return true;
    server->Stop();
    bool ended = bridge_.RunUntil([&] { return server->Finished(); }, milliseconds(kStopLimitMs));
    controller.StopKermitServer();
    return ended;
  }

  // Serves one calculator action to its end and stops the server; the
  // verdict when either hangs, else nothing.
  std::optional<Outcome> ServeToTheEnd(sim::Action action, const std::string& what,
                                       const std::function<void(TXModemServer&)>& setUp) {
    calc_->Start({std::move(action)});
    SoakDialog romDialog;
    TXModemServer controller(dialog_, romDialog, port_, bridge_);
    controller.SetFolder((dir_ / "pc").string());
    setUp(controller);
    bool served = Serve(controller);
    bool stopped = StopServer(controller);
    controller.Connect({});
    if (!served)
      return Outcome{Verdict::Hung, "the calculator's " + what + " did not end: " + StuckFor()};
    if (!stopped)
      return Outcome{Verdict::Hung, "the Kermit server did not stop"};
    return std::nullopt;
  }

  // A Kermit file that should now be at `saved`, as the calculator's result says.
  Outcome JudgeKermitFile(const fs::path& saved, const std::string& savedBy) {
    sim::Result r = calc_->result();
    if (fs::exists(saved)) {
      ByteString got = LoadFileToString(saved.string());
      if (got != content_)
        return {Verdict::Corrupted, savedBy + " saved " + Sizes(got, content_)};
    } else if (r.success) {
      return {Verdict::Misreported,
              "the calculator reported the file saved by " + savedBy + "; it is not"};
    }
    return r.success ? Done() : Failed(r.summary);
  }

  Outcome KermitUp() {
    const std::string name = KermitUpName(t_.seed);
    if (auto hung = ServeToTheEnd(sim::Action::SendFiles({CalcFile(name, content_)}), "send",
                                  [](TXModemServer&) {}))
      return *hung;
    return JudgeKermitFile(dir_ / "pc" / name, "the PC");
  }

  Outcome KermitDown() {
    const std::string name = "DOWN.BIN";
    PcFile(name, content_);
    if (auto hung = ServeToTheEnd(sim::Action::GetFile(name, (dir_ / "calc").string()), "request",
                                  [](TXModemServer&) {}))
      return *hung;
    return JudgeKermitFile(dir_ / "calc" / name, "the calculator");
  }

  Outcome BlockSend() {
    const std::string file = PcFile("NOTES.TXT", content_);
    const bool crc = t_.seed % 2 == 0;
    if (auto hung = ServeToTheEnd(sim::Action::RequestFile(crc), "request", [&](TXModemServer& c) {
          c.SetFilePicker([file](const std::string&, const std::string&) { return file; });
        }))
      return *hung;
    sim::Result r = calc_->result();
    if (r.success && !SamePadded(r.data, content_))
      return {Verdict::Corrupted, std::string(crc ? "crc: " : "checksum: ") +
                                      "the calculator kept " + Sizes(r.data, content_)};
    return r.success ? Done() : Failed(r.summary);
  }

  Outcome XmodemRx() {
    const std::string pakett = CalcFile("GAME.PKT", content_);
    calc_->Start({sim::Action::SendPakett(pakett, t_.protocol == Protocol::XmodemRx1K)});
    if (!OpenWithin(port_, kitName_, 5000))
      return {Verdict::Hung, "the link did not open"};
    TYModemRX rx("(Send by wire)", dialog_, port_, bridge_);
    const bool ended = Await([&] { return rx.Finished() && calc_->WaitFor(0); });
    const bool rxDone = rx.Finished();
    const std::string stuck = StuckFor();
    if (!rxDone)
      rx.Terminate();
    rx.WaitFor();
    if (!ended)
      return {Verdict::Hung,
              std::string(rxDone ? "the calculator" : "the receiver") + " did not end: " + stuck};
    sim::Result r = calc_->result();
    if (rx.Success()) {
      if (!SamePadded(rx.Data(), content_))
        return {Verdict::Corrupted, "received " + Sizes(rx.Data(), content_)};
      return Done();
    }
    if (r.success)
      return {Verdict::Misreported,
              "the calculator was told the Pakett arrived; the kit says: " + rx.FailureText()};
    return Failed(rx.FailureText());
  }

  Outcome Rom() {
    const std::string image = PcFile("OS.BIN", content_);
    calc_->Start({sim::Action::RomLoader()});
    if (!OpenWithin(port_, kitName_, 5000))
      return {Verdict::Hung, "the link did not open"};
    TSTX sender(
        image,
        [this](const std::string& text, int kind, int position, int max, int extra) {
          dialog_.UpdateProgress(text, kind, position, max, extra);
        },
        port_, bridge_);
    bool pulled = false, back = false;
    uint32_t pulledAt = 0;
    const bool pull = t_.profile.stall || t_.profile.unplug;
    Await([&] {
      if (pull && !pulled && calc_->line().BytesIn() >= static_cast<int64_t>(t_.size / 2)) {
        if (t_.profile.stall)
          calc_->line().StallInput(kStallMs);
        else
          calc_->Unplug();
        pulled = true;
        pulledAt = GetTickCount();
      }
      if (pulled && !back && GetTickCount() - pulledAt >= kUnplugMs) {
        if (t_.profile.unplug)
          calc_->Replug();
        back = true;
      }
      return sender.Finished() && calc_->WaitFor(0) && (!pulled || back);
    });
    const bool ended = sender.Finished() && calc_->WaitFor(0);
    const std::string stuck = StuckFor();
    sender.WaitFor();
    if (!ended)
      return {Verdict::Hung, "the image stream did not end: " + stuck};
    sim::Result r = calc_->result();
    if (sender.Success() && r.data != content_)
      return {Verdict::Misreported,
              "the kit reported the image sent; the loader got " + Sizes(r.data, content_)};
    return sender.Success() ? Done() : Failed(sender.FailureText());
  }

  Outcome Screen() {
    if (!OpenWithin(port_, kitName_, 5000))
      return {Verdict::Hung, "the link did not open"};
    std::vector<ByteString> dumps;
    TReceiveThread capture([&](const ByteString& dump) { dumps.push_back(dump); }, kitName_, {},
                           port_, bridge_);
    calc_->Start({sim::Action::Screen("pattern")});
    Await([&] { return calc_->WaitFor(0); });
    bridge_.RunUntil([&] { return !dumps.empty(); }, milliseconds(kDumpWaitMs));
    capture.Stop();
    bool stopped = bridge_.RunUntil([&] { return capture.Finished(); }, milliseconds(kStopLimitMs));
    capture.WaitFor();
    if (!calc_->WaitFor(0))
      return {Verdict::Hung, "the calculator's dump did not end"};
    if (!stopped)
      return {Verdict::Hung, "the capture did not stop"};
    sim::Result r = calc_->result();
    for (const ByteString& dump : dumps)
      if (dump != r.sent)
        return {Verdict::Corrupted, "a dump of " + Sizes(dump, r.sent)};
    if (dumps.empty())
      return Failed(capture.FailureText().empty()
                        ? "no dump arrived: the capture dropped a dump that paused over 2 s"
                        : capture.FailureText());
    return Done();
  }

  const Trial& t_;
  fs::path dir_;
  HeadlessUiBridge& bridge_;
  const uint32_t limitMs_;
  Steps steps_;
  std::unique_ptr<sim::VirtualCalculator> calc_;
  TPortRec port_;
  std::string kitName_;
  SoakDialog dialog_;
  ByteString content_;
};

}  // namespace

std::string ProtocolName(Protocol p) {
  switch (p) {
    case Protocol::KermitUp:
      return "kermit calc->pc";
    case Protocol::KermitDown:
      return "kermit pc->calc";
    case Protocol::XmodemRx:
      return "xmodem receive";
    case Protocol::XmodemRx1K:
      return "xmodem receive 1K";
    case Protocol::BlockSend:
      return "block send";
    case Protocol::Rom:
      return "rom stream";
    case Protocol::Screen:
      return "screen capture";
  }
  return "?";
}

std::string CableName(Cable c) {
  return c == Cable::Pty ? "pty" : "usb";
}

uint32_t WaitLimitMs(Protocol p, Cable cable, const Profile& profile) {
  const sim::Timing calc = SoakTiming();
  const bool unplug = profile.unplug || profile.unplugAtEnd;
  const int fault = profile.holdUp  ? kHoldUpMs
                    : profile.stall ? kStallMs
                    : unplug        ? kUnplugMs + kReopenMs
                                    : 0;
  // Once the kit has let go of a pulled USB cable, each of the calculator's
  // tries also waits out its write that nobody takes.
  const int lostWrite = cable == Cable::Usb && unplug ? kSimLostUsbWriteMs : 0;
  int sides = 0;  // the longest the two sides may keep trying between two steps forward
  switch (p) {
    case Protocol::KermitUp:
    case Protocol::KermitDown:
      // Between two data packets, two others at most (S and F, or Z and B),
      // each tried until the calculator's retries or the kit's time-outs end it.
      sides =
          2 * std::max(calc.maxRetries * (calc.packetTimeoutMs + lostWrite), kKitKermitGiveUpMs);
      break;
    case Protocol::XmodemRx:
    case Protocol::XmodemRx1K:
      // The calculator's tries of one block, then the kit's give-up on its header.
      sides = calc.maxRetries * (calc.xmodemReplyMs + lostWrite) + kKitXmodemBlockMs;
      break;
    case Protocol::BlockSend:
      sides = std::max(calc.maxRetries * (calc.xmodemReplyMs + lostWrite),
                       kKitBlockTries * kKitBlockTryMs) +
              kKitBlockEndMs;
      break;
    case Protocol::Rom:
      sides = kKitRomStallMs + calc.romQuietMs;
      break;
    case Protocol::Screen:
      sides = kKitDumpGapMs + kDumpWaitMs + kStopLimitMs;
      break;
  }
  return static_cast<uint32_t>(sides + fault + kSlackMs);
}

uint32_t CurrentWaitMs() {
  return stepping.load() ? GetTickCount() - lastStepTick.load() : 0;
}

bool Applies(Protocol p, const Profile& profile) {
  // The image stream has no acknowledgement: bytes a pulled serial cable loses
  // cannot be seen from the PC, and the socket that plays the USB device takes
  // a whole image into its buffer before the loader reads it (a real device's
  // bulk transfer fails on unplug instead). So an unplug has no honest verdict here.
  if (p == Protocol::Rom && profile.unplug)
    return false;
  if (profile.holdUp)
    return p == Protocol::KermitUp || p == Protocol::KermitDown;
  if (profile.unplugAtEnd)
    return p == Protocol::KermitUp;
  if (p == Protocol::Rom || p == Protocol::Screen)
    return profile.rate == 0;
  return true;
}

Outcome RunTrial(const Trial& trial, const std::string& workDir, HeadlessUiBridge& bridge) {
  const int threads = ThreadCount();
  const fs::path dir = fs::path(workDir) / ("t" + std::to_string(trial.seed));
  Outcome outcome;
  try {
    TrialRun run(trial, dir, bridge);
    outcome = run.Run();
  } catch (const std::exception& e) {
    outcome = {Verdict::Hung, std::string("the soak itself failed: ") + e.what()};
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
  if (!ThreadsBackTo(threads, 2000) && outcome.verdict != Verdict::Hung)
    outcome = {Verdict::Hung, "a thread was left running (" + std::to_string(ThreadCount()) +
                                  " threads, " + std::to_string(threads) + " before)"};
  return outcome;
}

}  // namespace tessel::soak
