/*
 * Turns a finished transfer's note into one user line and, for received, sent and failed
 * transfers, a JSON event. Both functions go by the note's kind; kinds not handled here fall back
 * to the note's own text.
 */
#include "cli/transfer_report.h"

#include <filesystem>

namespace tessel::cli {
namespace {

std::string NameAndSize(const TransferNote& note) {
  return std::filesystem::path(note.path).filename().string() + " (" + std::to_string(note.bytes) +
         " bytes)";
}

}  // namespace

std::string SummaryLine(const TransferNote& note) {
  using Kind = TransferNote::Kind;
  switch (note.kind) {
    case Kind::Received:
      return "Saved " + NameAndSize(note) + " in " +
             std::filesystem::path(note.path).parent_path().string();
    case Kind::Sent:
      return "Sent " + NameAndSize(note);
    default:
      // Covers the failure, trash and replace kinds.
      return NoteText(note);
  }
}

bool Report(Session& s, const TransferNote& note) {
  // Every kind gets its line, including trashed and replaced notes, which write no event.
  s.Say(SummaryLine(note));
  using Kind = TransferNote::Kind;
  switch (note.kind) {
    case Kind::Received:
      s.events.Received(note.path, note.bytes);
      return false;
    case Kind::Sent:
      s.events.Sent(note.path, note.bytes);
      return false;
    case Kind::NotReceived:
    case Kind::NotSent:
    case Kind::Failed:
      // A failure event carries the file's path so a JSON reader can match it to the file.
      s.events.Failed(NoteText(note), note.path);
      return true;
    case Kind::Trashed:
    case Kind::Replaced:
      return false;
  }
  return false;
}

}  // namespace tessel::cli
