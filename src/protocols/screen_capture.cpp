#include "protocols/screen_capture.h"

#include <algorithm>
#include <cctype>

#include "link/link_helpers.h"
#include "protocols/screen_dump_decoder.h"
#include "protocols/xmodem_texts.h"
#include "support/ticks.h"

namespace tessel {

namespace {
// Small reads keep the pause rule and stop requests prompt; they cost no speed.
constexpr size_t kReadChunk = 64;
constexpr int kReadTimeoutMs = 250;
constexpr int kIdlePollMs = 50;

// The USB device and COMn in upper case; a device path keeps its case, since
// upper-cased it would name nothing.
std::string Upper(std::string s) {
  std::string upper = s;
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return upper == "RIRAR7+" || upper.rfind("COM", 0) == 0 ? upper : s;
}
}  // namespace

ByteString TScreenCapture::Receive(const std::string& portName, const ByteString& initialData) {
  if (portName.empty())
    return initialData;
  try {
    if (port_.ReadHandle == 0)
      OpenPort(port_, Upper(portName), 9600);
    SetShortTimeouts(port_);
    ByteString dump = Gather(initialData);
    ClosePort(port_);
    return dump;
  } catch (const std::exception&) {
    ClosePort(port_);
    RaiseError(Tr(text::kUnableToOpenComms, {portName}));
  }
}

ByteString TScreenCapture::Gather(const ByteString& initialData) {
  ByteString dump = initialData.substr(0, ScreenDumpSize);
  uint32_t lastByte = GetTickCount();
  ByteString buf;
  while (dump.size() < ScreenDumpSize) {
    if (StopRequested.load())
      return {};
    buf.assign(std::min(kReadChunk, ScreenDumpSize - dump.size()), '\0');
    const uint32_t readStart = GetTickCount();
    int got = ReadPort(port_, buf, kReadTimeoutMs);
    // A dump that paused this long was broken off; what follows starts a new one.
    if ((got > 0 ? readStart : GetTickCount()) - lastByte > kScreenDumpGapMs)
      dump.clear();
    if (got > 0) {
      dump.append(buf, 0, static_cast<size_t>(got));
      lastByte = GetTickCount();
    }
  }
  return dump;
}

TReceiveThread::TReceiveThread(DumpSink setDump, std::string portName, ByteString initialData,
                               TPortRec& port, UiBridge& bridge)
    : WorkerThread(bridge),
      setDump_(std::move(setDump)),
      portName_(std::move(portName)),
      initialData_(std::move(initialData)),
      capture_(port) {
  Start();
}

TReceiveThread::~TReceiveThread() {
  Stop();
  WaitFor();
}

void TReceiveThread::Stop() {
  Terminate();
  capture_.StopRequested.store(true);
  LinkAbort.store(true);  // ends a USB wait at once rather than at its time-out
}

void TReceiveThread::Execute() {
  try {
    while (!Terminated()) {
      lastDump_ = capture_.Receive(portName_, initialData_);
      if (!lastDump_.empty() && setDump_)
        Synchronize([this] { setDump_(lastDump_); });
      initialData_.clear();
      // Without a connection there is nothing more to read: wait for the stop.
      if (portName_.empty())
        while (!Terminated()) Delay(kIdlePollMs);
    }
  } catch (const std::exception& e) {
    failure_ = e.what();
  }
  capture_.StopRequested.store(true);
}

}  // namespace tessel
