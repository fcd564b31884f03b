#pragma once
// Texts of the transfer records (the log's lines), shown to the user.

#include "support/translation.h"

namespace tessel::text {

// %1 the file's name, %2 its size ("72 bytes"), %3 the folder.
inline constexpr Text kNoteReceived = TESSEL_TEXT("Log", "Received %1, %2, into %3");
inline constexpr Text kNoteSent = TESSEL_TEXT("Log", "Sent %1, %2, from %3");
// %1 the old copy's path, %2 where it went in the trash.
inline constexpr Text kNoteTrashed =
    TESSEL_TEXT("Log", "The old copy of %1 was moved to the trash: %2");
// %1 the old copy's path.
inline constexpr Text kNoteReplaced = TESSEL_TEXT("Log", "The old copy of %1 was replaced.");
// %1 the old copy's path, %2 why it could not go to the trash.
inline constexpr Text kNoteReplacedNotTrashed =
    TESSEL_TEXT("Log", "The old copy of %1 was replaced (it could not go to the trash: %2)");
// %1 the file's name, %2 the folder, %3 why.
inline constexpr Text kNoteNotReceived = TESSEL_TEXT("Log", "%1 was not received into %2: %3");
inline constexpr Text kNoteNotSent = TESSEL_TEXT("Log", "%1 was not sent from %2: %3");

}  // namespace tessel::text
