#pragma once
// Texts of the transfer records (the log's lines), shown to the user.

namespace tessel::text {

inline constexpr const char* kNoteReceived = "Received ";
inline constexpr const char* kNoteSent = "Sent ";
inline constexpr const char* kNoteInto = ", into ";
inline constexpr const char* kNoteFrom = ", from ";
inline constexpr const char* kNoteOldCopy = "The old copy of ";
inline constexpr const char* kNoteTrashed = " was moved to the trash: ";
inline constexpr const char* kNoteReplaced = " was replaced";
inline constexpr const char* kNoteNotTrashed = " (it could not go to the trash: ";
inline constexpr const char* kNoteNotReceived = " was not received into ";
inline constexpr const char* kNoteNotSent = " was not sent from ";

}  // namespace tessel::text
