#pragma once
// What a transfer leaves on record once it has ended: a file received or
// sent, with its size and full path; the old copy of a file replaced; a
// failure with its reason. The window's log and tessel-cli show these lines.

#include <cstdint>
#include <functional>
#include <string>

namespace tessel {

struct TransferNote {
  enum class Kind {
    Received,     // path, bytes
    Sent,         // path, bytes
    Trashed,      // path: its old copy went to the trash, at detail
    Replaced,     // path: its old copy was replaced for good; detail: why not trashed, or empty
    NotReceived,  // path; detail: why
    NotSent,      // path; detail: why
    Failed,       // detail: what failed and why
  };
  Kind kind = Kind::Failed;
  std::string path{};
  uint64_t bytes = 0;
  std::string detail{};

  bool operator==(const TransferNote&) const = default;
};

// Runs on the UI thread.
using TransferNoteSink = std::function<void(const TransferNote& note)>;

// One line for the user: "Received NOTES.TXT, 72 bytes, into /home/ann/Tessel".
std::string NoteText(const TransferNote& note);

}  // namespace tessel
