#include "protocols/transfer_note.h"

#include <filesystem>

#include "protocols/transfer_note_texts.h"
#include "support/string_table.h"

namespace tessel {

std::string NoteText(const TransferNote& note) {
  namespace fs = std::filesystem;
  const fs::path path(note.path);
  const std::string name = path.filename().string();
  const std::string folder = path.parent_path().string();
  const std::string size = std::to_string(note.bytes) + text::kBytes;
  using Kind = TransferNote::Kind;
  switch (note.kind) {
    case Kind::Received:
      return text::kNoteReceived + name + ", " + size + text::kNoteInto + folder;
    case Kind::Sent:
      return text::kNoteSent + name + ", " + size + text::kNoteFrom + folder;
    case Kind::Trashed:
      return text::kNoteOldCopy + note.path + text::kNoteTrashed + note.detail;
    case Kind::Replaced:
      return text::kNoteOldCopy + note.path + text::kNoteReplaced +
             (note.detail.empty() ? std::string(".") : text::kNoteNotTrashed + note.detail + ")");
    case Kind::NotReceived:
      return name + text::kNoteNotReceived + folder + ": " + note.detail;
    case Kind::NotSent:
      return name + text::kNoteNotSent + folder + ": " + note.detail;
    case Kind::Failed:
      return note.detail;
  }
  return {};
}

}  // namespace tessel
