#pragma once
// The Kermit server's decisions, without a port, a clock, files or a window:
// each packet received (or a time-out, or a bare start byte) goes in, and the
// actions come out that the server's loop carries out in order: packets to
// write, pauses, status reports, files to save or load, the block send and
// the screen capture to hand over to. Where the loop's part has an outcome
// the session needs (a file saved or not, a file found, the user's cancel),
// the loop feeds it back and runs the actions that answer it.
//
// Threads: one session belongs to the one thread that serves the link.

#include <cstdint>
#include <string>
#include <vector>

#include "protocols/transfer_limits.h"
#include "support/error.h"

namespace tessel {

struct KermitAction {
  enum class Kind {
    Send,        // type, seq, data: write this packet
    Resend,      // write the last packet again
    Pause,       // ms
    Busy,        // the server became busy (an activity notice)
    TakeFolder,  // the transfer's folder is the current one, from here to its end
    OpenStatus,  // text: the status dialog's caption ("Receiving NAME")
    Progress,    // done of total bytes; total kUnknownTotal while receiving
    Message,     // text: a status message (kind 0)
    Ended,       // the transfer has ended (kind 3, the dialog closes)
    Sent,        // name, total: the calculator has taken the whole file
    Checkpoint,  // if the user has cancelled, run Cancelled()'s actions instead of the rest
    Save,        // name, data: write the file into the folder, then Saved()
    Load,        // name, total (the largest size taken): read it, then Loaded()
    Fail,        // text: the error path (drain the input, then Abort()'s N, close the dialog)
    BlockSend,   // the calculator asks for a file the block way
    Capture,     // the calculator starts a screen dump: hand the link over and end
  };
  Kind kind = Kind::Send;
  char type = 0;
  int seq = 0;
  ByteString data{};
  std::string text{};
  int64_t done = 0;
  int64_t total = 0;
  int ms = 0;

  bool operator==(const KermitAction&) const = default;
};
using KermitActions = std::vector<KermitAction>;

class KermitSession {
 public:
  // What a Load found.
  enum class LoadResult { Loaded, Missing, TooLarge };

  // A result of the packet reader (a packet's TYPE, kNoPacket,
  // kFileRequestStart or kScreenDumpStart) with its sequence number and
  // undecoded data.
  KermitActions Received(int type, int seq, const ByteString& data);

  // The answers to the loop's parts.
  KermitActions Saved(bool ok, const std::string& error);
  KermitActions Loaded(LoadResult result, ByteString content = {});
  KermitActions Cancelled();
  // The error path: back to idle; the N to send.
  KermitActions Abort();
  // The server ends (stopped, or a screen dump): what goes out last on a
  // serial link.
  KermitAction Goodbye() const;

  // No transfer in progress.
  bool Idle() const { return mode_ == Mode::Idle; }
  bool Sending() const { return mode_ == Mode::Sending; }
  // The file being received or sent (the last one, once idle).
  const std::string& FileName() const { return fileName_; }
  void SetMaxFileBytes(uint64_t bytes) { maxFileBytes_ = bytes; }
  uint64_t MaxFileBytes() const { return maxFileBytes_; }

 private:
  enum class Mode { Idle, Receiving, Sending };

  void Reply(char type, std::string_view data = {});
  void Nak(int seq);
  void Say(KermitAction::Kind kind, std::string text = {});
  void Progress(int64_t done, int64_t total);

  void OnNoPacket(bool damaged);
  void OnFileHeader(const ByteString& data);
  void OnData(const ByteString& data);
  void OnEndOfFile(const ByteString& data);
  void OnRemoteError(const ByteString& data);
  void RefuseTooLarge();
  void StartSend(const ByteString& data);
  void OnSendAck();
  void OnSendNak();
  void SendNext();
  void SendCurrent();
  void EndTransfer();

  KermitActions out_;
  Mode mode_ = Mode::Idle;
  uint64_t maxFileBytes_ = kMaxReceivedFileBytes;
  bool sentAny_ = false;  // a packet went out: there is one to resend

  int seq_ = 0;           // of the last packet received
  int lastSeq_ = 0;       // the last accepted packet of a receive or its exchange
  int timeouts_ = 0;      // receive time-outs in a row during a transfer
  int failedZSeq_ = -1;   // a "Z" whose file could not be saved, or -1
  int savedZSeq_ = -1;    // the "Z" of the file just saved, or -1
  int pendingZSeq_ = -1;  // the "Z" whose file is being saved
  // From the calculator's "S", "F" or "R" to its "B" (or an error, or a
  // second of silence): a bare start byte then is noise.
  bool exchangeOpen_ = false;
  std::string fileName_;  // of the file being received or sent
  ByteString fileBuffer_;

  // A send.
  int sendState_ = 0;  // 0 S sent, 1 F or D sent, 2 Z sent, 3 B sent
  char nextType_ = 0;  // the packet being sent
  ByteString packetData_;
  int sendSeq_ = 0;
  int errorCount_ = 0;  // "N" in a row
  ByteString nameField_;
  size_t pos_ = 0;  // 1-based read position in fileBuffer_
};

}  // namespace tessel
