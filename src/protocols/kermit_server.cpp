#include "protocols/kermit_server.h"

#include <filesystem>

#include "protocols/kermit_names.h"
#include "protocols/kermit_texts.h"
#include "protocols/transfer_limits.h"
#include "support/files.h"
#include "support/ticks.h"

namespace tessel {
namespace {

// A calculator that has stopped answering is given up after this many
// receive time-outs in a row.
constexpr int kMaxTimeouts = 20;

std::string BoundText(uint64_t bytes) {
  constexpr uint64_t kMiB = 1024 * 1024;
  if (bytes >= kMiB && bytes % kMiB == 0)
    return std::to_string(bytes / kMiB) + " MiB";
  return std::to_string(bytes) + " bytes";
}

}  // namespace

TKermit::TKermit(StatusDialog& statusDialog, TPortRec& port, UiBridge& bridge)
    : TransferThread(bridge),
      statusDialog_(statusDialog),
      packets_(port, [this] { return Terminated(); }),
      idleTimer_(
          std::chrono::milliseconds(IdleNoticeMs), [this] { IdleTimerFired(); }, bridge) {
  StatusCallback = [this](const std::string& text, int kind, int position, int max, int extra) {
    ForwardStatus(text, kind, position, max, extra);
  };
  Start();
}

TKermit::~TKermit() {
  Terminate();
  WaitFor();
}

void TKermit::Stop() {
  Terminate();
  LinkAbort.store(true);
  if (Bridge().IsUiThread())
    Bridge().ProcessMessages();
}

std::string TKermit::Folder() const {
  std::lock_guard lock(folderMutex_);
  return folder_;
}

void TKermit::SetFolder(const std::string& folder) {
  std::lock_guard lock(folderMutex_);
  folder_ = folder;
}

void TKermit::Execute() {
  for (;;) {
    try {
      if (!Pass())
        break;
    } catch (const std::exception& e) {
      ErrorPath(e.what());  // an exception here ends the server
    }
  }
  if (!Port().IsUsb)
    SendPacket('E', seq_, kermit::kUserCancel);
}

bool TKermit::Pass() {
  if (mode_ == Mode::Idle)
    SetBusy(false);
  ByteString data;
  int type = packets_.ReceivePacket(data, seq_);
  if (Terminated())
    return false;
  Delay(10);
  if (mode_ != Mode::Idle)
    SetBusy(true);
  if (type != kNoPacket)
    timeouts_ = 0;
  // A start byte inside an exchange is a damaged packet byte, never the
  // calculator's wish: it must not take over a transfer or end the server.
  const bool transferUnderway = mode_ != Mode::Idle || exchangeOpen_;

  switch (type) {
    case kNoPacket:
      OnNoPacket();
      break;
    case kFileRequestStart:
      if (!transferUnderway) {
        SetBusy(true);
        SendFileByBlocks();
        SetBusy(false);
      }
      break;
    case kScreenDumpStart:
      if (!transferUnderway) {
        Synchronize([this] {
          if (RequestCapture)
            RequestCapture();
        });
        Terminate();
      }
      break;
    case 'S':
    case 'I':
      mode_ = Mode::Idle;
      exchangeOpen_ = true;
      failedZSeq_ = -1;
      savedZSeq_ = -1;
      Reply('Y', KermitSendInit);
      break;
    case 'F':
      OnFileHeader(data);
      break;
    case 'D':
      OnData(data);
      break;
    case 'Z':
      OnEndOfFile(data);
      break;
    case 'B':
      mode_ = Mode::Idle;
      exchangeOpen_ = false;
      Reply('Y');
      break;
    case 'R':
      StartSend(data);
      break;
    case 'Y':
      if (mode_ == Mode::Sending) {
        OnSendAck();
      } else {
        errorCount_ = 0;
      }
      break;
    case 'N':
      if (mode_ == Mode::Sending)
        OnSendNak();
      break;
    case 'E':
    case 'M':
      Reply('Y');
      if (type == 'E' && mode_ != Mode::Idle)
        OnRemoteError(data);
      mode_ = Mode::Idle;
      exchangeOpen_ = false;
      break;
    default:  // "A", "G", "C", ...: no answer
      break;
  }
  return !Terminated();
}

void TKermit::ErrorPath(const std::string& message) {
  mode_ = Mode::Idle;
  // Drain first: on a serial port the drain purges the output queue too and
  // would swallow the N.
  ClearInput(Port());
  SendPacket('N', seq_, {});
  if (statusDialog_.Visible()) {
    ReportStatus(message, kMessage);
    CloseStatus();
  }
}

void TKermit::SetBusy(bool busy) {
  if (busy == busy_.load())
    return;
  busy_.store(busy);
  Synchronize([this] { BusyChanged(); });
}

void TKermit::BusyChanged() {
  const bool busy = busy_.load();
  idleTimer_.SetEnabled(!busy);
  if (busy && OnActivity)
    OnActivity(*this);
}

void TKermit::IdleTimerFired() {
  idleTimer_.SetEnabled(busy_.load());
  if (OnActivity)
    OnActivity(*this);
}

void TKermit::ForwardStatus(const std::string& text, int kind, int position, int max, int extra) {
  statusDialog_.UpdateProgress(text, kind, position, max, extra);
}

void TKermit::ShowStatus() {
  Synchronize([this] { statusDialog_.Start(StatusText, true); });
}

void TKermit::CloseStatus() {
  Synchronize([this] {
    if (statusDialog_.Visible())
      statusDialog_.Cancel();
  });
}

void TKermit::Progress(int64_t done, int64_t total) {
  ReportProgress(done, total, startTick_, StatusRelay());
}

void TKermit::OnNoPacket() {
  if (mode_ == Mode::Idle) {
    exchangeOpen_ = false;  // a second of silence: the exchange is over
    return;
  }
  if (++timeouts_ >= kMaxTimeouts) {
    // From here on the calculator is told that no file is open, should it
    // go on after all.
    const bool receiving = mode_ == Mode::Receiving;
    mode_ = Mode::Idle;
    exchangeOpen_ = false;
    timeouts_ = 0;
    fileBuffer_.clear();
    ReportStatus(std::string(kermit::kTransferTimedOut) + "\r\n" + fileName_ +
                     (receiving ? kermit::kTimedOutNotSaved : kermit::kTimedOutNotSent),
                 kMessage);
    ReportStatus({}, kEnded);
    return;
  }
  if (packets_.LastPacket().size() > 4)
    ResendLastPacket();
}

void TKermit::OnFileHeader(const ByteString& data) {
  exchangeOpen_ = true;
  const std::string name = KermitFileName(DecodeData(data));
  if (name.empty() || IsHiddenFileName(name)) {
    mode_ = Mode::Idle;
    Reply('E', kermit::kInvalidFileName);
    return;
  }
  SetBusy(true);
  Reply('Y');
  fileName_ = name;
  filePath_ = (std::filesystem::path(Folder()) / name).string();
  mode_ = Mode::Receiving;
  lastSeq_ = seq_;
  failedZSeq_ = -1;
  savedZSeq_ = -1;
  timeouts_ = 0;
  fileBuffer_.clear();
  startTick_ = GetTickCount();
  StatusText = kermit::kReceiving + name;
  ShowStatus();
  Progress(0, 96);
}

void TKermit::OnData(const ByteString& data) {
  errorCount_ = 0;
  if (mode_ == Mode::Sending)
    return;  // no place in a send: noise
  if (mode_ != Mode::Receiving) {
    // The file was given up (time-out, cancel, a restart): a "Y" would tell
    // the calculator its data are kept.
    Reply('E', kermit::kTransferNotInProgress);
    return;
  }
  if (seq_ == (lastSeq_ + 1) % 64) {
    ByteString decoded = DecodeData(data);
    if (fileBuffer_.size() + decoded.size() > maxFileBytes_.load()) {
      RefuseTooLarge();
      return;
    }
    lastSeq_ = seq_;
    Reply('Y');
    fileBuffer_ += decoded;
    const auto n = static_cast<int64_t>(fileBuffer_.size());
    Progress(n, n + 96);
    if (Cancelled()) {
      Reply('E', kermit::kCanceledByPc);
      mode_ = Mode::Idle;
      fileBuffer_.clear();
    }
  } else if (seq_ == lastSeq_ % 64) {
    Reply('Y');  // a repeat: its data are already in
  } else {
    Reply('N');
  }
}

void TKermit::OnEndOfFile(const ByteString& data) {
  if (mode_ == Mode::Sending)
    return;  // no place in a send: noise
  if (mode_ == Mode::Receiving) {
    mode_ = Mode::Idle;
    ByteString received;
    received.swap(fileBuffer_);
    // A Z carrying "D": the sender discarded the file, so nothing is written.
    if (data == "D") {
      ReportStatus({}, kEnded);
      Reply('Y');
      return;
    }
    try {
      SaveStringToFile(received, filePath_);
    } catch (const std::exception& e) {
      // The calculator must learn that its file was lost, also when it sends
      // this Z again.
      failedZSeq_ = seq_;
      Reply('E', kermit::kCannotSaveFile);
      ReportStatus(std::string(e.what()) + "\r\n" + kermit::kSaveFailedHint, kMessage);
      return;
    }
    savedZSeq_ = seq_;
  } else if (seq_ == failedZSeq_) {
    Reply('E', kermit::kCannotSaveFile);
    return;
  } else if (seq_ != savedZSeq_) {
    // A "Y" to a "Z" means the file is saved; only the repeat of the "Z" of
    // a saved file (its first "Y" lost) gets one again.
    Reply('E', kermit::kTransferNotInProgress);
    return;
  }
  ReportStatus({}, kEnded);
  Reply('Y');
}

std::string TKermit::SizeBound() const {
  return BoundText(maxFileBytes_.load());
}

void TKermit::RefuseTooLarge() {
  Reply('E', kermit::kFileTooLarge);
  mode_ = Mode::Idle;
  fileBuffer_.clear();
  fileBuffer_.shrink_to_fit();
  ReportStatus(fileName_ + kermit::kReceivedTooLarge + SizeBound() + kermit::kTooLargeHint,
               kMessage);
  ReportStatus({}, kEnded);
}

void TKermit::OnRemoteError(const ByteString& data) {
  fileBuffer_.clear();
  if (!statusDialog_.Visible())
    return;
  ReportStatus(kermit::kCalculatorEnded + DecodeData(data), kMessage);
  ReportStatus({}, kEnded);
}

}  // namespace tessel
