/*
 * Shared transfer helpers: progress texts built from the bytes done and the elapsed ticks, two
 * ways of raising Error (a wrapped reason, or the lost-connection text), and one atomic record of
 * the file being sent, so that FatalLinkError can close it from whichever thread fails.
 */
#include "link/link_helpers.h"

#include <atomic>

#include "support/string_table.h"
#include "support/ticks.h"
#include "support/ui_bridge.h"

namespace tessel {

namespace {
// Set by OpenSendFile and cleared by whichever of FatalLinkError and CloseSendFile takes it first,
// so the file is closed once.
std::atomic<std::FILE*> sendFile{nullptr};
}

std::string ConnectionErrorText() {
  return Tr(text::kConnectionError);
}

std::string ProgressText(int64_t done, int64_t total, uint32_t elapsedMs) {
  // The +1 keeps an elapsed time of zero from dividing by zero. Example: 20480 bytes in 999 ms
  // give 20480 B/s, which is at least 10240, so the kilobyte text shows 20 KB at 20 KB/s.
  int64_t rate = done * 1000 / (static_cast<int64_t>(elapsedMs) + 1);
  if (rate < 10240) {
    return Tr(text::kProgressBytes, {std::to_string(done), std::to_string(total),
                                     std::to_string(done * 100 / total), std::to_string(rate)});
  }
  // The percentage counts from done - 1, so a finished fast transfer shows 99%.
  return Tr(text::kProgressKbytes,
            {std::to_string(done / 1024), std::to_string(total / 1024),
             std::to_string((done - 1) * 100 / total), std::to_string(rate / 1024)});
}

std::string ProgressSoFarText(int64_t done, uint32_t elapsedMs) {
  int64_t rate = done * 1000 / (static_cast<int64_t>(elapsedMs) + 1);
  if (rate < 10240)
    return Tr(text::kProgressSoFarBytes, {std::to_string(done), std::to_string(rate)});
  return Tr(text::kProgressSoFarKbytes, {std::to_string(done / 1024), std::to_string(rate / 1024)});
}

void ReportProgressSoFar(int64_t done, uint32_t startTick, const TProgressEvent& event) {
  // Unsigned subtraction gives the right span even when the tick counter wraps.
  uint32_t elapsed = GetTickCount() - startTick;
  if (!event)
    return;
  event(ProgressSoFarText(done, elapsed), kProgress, static_cast<int>(done), kUnknownTotal, 0);
}

void ReportProgress(int64_t done, int64_t total, uint32_t startTick, const TProgressEvent& event) {
  uint32_t elapsed = GetTickCount() - startTick;
  if (total <= 0 || !event)
    return;
  event(ProgressText(done, total, elapsed), kProgress, static_cast<int>(done),
        static_cast<int>(total), 0);
}

void RaiseError(const std::string& message) {
  throw Error(Tr(text::kErrorWithReason, {message}));
}

void FatalLinkError() {
  UiBridge& ui = Ui();
  if (ui.IsUiThread())
    ui.ProcessMessages();
  if (std::FILE* file = sendFile.exchange(nullptr))
    std::fclose(file);
  Delay(100);
  throw Error(ConnectionErrorText());
}

std::FILE* OpenSendFile(const std::string& fileName) {
  // The "e" mode flag (a glibc extension) opens the file close-on-exec. The record is replaced
  // even when the open fails, and then holds nullptr.
  std::FILE* file = std::fopen(fileName.c_str(), "rbe");
  sendFile.store(file);
  return file;
}

void CloseSendFile(std::FILE* file) {
  // compare_exchange closes the file only while it is still the recorded one; once FatalLinkError
  // has taken it, this does nothing.
  if (file && sendFile.compare_exchange_strong(file, nullptr))
    std::fclose(file);
}

}  // namespace tessel
