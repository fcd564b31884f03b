#pragma once
// What tessel-cli tells of a file transfer that has ended: one summary line
// for the user ("Saved NOTES.TXT (72 bytes) in /home/ann/Tessel", "Sent
// DEMO.PRG (67 bytes)") and, with --json, its event.

#include <string>

#include "cli/session.h"
#include "protocols/transfer_note.h"

namespace tessel::cli {

std::string SummaryLine(const TransferNote& note);

// Says the summary line and writes the event; true when the note is of a
// transfer that failed.
bool Report(Session& session, const TransferNote& note);

}  // namespace tessel::cli
