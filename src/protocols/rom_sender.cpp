/*
 * Sends a ROM image over the port on a worker thread. TSTX's constructor starts the thread, and
 * Execute loads the file and prefixes its length through BuildRomStream. WriteStream then pushes
 * the stream out in the pieces RomPieceSizes gives. Any exception becomes failure_, the port is
 * closed on every path, and only a success reports the end.
 */
#include "protocols/rom_sender.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <utility>

#include "protocols/rom_stream.h"
#include "protocols/xmodem_texts.h"
#include "support/ticks.h"

namespace tessel {

namespace {}  // namespace

TYModemTX::TYModemTX(std::string fileName, TProgressEvent statusCallback, UiBridge& bridge)
    : TransferThread(bridge), fileName_(std::move(fileName)) {
  StatusCallback = std::move(statusCallback);
}

TSTX::TSTX(std::string fileName, TProgressEvent statusCallback, TPortRec& port, UiBridge& bridge)
    : TYModemTX(std::move(fileName), std::move(statusCallback), bridge), port_(port) {
  Start();
}

TSTX::~TSTX() {
  WaitFor();
}

void TSTX::Execute() {
  // Both are reset first; success_ becomes true only after the last byte has been written.
  success_ = false;
  failure_.clear();
  try {
    ReportStatus(Tr(text::kConnecting), kPhaseMessage);
    ByteString stream = LoadStream();
    WriteStream(stream);
    success_ = true;
  } catch (const std::exception& e) {
    failure_ = e.what();
  }
  // Outside the try, so the port is closed after a failure as well as after a success.
  ClosePort(port_);
  if (success_)
    ReportStatus("", kEnded);
}

ByteString TSTX::LoadStream() {
  std::FILE* file = OpenSendFile(FileName());
  if (!file)
    throw Error(Tr(text::kUnableToOpenFile, {FileName()}) +
                Tr(text::kWinErr, {std::to_string(errno)}));
  // Closes the file on every exit from LoadStream, including each throw below.
  struct FileCloser {
    std::FILE* file;
    ~FileCloser() { CloseSendFile(file); }
  } closer{file};

  struct stat info {};
  // Only a regular file is accepted; fstat on the open handle checks the very file that is read.
  if (::fstat(::fileno(file), &info) != 0 || !S_ISREG(info.st_mode))
    throw Error(Tr(text::kCannotReadFile, {FileName()}));
  auto size = static_cast<uint64_t>(info.st_size);
  // The bound keeps the size within the four-byte length prefix.
  if (size > RomMaxImageSize)
    throw Error(Tr(text::kImageTooLarge, {FileName()}));

  ByteString image;
  image.reserve(size + 4);  // room for the length: the stream is built without a copy
  image.resize(size);
  // A short read throws rather than sending a cut-off image; an empty file skips the read, and
  // only a zero length goes out.
  if (size > 0 && std::fread(image.data(), 1, size, file) != size)
    throw Error(Tr(text::kCannotReadFile, {FileName()}));
  return BuildRomStream(std::move(image));
}

void TSTX::WriteStream(const ByteString& stream) {
  const auto total = static_cast<int64_t>(stream.size());
  const uint32_t startTick = GetTickCount();
  size_t written = 0;
  // Progress is reported before each piece and once more after the last, so the final report shows
  // the total.
  for (const size_t piece : RomPieceSizes(stream.size())) {
    ReportProgress(static_cast<int64_t>(written), total, startTick, StatusRelay());
    const size_t end = written + piece;
    uint32_t lastProgress = GetTickCount();
    while (written < end) {
      // WriteRaw may take only part of the piece, so the loop writes the rest until the piece is
      // whole; a negative count is a link failure.
      long n = WriteRaw(port_, std::string_view(stream).substr(written, end - written));
      if (n < 0)
        throw Error(Tr(text::kRomWriteFailed, {std::to_string(written), std::to_string(total)}));
      if (n > 0) {
        written += static_cast<size_t>(n);
        lastProgress = GetTickCount();
      } else if (GetTickCount() - lastProgress > kRomStallLimitMs) {
        throw Error(Tr(text::kRomWriteStalled, {std::to_string(written), std::to_string(total)}));
      } else {
        Delay(10);
      }
    }
  }
  ReportProgress(static_cast<int64_t>(written), total, startTick, StatusRelay());
}

}  // namespace tessel
