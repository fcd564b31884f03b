#include "protocols/block_send.h"

#include <variant>

#include "link/link_helpers.h"
#include "protocols/kermit_server.h"
#include "protocols/xmodem_block.h"
#include "protocols/xmodem_texts.h"
#include "protocols/xmodem_timing.h"
#include "support/files.h"
#include "support/ticks.h"

namespace tessel {

namespace {

using xmodem::kEotRounds;
using xmodem::kMaxTries;
using xmodem::kReadTimeoutMs;
using xmodem::kStartReads;
using xmodem::kStrayRoundsPerTry;
using xmodem::kTimeoutPauseMs;

// One byte from the link, or -1 when none came.
int ReadByte(TPortRec& port) {
  ByteString buf(1, '\0');
  if (ReadPort(port, buf, kReadTimeoutMs) <= 0)
    return -1;
  return static_cast<unsigned char>(buf[0]);
}

bool IsByte(int got, char byte) {
  return got == static_cast<unsigned char>(byte);
}

// A failure whose message already says what became of the file.
class SendFailure : public Error {
 public:
  using Error::Error;
};

// One send of the chosen file. Whatever ends it short of a whole file is told
// in the status dialog, which is opened for it when the send had not begun;
// a failure leaves as an exception with such a message, for the server's
// error path to show.
class BlockSend {
 public:
  BlockSend(BlockSendHost& host, const std::string& path)
      : host_(host), port_(host.Port()), path_(path), name_(FileNamePart(path)) {}

  BlockSendEnd Run() {
    BlockSendEnd end = BlockSendEnd::NoStartByte;
    try {
      end = Send();
    } catch (const SendFailure&) {
      OpenStatus();
      throw;
    } catch (const std::exception&) {
      OpenStatus();
      throw SendFailure(Tr(text::kBlockSendLinkFailed, {name_}));
    }
    if (const std::string why = BlockSendEndText(end, name_); !why.empty()) {
      OpenStatus();
      host_.ReportStatus(why, kMessage, 0, 0, 0);
    }
    return end;
  }

 private:
  BlockSendEnd Send();
  // The check the calculator's start byte asks for, or how the wait ended.
  std::variant<BlockCheck, BlockSendEnd> Handshake();

  void OpenStatus() {
    if (statusOpen_)
      return;
    host_.ShowStatus(Tr(text::kSending, {name_}));
    statusOpen_ = true;
  }

