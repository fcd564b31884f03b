/*
 * Renders one TransferNote as a translated log line. For the kinds that show them, it splits the
 * recorded path into a file name and a folder.
 */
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
  // The size is worded for every kind, though only Received and Sent use it.
  const std::string size = Tr(text::kByteCount, {std::to_string(note.bytes)});
  using Kind = TransferNote::Kind;
  switch (note.kind) {
    case Kind::Received:
      return Tr(text::kNoteReceived, {name, size, folder});
    case Kind::Sent:
      return Tr(text::kNoteSent, {name, size, folder});
    case Kind::Trashed:
      // Trashed and Replaced name the full path rather than a name and a folder.
      return Tr(text::kNoteTrashed, {note.path, note.detail});
    case Kind::Replaced:
      return note.detail.empty() ? Tr(text::kNoteReplaced, {note.path})
                                 : Tr(text::kNoteReplacedNotTrashed, {note.path, note.detail});
    case Kind::NotReceived:
      return Tr(text::kNoteNotReceived, {name, folder, note.detail});
    case Kind::NotSent:
      return Tr(text::kNoteNotSent, {name, folder, note.detail});
    case Kind::Failed:
      return note.detail;
  }
  // Reached only by a kind value outside the enumerators, since every case above returns.
  return {};
}

}  // namespace tessel
