#pragma once
// Texts of the help viewer and the help hints.

namespace tessel::text {

inline constexpr const char* kHelpCaption = "Tessel Help";
inline constexpr const char* kHelpContents = "Contents";
inline constexpr const char* kHelpBack = "Back";
inline constexpr const char* kHelpForward = "Forward";
inline constexpr const char* kHelpSearch = "Search the help";
inline constexpr const char* kHelpSearchNothing = "No help page holds all of these words.";
inline constexpr const char* kSelectDirHint = "Select the directory for Q8s, Q7s, Q7+ Paketts";
inline constexpr const char* kHelpPageMissing =
    "<h2>This help page is missing</h2><p>The page \"%1\" is not among the help files in "
    "\"%2\". Install Tessel again, or set the environment variable TESSEL_HELP_DIR to the folder "
    "that holds the help files.</p>";
inline constexpr const char* kHelpNotFound =
    "<h2>The help files were not found</h2><p>Tessel looks for them in the folder \"help\" beside "
    "the program (%1). Install Tessel again, or set the environment variable TESSEL_HELP_DIR to "
    "the folder that holds the help files.</p>";
inline constexpr const char* kNoPopupText = "No help text is available for this item.";

}  // namespace tessel::text
