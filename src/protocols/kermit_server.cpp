/*
 * The server thread waits for one packet at a time, hands it to the KermitSession, and carries out
 * the actions the session returns: packets sent or resent, pauses, status dialog updates, notes on
 * record, and file saves and loads. The result of each save or load goes back into the session
 * through Saved or Loaded, and the actions that come back are run in turn. Work on the UI thread
 * goes through Synchronize. Busy state switches the idle timer, which together with becoming busy
 * drives OnActivity.
 */
#include "protocols/kermit_server.h"

#include <filesystem>

#include "protocols/kermit_texts.h"
#include "protocols/kermit_timing.h"
#include "support/files.h"
#include "support/ticks.h"
#include "support/trash.h"

namespace tessel {

TKermit::TKermit(StatusDialog& statusDialog, TPortRec& port, UiBridge& bridge)
    : TransferThread(bridge),
      statusDialog_(statusDialog),
      packets_(port, [this] { return Terminated(); }),
      idleTimer_(
          std::chrono::milliseconds(IdleNoticeMs), [this] { IdleTimerFired(); }, bridge) {
  StatusCallback = [this](const std::string& text, int kind, int position, int max, int extra) {
    ForwardStatus(text, kind, position, max, extra);
  };
  // Start comes after StatusCallback is set, so the thread never reports status before the
  // callback exists.
  Start();
}

TKermit::~TKermit() {
  // The stop function given to packets_ reads Terminated, so a receive that is waiting ends at
  // once and WaitFor does not hang for a whole deadline.
  Terminate();
  WaitFor();
}

void TKermit::Stop() {
  Terminate();
  LinkAbort.store(true);
  // On the UI thread, pending hand-overs are run here, so a server thread blocked in Synchronize
  // can go on to its end.
  if (Bridge().IsUiThread())
    Bridge().ProcessMessages();
}

std::string TKermit::Folder() const {
  std::lock_guard lock(folderMutex_);
  return folder_;
}

void TKermit::SetFolder(const std::string& folder) {
  std::lock_guard lock(folderMutex_);
  folder_ = folder;
}

void TKermit::Execute() {
  for (;;) {
    try {
      if (!Pass())
        break;
    } catch (const std::exception& e) {
      ErrorPath(e.what());  // an exception here ends the server
    }
  }
  // Goodbye is an E packet numbered with the last received seq_, sent only on a link that is not
  // USB.
  if (!Port().IsUsb)
    Run({session_.Goodbye()});
}

bool TKermit::Pass() {
  // The server counts as idle only between exchanges. ReceivePacket leaves seq_ unchanged when no
  // SEQ byte was read, so the session sees the previous number in that case.
  if (session_.Idle())
    SetBusy(false);
  ByteString data;
  int type = packets_.ReceivePacket(data, seq_);
  // A stop during the wait must not reach the session as a time-out.
  if (Terminated())
    return false;
  Delay(kermit::kPauseAfterPacketMs);
  if (!session_.Idle())
    SetBusy(true);
  // The limit is copied on each pass, so a test that lowers it takes effect from the next packet.
  session_.SetMaxFileBytes(maxFileBytes_.load());
  Run(session_.Received(type, seq_, data));
  return !Terminated();
}

void TKermit::Run(const KermitActions& actions) {
  using Kind = KermitAction::Kind;
  // Checkpoint and Fail return early and drop any actions still left in this list.
  for (const KermitAction& action : actions) {
    switch (action.kind) {
      case Kind::Send:
        packets_.SendPacket(action.type, action.seq, action.data);
        break;
      case Kind::Resend:
        packets_.ResendLastPacket();
        break;
      case Kind::Pause:
        Delay(action.ms);
        break;
      case Kind::Busy:
        SetBusy(true);
        break;
      case Kind::TakeFolder:
        transferFolder_ = Folder();
        break;
      case Kind::OpenStatus:
        startTick_ = GetTickCount();
        StatusText = action.text;
        ShowStatus();
        break;
      case Kind::Progress:
        // During a receive the total is not known, so only the bytes so far and the elapsed time
        // are shown.
        if (action.total == kUnknownTotal)
          ReportProgressSoFar(action.done, startTick_, StatusRelay());
        else
          ReportProgress(action.done, action.total, startTick_, StatusRelay());
        break;
      case Kind::Message:
        ReportStatus(action.text, kMessage);
        break;
      case Kind::Ended:
        ReportStatus({}, kEnded);
        break;
      case Kind::Sent:
        Note({.kind = TransferNote::Kind::Sent,
              .path = JoinPath(transferFolder_, action.text),
              .bytes = static_cast<uint64_t>(action.total)});
        break;
      case Kind::Checkpoint:
        if (Cancelled()) {
          NoteUnfinished(Tr(kermit::kCancelledOnPc));
          Run(session_.Cancelled());
          return;
        }
        break;
      case Kind::Save:
        Run(SaveFile(action));
        break;
      case Kind::Load:
        Run(LoadFile(action));
        break;
      case Kind::Fail:
        ErrorPath(action.text);
        return;
      case Kind::BlockSend:
        SetBusy(true);
        SendFileByBlocks();
        SetBusy(false);
        break;
      case Kind::Capture:
        Synchronize([this] {
          if (RequestCapture)
            RequestCapture();
        });
        // After the hand-over the capture window owns the link, so the server ends.
        Terminate();
        break;
    }
  }
}

KermitActions TKermit::SaveFile(const KermitAction& save) {
  const std::string path = JoinPath(transferFolder_, save.text);
  // An exception from keeping the old copy or from writing becomes a failed save, and the session
  // answers the Z with E.
  try {
    KeepOldCopy(path, save.data);
    SaveStringToFile(save.data, path);
  } catch (const std::exception& e) {
    NoteUnfinished(e.what());
    return session_.Saved(false, e.what());
  }
  Note({.kind = TransferNote::Kind::Received, .path = path, .bytes = save.data.size()});
  return session_.Saved(true, {});
}

// Nothing is noted when the same bytes are already there. With trashing off, the note is Replaced.
// If the move into the trash fails, the note is Replaced with the reason.
void TKermit::KeepOldCopy(const std::string& path, const ByteString& data) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(PathFromUtf8(path), ec))
    return;
  const uintmax_t size = std::filesystem::file_size(PathFromUtf8(path), ec);
  if (!ec && size == data.size() && LoadFileToString(path) == data)
    return;  // the same bytes again: nothing would be lost
  if (!trashReplaced_.load()) {
    Note({.kind = TransferNote::Kind::Replaced, .path = path});
    return;
  }
  const TrashResult trashed = MoveIntoTrash(path);
  if (trashed.moved)
    Note({.kind = TransferNote::Kind::Trashed, .path = path, .detail = trashed.where});
  else
    Note({.kind = TransferNote::Kind::Replaced, .path = path, .detail = trashed.reason});
}