  BlockSendHost& host_;
  TPortRec& port_;
  const std::string path_;
  const std::string name_;
  bool statusOpen_ = false;
};

std::variant<BlockCheck, BlockSendEnd> BlockSend::Handshake() {
  for (int read = 1;; ++read) {
    int got = ReadByte(port_);
    if (IsByte(got, xmodem::NAK))
      return BlockCheck::Checksum;
    if (IsByte(got, xmodem::CrcStart))
      return BlockCheck::Crc;
    if (IsByte(got, xmodem::CAN))
      throw SendFailure(BlockSendEndText(BlockSendEnd::CancelledByPeer, name_));
    if (host_.Terminated())
      return BlockSendEnd::Stopped;
    if (got >= 0 || read >= kStartReads)
      return BlockSendEnd::NoStartByte;
  }
}

BlockSendEnd BlockSend::Send() {
  ByteString file;
  try {
    file = LoadFileToString(path_);
  } catch (const std::exception& e) {
    throw SendFailure(Tr(text::kBlockSendUnreadable, {name_, e.what()}));
  }
  ClearInput(port_);

  const auto started = Handshake();
  if (const auto* end = std::get_if<BlockSendEnd>(&started))
    return *end;
  const BlockCheck check = std::get<BlockCheck>(started);

  OpenStatus();
  const uint32_t startTick = GetTickCount();
  TProgressEvent progress = [this](const std::string& text, int kind, int position, int max,
                                   int extra) {
    host_.ReportStatus(text, kind, position, max, extra);
  };
  size_t pos = 0;  // file bytes in the blocks before this one
  for (const ByteString& block : BuildBlocks(file, check)) {
    ReportProgress(static_cast<int64_t>(pos), static_cast<int64_t>(file.size()), startTick,
                   progress);
    pos += BlockDataSize(block);

    int tries = 0;
    int strayRounds = 0;
    for (;;) {
      WritePort(port_, block);
      int got = ReadByte(port_);
      if (host_.Terminated())
        return BlockSendEnd::Stopped;
      if (IsByte(got, xmodem::ACK))
        break;
      if (got < 0) {
        if (++tries > kMaxTries)
          return BlockSendEnd::GaveUp;
        Delay(kTimeoutPauseMs);
      } else if (IsByte(got, xmodem::NAK)) {
        if (++tries > kMaxTries)
          return BlockSendEnd::GaveUp;
      } else if (IsByte(got, xmodem::CAN)) {
        return BlockSendEnd::CancelledByPeer;
      } else {
        ClearInput(port_);
        // A peer that keeps answering noise must not hold the send forever.
        if (++strayRounds >= kStrayRoundsPerTry) {
          strayRounds = 0;
          if (++tries > kMaxTries)
            return BlockSendEnd::GaveUp;
        }
      }
      host_.ReportStatus(ConnectionErrorText(), kMessage, 0, 0, 0);
    }
  }

  for (int round = 0; round < kEotRounds; ++round) {
    if (host_.Terminated())
      return BlockSendEnd::Stopped;
    WritePort(port_, ByteString(1, xmodem::EOT));
    if (IsByte(ReadByte(port_), xmodem::ACK)) {
      host_.FileSent(path_, file.size());
      host_.ReportStatus("", kEnded, 0, 0, 0);
      return BlockSendEnd::Sent;
    }
  }
  return BlockSendEnd::GaveUp;
}

}  // namespace

std::string BlockSendEndText(BlockSendEnd end, const std::string& fileName) {
  switch (end) {
    case BlockSendEnd::PickerCancelled:
    case BlockSendEnd::Sent:
      return {};
    case BlockSendEnd::NoStartByte:
      return Tr(text::kBlockSendNotStarted, {fileName});
    case BlockSendEnd::GaveUp:
      return Tr(text::kBlockSendGaveUp, {fileName});
    case BlockSendEnd::CancelledByPeer:
      return Tr(text::kBlockSendCancelled, {fileName});
    case BlockSendEnd::Stopped:
      return Tr(text::kBlockSendStopped, {fileName});
  }
  return {};
}

std::string FileNamePart(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

BlockSendEnd SendFileByBlocks(BlockSendHost& host) {
  std::string fileName = host.PickFile(Tr(text::kSendByWireTitle), host.Folder());
  if (fileName.empty()) {
    WritePort(host.Port(), ByteString(1, xmodem::CAN));
    return BlockSendEnd::PickerCancelled;
  }
  return BlockSend(host, fileName).Run();
}

// The Kermit server's side of the block send: its folder, its file picker
// (run on the UI thread), its status dialog and its stop request.
void TKermit::SendFileByBlocks() {
  class ServerHost final : public BlockSendHost {
   public:
    explicit ServerHost(TKermit& server) : server_(server) {}
    std::string Folder() const override { return server_.Folder(); }
    std::string PickFile(const std::string& title, const std::string& folder) override {
      std::string chosen;
      server_.Synchronize([&] {
        if (server_.PickFile)
          chosen = server_.PickFile(title, folder);
      });
      return chosen;
    }
    void ShowStatus(const std::string& caption) override {
      server_.StatusText = caption;
      server_.ShowStatus();
    }
    void ReportStatus(const std::string& text, int kind, int position, int max,
                      int extra) override {
      server_.ReportStatus(text, kind, position, max, extra);
    }
    bool Terminated() const override { return server_.Terminated(); }
    TPortRec& Port() override { return server_.Port(); }
    void FileSent(const std::string& path, uint64_t bytes) override {
      server_.Note({.kind = TransferNote::Kind::Sent, .path = path, .bytes = bytes});
    }

   private:
    TKermit& server_;
  } host(*this);
  // How it ended, when not whole, has been told in the status dialog.
  tessel::SendFileByBlocks(host);
}

}  // namespace tessel
