#include "protocols/xmodem_receiver.h"

#include "protocols/xmodem_block.h"
#include "protocols/xmodem_texts.h"
#include "protocols/xmodem_timing.h"
#include "support/ticks.h"

namespace tessel {

namespace {
using xmodem::kFollowMs;
using xmodem::kMaxBadHeaders;
using xmodem::kMaxBodyMisses;
using xmodem::kReadTimeoutMs;
const ByteString kCancel(4, xmodem::CAN);
}  // namespace

std::string ReceivedTooMuchText(size_t maxBytes) {
  return Tr(text::kReceivedTooMuch, {SizeBoundText(maxBytes)});
}

TYModemRX::TYModemRX(std::string caption, StatusDialog& dialog, TPortRec& port, UiBridge& bridge,
                     size_t maxBytes)
    : TransferThread(bridge),
      caption_(std::move(caption)),
      dialog_(dialog),
      port_(port),
      maxBytes_(maxBytes) {
  StatusCallback = [this](const std::string& text, int kind, int position, int max, int extra) {
    ForwardStatus(text, kind, position, max, extra);
  };
  Start();
}

TYModemRX::~TYModemRX() {
  Terminate();
  WaitFor();
}

void TYModemRX::ForwardStatus(const std::string& text, int kind, int position, int max, int extra) {
  dialog_.UpdateProgress(text, kind, position, max, extra);
}

bool TYModemRX::CancelRequested() const {
  return Terminated() || !dialog_.Visible();
}

void TYModemRX::Execute() {
  success_ = false;
  data_.clear();
  failure_.clear();
  try {
    success_ = true;
    expected_ = 0;
    startTick_ = 0;
    started_ = false;
    Synchronize([this] { dialog_.Start(Tr(text::kCopying, {caption_}), true); });
    WritePort(port_, ByteString(1, port_.IsUsb ? xmodem::NAK : xmodem::CrcStart));

    ByteString header(1, '\0');
    bool done = false;
    while (!done) {
      ++expected_;
      int badHeaders = 0;
      bool earlyEot = false;  // an EOT came before any block
      for (;;) {
        if (CancelRequested()) {
          WritePort(port_, kCancel);
          success_ = false;
          failure_ = Tr(text::kReceiveCancelled);
          done = true;
          break;
        }
        ReadPort(port_, header, kReadTimeoutMs);
        char byte = header[0];
        if (byte == xmodem::SOH || byte == xmodem::STX) {
          BlockResult result =
              ReceiveBlock(byte == xmodem::SOH ? xmodem::ShortBlock : xmodem::LongBlock);
          if (result == BlockResult::Accepted)
            break;
          continue;
        }
        if (byte == xmodem::EOT) {
          // The number byte of block 4, 260, ... is an EOT too: when the
          // block's SOH is lost its body follows at once, while a sender
          // that has ended waits for our answer.
          if (ByteFollows(kFollowMs)) {
            Reject();
            continue;
          }
          if (expected_ > 1) {
            done = true;
            break;
          }
          // Nothing has arrived that an EOT could end: a stray byte, or a
          // sender with nothing to send; refused like any bad header.
          earlyEot = true;
        }
        if (byte == xmodem::CAN)
          FatalLinkError();
        ClearInput(port_);
        WritePort(port_, ByteString(1, xmodem::NAK));
        if (++badHeaders > kMaxBadHeaders) {
          failure_ = Tr(earlyEot ? text::kNoBlockReceived : text::kNotReady);
          ReportStatus(failure_, kMessage);
          success_ = false;
          done = true;
          break;
        }
      }
    }
    WritePort(port_, ByteString(1, xmodem::ACK));
    if (success_)
      ReportStatus("", kEnded);
  } catch (const std::exception& e) {
    FailureCleanup(e.what());
  }
}

TYModemRX::BlockResult TYModemRX::ReceiveBlock(size_t n) {
  const size_t bodySize = n + 3;
  if (!started_) {
    startTick_ = GetTickCount();
    started_ = true;
  }
  ReportProgressSoFar(static_cast<int64_t>(data_.size()), startTick_, StatusRelay());

  ByteString body;
  body.reserve(bodySize);
  ByteString chunk(bodySize, '\0');
  int misses = 0;
  while (body.size() < bodySize) {
    chunk.assign(bodySize - body.size(), '\0');
    int got = ReadPort(port_, chunk, kReadTimeoutMs);
    if (got <= 0) {
      if (++misses > kMaxBodyMisses) {
        Reject();
        return BlockResult::Rejected;
      }
      continue;
    }
    body.append(chunk, 0, static_cast<size_t>(got));
  }

  // The sender waits for the answer to a block, so a byte right behind the
  // body means it was read out of step: a dropped byte completed from the
  // sender's next copy (its reply time-out is shorter than our misses on a
  // COM port), or a doubled one. Its one-byte sum would let one such body in
  // 256 through.
  if (ByteFollows(misses > 0 ? kFollowMs : 0)) {
    Reject();
    return BlockResult::Rejected;
  }

  switch (CheckBlockBody(body, expected_)) {
    case BodyVerdict::Good:
      if (data_.size() + n > maxBytes_)
        throw Error(ReceivedTooMuchText(maxBytes_));  // the failure path cancels the sender
      data_.append(body, 2, n);
      WritePort(port_, ByteString(1, xmodem::ACK));
      return BlockResult::Accepted;
    case BodyVerdict::Repeat:
      // Our ACK of that block was lost; the sender only needs it again.
      WritePort(port_, ByteString(1, xmodem::ACK));
      return BlockResult::Repeated;
    case BodyVerdict::Bad:
      break;
  }
  Reject();
  return BlockResult::Rejected;
}

bool TYModemRX::ByteFollows(int waitMs) {
  ByteString next(1, '\0');
  return ReadPortWithin(port_, next, waitMs) > 0;
}

void TYModemRX::Reject() {
  ReportStatus(ConnectionErrorText(), kMessage);
  ClearInput(port_);
  WritePort(port_, ByteString(1, xmodem::NAK));
}

void TYModemRX::FailureCleanup(const std::string& message) {
  failure_ = message;
  try {
    ReportStatus(message, kMessage);
    WritePort(port_, kCancel);
    // Settle before draining: a serial purge would also drop the CANs still on their way out.
    Delay(LinkTimings.AbortSettleDelay);
    ClearInput(port_);
  } catch (const std::exception&) {
    // The link is gone; there is no one left to tell.
  }
  success_ = false;
  ReportStatus("", kEnded);
}

}  // namespace tessel
