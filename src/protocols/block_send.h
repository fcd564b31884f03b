#pragma once
// Sends a file the user picks in numbered XModem blocks when the calculator
// asks for one with a bare start byte (NAK: checksum trailer, "D": CRC
// trailer). The Kermit server runs it on its own thread while idle.
//
// The operation needs only a few things of the server, gathered in
// BlockSendHost so that it can run (and be tested) without one.
//
// Threads: SendFileByBlocks runs on the calling worker thread. PickFile,
// ShowStatus and ReportStatus must each be carried out on the UI thread by
// the host, which waits until they have run.

#include <cstdint>
#include <functional>
#include <string>

#include "link/port.h"

namespace tessel {

// The file dialog of the front end: returns the chosen file's full path, or
// empty when the user cancelled. Runs on the UI thread.
using FilePicker = std::function<std::string(const std::string& title, const std::string& folder)>;

class BlockSendHost {
 public:
  virtual ~BlockSendHost() = default;
  virtual std::string Folder() const = 0;
  virtual std::string PickFile(const std::string& title, const std::string& folder) = 0;
  virtual void ShowStatus(const std::string& caption) = 0;  // opens the status dialog
  virtual void ReportStatus(const std::string& text, int kind, int position, int max,
                            int extra) = 0;
  virtual bool Terminated() const = 0;
  virtual TPortRec& Port() = 0;
  // The whole file went out and the calculator acknowledged its end; called
  // before the status dialog's end, as a Kermit send notes its file.
  virtual void FileSent(const std::string& path, uint64_t bytes) = 0;
};

// Why a block send ended; for tests and logs (the calculator learns it from
// the bytes on the line, the user from the status dialog).
enum class BlockSendEnd {
  PickerCancelled,  // one CAN went out
  NoStartByte,      // six silent reads or an unexpected byte: nothing sent
  Sent,             // every block and the EOT acknowledged
  GaveUp,           // a block or the EOT was not acknowledged
  CancelledByPeer,  // CAN after a block
  Stopped,          // the server was asked to stop during the handshake or the send
};

// The handshake's start byte was already consumed by the caller. Every end
// but Sent and PickerCancelled is reported as a status message naming the
// file (the dialog opened for it if the send had not begun), and stays
// shown. A CAN during the handshake, a file that cannot be loaded and a
// failure of the link raise tessel::Error with such a message, the dialog
// open, for the server's error path.
BlockSendEnd SendFileByBlocks(BlockSendHost& host);

// What the status dialog says when a send ends short of a whole file, naming
// the file and what to do; empty for a whole send and for the picker's cancel.
std::string BlockSendEndText(BlockSendEnd end, const std::string& fileName);

// The part of a path after its last separator ("/" or "\").
std::string FileNamePart(const std::string& path);

}  // namespace tessel
