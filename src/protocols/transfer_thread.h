#pragma once
// A worker thread that reports status: each call is stored in the Status*
// fields and handed to the UI thread, where StatusCallback runs; the worker
// waits until it has.

#include <string>

#include "link/link_helpers.h"
#include "support/worker_thread.h"

namespace tessel {

class TransferThread : public WorkerThread {
 public:
  using WorkerThread::WorkerThread;

  TProgressEvent StatusCallback;  // set by the owner before Start()

 protected:
  void ReportStatus(const std::string& text, int kind, int position = 0, int max = 0,
                    int extra = 0) {
    StatusText = text;
    StatusKind = kind;
    StatusPosition = position;
    StatusMax = max;
    StatusExtra = extra;
    Synchronize([this] {
      if (StatusCallback)
        StatusCallback(StatusText, StatusKind, StatusPosition, StatusMax, StatusExtra);
    });
  }

  // ReportStatus as a TProgressEvent, for ReportProgress.
  TProgressEvent StatusRelay() {
    return [this](const std::string& text, int kind, int position, int max, int extra) {
      ReportStatus(text, kind, position, max, extra);
    };
  }

  std::string StatusText;
  int StatusKind = 0;
  int StatusPosition = 0;
  int StatusMax = 0;
  int StatusExtra = 0;
};

}  // namespace tessel
