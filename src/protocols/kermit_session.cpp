#include "protocols/kermit_session.h"

#include "link/link_helpers.h"
#include "protocols/kermit_names.h"
#include "protocols/kermit_packet.h"
#include "protocols/kermit_texts.h"
#include "protocols/kermit_timing.h"

namespace tessel {
namespace {

using Kind = KermitAction::Kind;

// LEN must stay a printable character: 3 + 91 + 32 = 126.
constexpr size_t kMaxNameInPacket = 91;
}  // namespace

void KermitSession::Reply(char type, std::string_view data) {
  out_.push_back({.kind = Kind::Send, .type = type, .seq = seq_, .data = ByteString(data)});
  sentAny_ = true;
}

void KermitSession::Nak(int seq) {
  out_.push_back({.kind = Kind::Send, .type = 'N', .seq = seq});
  sentAny_ = true;
}

void KermitSession::Say(Kind kind, std::string text) {
  out_.push_back({.kind = kind, .text = std::move(text)});
}

void KermitSession::Progress(int64_t done, int64_t total) {
  out_.push_back({.kind = Kind::Progress, .done = done, .total = total});
}

KermitActions KermitSession::Received(int type, int seq, const ByteString& data) {
  out_.clear();
  seq_ = seq;
  if (type != kNoPacket && type != kDamagedPacket)
    timeouts_ = 0;
  // A start byte inside an exchange is a damaged packet byte, never the
  // calculator's wish: it must not take over a transfer or end the server.
  const bool transferUnderway = mode_ != Mode::Idle || exchangeOpen_;

  switch (type) {
    case kNoPacket:
    case kDamagedPacket:
      OnNoPacket(type == kDamagedPacket);
      break;
    case kFileRequestStart:
      if (!transferUnderway)
        Say(Kind::BlockSend);
      break;
    case kScreenDumpStart:
      if (!transferUnderway)
        Say(Kind::Capture);
      break;
    case 'S':
    case 'I':
      mode_ = Mode::Idle;
      exchangeOpen_ = true;
      // After an "I" exchange the calculator's next packet (its "R" or "S")
      // starts again at 0.
      lastSeq_ = type == 'I' ? KermitMaxSeq : seq_;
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
      if (mode_ == Mode::Sending)
        OnSendAck();
      else
        errorCount_ = 0;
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
  return std::move(out_);
}

// Nothing usable came. A damaged packet during a receive is answered as a
// Kermit receiver does, with N for the packet expected: the calculator sends
// it again at once instead of waiting out its own time-out (an N for the
// packet after the one it is sending acknowledges that one). Otherwise the
// last packet goes out again. Either counts towards giving up, so a line that
// only brings damage is given up too.
void KermitSession::OnNoPacket(bool damaged) {
  if (mode_ == Mode::Idle) {
    // Inside an exchange the calculator waits for the answer to its next
    // "F" or "B"; it would otherwise wait out its own, much longer time-out.
    if (damaged && exchangeOpen_)
      Nak((lastSeq_ + 1) % 64);
    else
      exchangeOpen_ = false;  // a second of silence: the exchange is over
    return;
  }
  if (++timeouts_ >= kermit::kGiveUpTimeouts) {
    // From here on the calculator is told that no file is open, should it
    // go on after all.
    const bool receiving = mode_ == Mode::Receiving;
    mode_ = Mode::Idle;
    exchangeOpen_ = false;
    timeouts_ = 0;
    fileBuffer_.clear();
    Say(Kind::Message,
        Tr(receiving ? kermit::kTimedOutNotSaved : kermit::kTimedOutNotSent, {fileName_}));
    Say(Kind::Ended);
    return;
  }
  if (damaged && mode_ == Mode::Receiving) {
    Nak((lastSeq_ + 1) % 64);
  } else if (sentAny_) {
    Say(Kind::Resend);
  }
}

void KermitSession::OnFileHeader(const ByteString& data) {
  exchangeOpen_ = true;
  const std::string name = KermitFileName(DecodeData(data));
  if (name.empty() || IsHiddenFileName(name)) {
    mode_ = Mode::Idle;
    Reply('E', kermit::kInvalidFileName);
    return;
  }
  Say(Kind::Busy);
  Reply('Y');
  Say(Kind::TakeFolder);
  fileName_ = name;
  mode_ = Mode::Receiving;
  lastSeq_ = seq_;
  failedZSeq_ = -1;
  savedZSeq_ = -1;
  timeouts_ = 0;
  fileBuffer_.clear();
  Say(Kind::OpenStatus, Tr(kermit::kReceiving, {name}));
  Progress(0, kUnknownTotal);
}

void KermitSession::OnData(const ByteString& data) {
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
    if (fileBuffer_.size() + decoded.size() > maxFileBytes_) {
      RefuseTooLarge();
      return;
    }
    lastSeq_ = seq_;
    Reply('Y');
    fileBuffer_ += decoded;
    const auto n = static_cast<int64_t>(fileBuffer_.size());
    Progress(n, kUnknownTotal);
    Say(Kind::Checkpoint);
  } else if (seq_ == lastSeq_ % 64) {
    Reply('Y');  // a repeat: its data are already in
  } else {
    Reply('N');
  }
}

void KermitSession::OnEndOfFile(const ByteString& data) {
  if (mode_ == Mode::Sending)
    return;  // no place in a send: noise
  if (mode_ == Mode::Receiving) {
    mode_ = Mode::Idle;
    ByteString received;
    received.swap(fileBuffer_);
    // A Z carrying "D": the sender discarded the file, so nothing is written.
    if (data == "D") {
      lastSeq_ = seq_;
      Say(Kind::Ended);
      Reply('Y');
      return;
    }
    pendingZSeq_ = seq_;
    out_.push_back({.kind = Kind::Save, .data = std::move(received), .text = fileName_});
    return;
  }
  if (seq_ == failedZSeq_) {
    // The calculator must learn that its file was lost, also when it sends
    // this Z again.
    Reply('E', kermit::kCannotSaveFile);
  } else if (seq_ == savedZSeq_) {
    // Our "Y" got lost: a "Y" to a "Z" means the file is saved, and it is.
    Say(Kind::Ended);
    Reply('Y');
  } else {
    Reply('E', kermit::kTransferNotInProgress);
  }
}

KermitActions KermitSession::Saved(bool ok, const std::string& error) {
  out_.clear();
  seq_ = pendingZSeq_;
  if (ok) {
    savedZSeq_ = pendingZSeq_;
    lastSeq_ = pendingZSeq_;
    Say(Kind::Ended);
    Reply('Y');
  } else {
    failedZSeq_ = pendingZSeq_;
    Reply('E', kermit::kCannotSaveFile);
    Say(Kind::Message, Tr(kermit::kSaveFailed, {error}));
  }
  return std::move(out_);
}

void KermitSession::OnRemoteError(const ByteString& data) {
  fileBuffer_.clear();
  Say(Kind::Message, Tr(kermit::kCalculatorEnded, {DecodeData(data)}));
  Say(Kind::Ended);
}

void KermitSession::RefuseTooLarge() {
  Reply('E', kermit::kFileTooLarge);
  mode_ = Mode::Idle;
  fileBuffer_.clear();
  fileBuffer_.shrink_to_fit();
  Say(Kind::Message, Tr(kermit::kReceivedTooLarge, {fileName_, SizeBoundText(maxFileBytes_)}));
  Say(Kind::Ended);
}

KermitActions KermitSession::Cancelled() {
  out_.clear();
  if (mode_ == Mode::Receiving) {
    Reply('E', kermit::kCanceledByPc);
  } else if (mode_ == Mode::Sending) {
    out_.push_back(
        {.kind = Kind::Send, .type = 'E', .seq = sendSeq_, .data = kermit::kCanceledByPc});
  }
  mode_ = Mode::Idle;
  fileBuffer_.clear();
  return std::move(out_);
}

KermitActions KermitSession::Abort() {
  out_.clear();
  mode_ = Mode::Idle;
  Reply('N');
  return std::move(out_);
}

KermitAction KermitSession::Goodbye() const {
  return {.kind = Kind::Send, .type = 'E', .seq = seq_, .data = kermit::kUserCancel};
}

// A send, from an "R" packet.
void KermitSession::StartSend(const ByteString& data) {
  Say(Kind::Busy);
  exchangeOpen_ = true;
  failedZSeq_ = -1;
  savedZSeq_ = -1;
  const std::string name = KermitFileName(DecodeData(data));
  if (name.empty()) {
    Reply('E', kermit::kInvalidFileName);
    return;
  }
  const ByteString nameField = EncodeField(name);
  if (nameField.size() > kMaxNameInPacket) {
    Reply('E', kermit::kFileNameTooLong);
    return;
  }
  // A hidden file is not there as far as the calculator can know.
  if (IsHiddenFileName(name)) {
    Reply('E', kermit::kFileDoesNotExist);
    return;
  }
  fileName_ = name;
  nameField_ = nameField;
  Say(Kind::TakeFolder);
  out_.push_back({.kind = Kind::Load, .text = name, .total = static_cast<int64_t>(maxFileBytes_)});
}

KermitActions KermitSession::Loaded(LoadResult result, ByteString content) {
  out_.clear();
  switch (result) {
    case LoadResult::Missing:
      Reply('E', kermit::kFileDoesNotExist);
      break;
    case LoadResult::TooLarge:
      Reply('E', kermit::kFileTooLarge);
      break;
    case LoadResult::Loaded:
      fileBuffer_ = std::move(content);
      pos_ = 1;
      Say(Kind::OpenStatus, Tr(kermit::kSending, {fileName_}));
      Progress(0, static_cast<int64_t>(fileBuffer_.size()));
      sendSeq_ = 0;
      nextType_ = 'S';
      packetData_ = KermitSendInit;
      SendCurrent();
      mode_ = Mode::Sending;
      sendState_ = 0;
      errorCount_ = 0;
      timeouts_ = 0;
      break;
  }
  return std::move(out_);
}

void KermitSession::OnSendAck() {
  // Only the acknowledgement of the packet just sent moves on; a late one for
  // an earlier packet would make the next packet go out under a number the
  // calculator has already seen.
  if (seq_ != sendSeq_ % 64)
    return;
  errorCount_ = 0;
  SendNext();
}

void KermitSession::OnSendNak() {
  if (seq_ == (sendSeq_ + 1) % 64) {  // a NAK for the next packet acknowledges this one
    errorCount_ = 0;
    SendNext();
    return;
  }
  if (++errorCount_ > kermit::kMaxNaks) {
    Say(Kind::Fail, kermit::kTooManyErrors);
    return;
  }
  SendCurrent();
}

void KermitSession::SendCurrent() {
  out_.push_back({.kind = Kind::Send, .type = nextType_, .seq = sendSeq_, .data = packetData_});
  sentAny_ = true;
}

void KermitSession::SendNext() {
  ++sendSeq_;
  const auto fileSize = static_cast<int64_t>(fileBuffer_.size());
  switch (sendState_) {
    case 0:
      nextType_ = 'F';
      packetData_ = nameField_;
      sendState_ = 1;
      out_.push_back({.kind = Kind::Pause, .ms = kermit::kPauseBeforeFileHeaderMs});
      break;
    case 1:
      packetData_ = EncodeData(fileBuffer_, pos_);
      if (packetData_.empty()) {
        nextType_ = 'Z';
        sendState_ = 2;
      } else {
        nextType_ = 'D';
      }
      Progress(static_cast<int64_t>(pos_) - 1, fileSize);
      Say(Kind::Checkpoint);
      break;
    case 2:
      nextType_ = 'B';
      packetData_.clear();
      sendState_ = 3;
      out_.push_back({.kind = Kind::Sent, .text = fileName_, .total = fileSize});
      Say(Kind::Ended);
      break;
    default:
      EndTransfer();
      return;
  }
  SendCurrent();
}

void KermitSession::EndTransfer() {
  mode_ = Mode::Idle;
  exchangeOpen_ = false;
  fileBuffer_.clear();
  Say(Kind::Ended);
}

}  // namespace tessel
