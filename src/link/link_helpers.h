#pragma once
// Small helpers every transfer shares: the progress text, the two ways an
// error is raised, and the record of the file a transfer is sending.

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "support/error.h"

namespace tessel {

// Status callback of every transfer: text, kind, position, max, extra.
// Kinds: 0 message, 1 message at the start of a phase, 2 progress
// (position of max bytes), 3 transfer ended (the status display closes).
using TProgressEvent =
    std::function<void(const std::string& text, int kind, int position, int max, int extra)>;

enum ProgressKind : int { kMessage = 0, kPhaseMessage = 1, kProgress = 2, kEnded = 3 };

// "Connection Error.\r\nPlease check your connections."
std::string ConnectionErrorText();

// Builds the progress text and calls event once with kind 2; nothing when
// total <= 0. `now` is the tick to measure against (GetTickCount() by default).
void ReportProgress(int64_t done, int64_t total, uint32_t startTick, const TProgressEvent& event);
std::string ProgressText(int64_t done, int64_t total, uint32_t elapsedMs);

// A transfer whose size is not known until it ends (a file the calculator
// sends, a Pakett): the bytes so far and the rate, never a guessed total.
// Calls event with kind 2 and max kUnknownTotal, which shows a busy bar.
inline constexpr int kUnknownTotal = -1;
void ReportProgressSoFar(int64_t done, uint32_t startTick, const TProgressEvent& event);
std::string ProgressSoFarText(int64_t done, uint32_t elapsedMs);

[[noreturn]] void RaiseError(const std::string& text);  // throws Error("Error(" + text + ")")
[[noreturn]] void FatalLinkError();  // closes the send file, throws ConnectionErrorText

// The file a transfer has open for sending, closed by FatalLinkError.
// At most one at a time; returns nullptr when the open failed.
std::FILE* OpenSendFile(const std::string& fileName);
void CloseSendFile(std::FILE* file);  // closes only the recorded file, once

}  // namespace tessel