void TKermit::Note(TransferNote note) {
  Synchronize([this, &note] {
    if (OnNote)
      OnNote(note);
  });
}

void TKermit::NoteUnfinished(const std::string& why) {
  const std::string path = JoinPath(transferFolder_, session_.FileName());
  using Kind = TransferNote::Kind;
  Note({.kind = session_.Sending() ? Kind::NotSent : Kind::NotReceived,
        .path = path,
        .detail = why});
}

KermitActions TKermit::LoadFile(const KermitAction& load) {
  const std::string fileName = JoinPath(transferFolder_, load.text);
  const std::filesystem::path path = PathFromUtf8(fileName);
  std::error_code ec;
  // A missing file is judged before its size. If file_size fails, the size check is skipped and
  // the file is loaded anyway.
  if (!std::filesystem::is_regular_file(path, ec))
    return session_.Loaded(KermitSession::LoadResult::Missing);
  const uintmax_t size = std::filesystem::file_size(path, ec);
  if (!ec && size > static_cast<uintmax_t>(load.total))
    return session_.Loaded(KermitSession::LoadResult::TooLarge);
  return session_.Loaded(KermitSession::LoadResult::Loaded, LoadFileToString(fileName));
}

void TKermit::ErrorPath(const std::string& message) {
  if (!session_.Idle())
    NoteUnfinished(message);
  // Drain first: on a serial port the drain purges the output queue too and
  // would swallow the N.
  ClearInput(Port());
  Run(session_.Abort());
  if (statusDialog_.Visible()) {
    ReportStatus(message, kMessage);
    CloseStatus();
  }
}

void TKermit::SetBusy(bool busy) {
  // The UI is reached only when the state changes, so repeated calls with the same value cost
  // nothing.
  if (busy == busy_.load())
    return;
  busy_.store(busy);
  Synchronize([this] { BusyChanged(); });
}

void TKermit::BusyChanged() {
  const bool busy = busy_.load();
  // The idle timer runs only while the server is idle.
  idleTimer_.SetEnabled(!busy);
  if (busy && OnActivity)
    OnActivity(*this);
}

void TKermit::IdleTimerFired() {
  // Once fired while idle, the timer switches itself off, so the idle notice comes once for each
  // idle stretch.
  idleTimer_.SetEnabled(busy_.load());
  if (OnActivity)
    OnActivity(*this);
}

void TKermit::ForwardStatus(const std::string& text, int kind, int position, int max, int extra) {
  statusDialog_.UpdateProgress(text, kind, position, max, extra);
}

void TKermit::ShowStatus() {
  Synchronize([this] { statusDialog_.Start(StatusText, true); });
}

void TKermit::CloseStatus() {
  Synchronize([this] {
    if (statusDialog_.Visible())
      statusDialog_.Cancel();
  });
}

}  // namespace tessel
