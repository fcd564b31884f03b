#include "protocols/block_send.h"

#include "link/link_helpers.h"
#include "protocols/kermit_server.h"
#include "protocols/xmodem_block.h"
#include "protocols/xmodem_texts.h"
#include "support/files.h"
#include "support/ticks.h"

namespace tessel {

namespace {

constexpr int kReadTimeoutMs = 1000;
constexpr int kStartReads = 6;
constexpr int kMaxTries = 5;           // the sixth failed try of a block ends the send
constexpr int kStrayRoundsPerTry = 6;  // rounds of other bytes that count as one try
constexpr int kEotRounds = 5;
constexpr int kTimeoutPauseMs = 800;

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

}  // namespace

std::string FileNamePart(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

BlockSendEnd SendFileByBlocks(BlockSendHost& host) {
  TPortRec& port = host.Port();
  std::string fileName = host.PickFile(text::kSendByWireTitle, host.Folder());
  if (fileName.empty()) {
    WritePort(port, ByteString(1, xmodem::CAN));
    return BlockSendEnd::PickerCancelled;
  }
  const ByteString file = LoadFileToString(fileName);
  ClearInput(port);

  BlockCheck check = BlockCheck::Checksum;
  for (int read = 1;; ++read) {
    int got = ReadByte(port);
    if (IsByte(got, xmodem::NAK))
      break;
    if (IsByte(got, xmodem::CrcStart)) {
      check = BlockCheck::Crc;
      break;
    }
    if (IsByte(got, xmodem::CAN))
      FatalLinkError();
    if (got >= 0 || read >= kStartReads || host.Terminated())
      return BlockSendEnd::NoStartByte;
  }

  host.ShowStatus(text::kSending + FileNamePart(fileName));
  const uint32_t startTick = GetTickCount();
  TProgressEvent progress = [&host](const std::string& text, int kind, int position, int max,
                                    int extra) {
    host.ReportStatus(text, kind, position, max, extra);
  };
  size_t pos = 0;  // file bytes in the blocks before this one
  for (const ByteString& block : BuildBlocks(file, check)) {
    ReportProgress(static_cast<int64_t>(pos), static_cast<int64_t>(file.size()), startTick,
                   progress);
    pos += BlockDataSize(block);

    int tries = 0;
    int strayRounds = 0;
    for (;;) {
      WritePort(port, block);
      int got = ReadByte(port);
      if (host.Terminated())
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
        ClearInput(port);
        // A peer that keeps answering noise must not hold the send forever.
        if (++strayRounds >= kStrayRoundsPerTry) {
          strayRounds = 0;
          if (++tries > kMaxTries)
            return BlockSendEnd::GaveUp;
        }
      }
      host.ReportStatus(ConnectionErrorText, kMessage, 0, 0, 0);
    }
  }

  for (int round = 0; round < kEotRounds; ++round) {
    if (host.Terminated())
      return BlockSendEnd::Stopped;
    WritePort(port, ByteString(1, xmodem::EOT));
    if (IsByte(ReadByte(port), xmodem::ACK)) {
      host.ReportStatus("", kEnded, 0, 0, 0);
      return BlockSendEnd::Sent;
    }
  }
  return BlockSendEnd::GaveUp;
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

   private:
    TKermit& server_;
  } host(*this);
  tessel::SendFileByBlocks(host);
}

}  // namespace tessel
