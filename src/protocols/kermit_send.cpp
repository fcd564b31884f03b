// The Kermit send of the server: a file the calculator asked for by name goes
// out as S, F, D..., Z, B, one packet at a time.

#include <filesystem>

#include "protocols/kermit_names.h"
#include "protocols/kermit_server.h"
#include "protocols/kermit_texts.h"
#include "support/files.h"
#include "support/ticks.h"

namespace tessel {
namespace {

// LEN must stay a printable character: 3 + 91 + 32 = 126.
constexpr size_t kMaxNameInPacket = 91;
constexpr int kMaxNaks = 5;
constexpr int kPauseBeforeFileHeaderMs = 200;

}  // namespace

void TKermit::StartSend(const ByteString& data) {
  SetBusy(true);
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
  const std::filesystem::path path = std::filesystem::path(Folder()) / name;
  std::error_code ec;
  // A hidden file is not there as far as the calculator can know.
  if (IsHiddenFileName(name) || !std::filesystem::is_regular_file(path, ec)) {
    Reply('E', kermit::kFileDoesNotExist);
    return;
  }
  const uintmax_t size = std::filesystem::file_size(path, ec);
  if (!ec && size > maxFileBytes_.load()) {
    Reply('E', kermit::kFileTooLarge);
    return;
  }
  fileName_ = name;
  nameField_ = nameField;
  filePath_ = path.string();
  fileBuffer_ = LoadFileToString(filePath_);
  startTick_ = GetTickCount();
  pos_ = 1;

  StatusText = kermit::kSending + name;
  ShowStatus();
  Progress(0, static_cast<int64_t>(fileBuffer_.size()));

  sendSeq_ = 0;
  nextType_ = 'S';
  packetData_ = KermitSendInit;
  SendPacket(nextType_, sendSeq_, packetData_);
  mode_ = Mode::Sending;
  sendState_ = 0;
  errorCount_ = 0;
  timeouts_ = 0;
}

void TKermit::OnSendAck() {
  // Only the acknowledgement of the packet just sent moves on; a late one for
  // an earlier packet would make the next packet go out under a number the
  // calculator has already seen.
  if (seq_ != sendSeq_ % 64)
    return;
  errorCount_ = 0;
  SendNext();
}

void TKermit::OnSendNak() {
  if (seq_ == (sendSeq_ + 1) % 64) {  // a NAK for the next packet acknowledges this one
    errorCount_ = 0;
    SendNext();
    return;
  }
  if (++errorCount_ > kMaxNaks)
    throw Error(kermit::kTooManyErrors);
  SendPacket(nextType_, sendSeq_, packetData_);
}

void TKermit::SendNext() {
  ++sendSeq_;
  const auto fileSize = static_cast<int64_t>(fileBuffer_.size());
  switch (sendState_) {
    case 0:
      nextType_ = 'F';
      packetData_ = nameField_;
      sendState_ = 1;
      Delay(kPauseBeforeFileHeaderMs);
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
      if (Cancelled()) {
        SendPacket('E', sendSeq_, kermit::kCanceledByPc);
        mode_ = Mode::Idle;
        fileBuffer_.clear();
        return;
      }
      break;
    case 2:
      nextType_ = 'B';
      packetData_.clear();
      sendState_ = 3;
      ReportStatus({}, kEnded);
      break;
    default:
      mode_ = Mode::Idle;
      exchangeOpen_ = false;
      fileBuffer_.clear();
      ReportStatus({}, kEnded);
      return;
  }
  SendPacket(nextType_, sendSeq_, packetData_);
}

}  // namespace tessel
