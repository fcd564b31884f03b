/*
 * Translatable texts of the help window and the help marks on controls, all in the "Help" context.
 * kSelectDirHint is the hint that MarkHelpHints gives to controls whose context names a topic
 * page.
 */
#pragma once
// Texts of the help viewer and the help hints.

#include "support/translation.h"

namespace tessel::text {

inline constexpr Text kHelpCaption = TESSEL_TEXT("Help", "Tessel Help");
inline constexpr Text kHelpContents = TESSEL_TEXT("Help", "Contents");
inline constexpr Text kHelpBack = TESSEL_TEXT("Help", "Back");
inline constexpr Text kHelpForward = TESSEL_TEXT("Help", "Forward");
inline constexpr Text kHelpSearch = TESSEL_TEXT("Help", "Search the help");
inline constexpr Text kHelpSearchDescription = TESSEL_TEXT(
    "Help", "Lists the help pages that hold all the words typed; Enter opens the first.");
inline constexpr Text kHelpResultsName = TESSEL_TEXT("Help", "Pages found");
inline constexpr Text kHelpPageName = TESSEL_TEXT("Help", "Help page");
inline constexpr Text kHelpSearchNothing =
    TESSEL_TEXT("Help", "No help page holds all of these words.");
inline constexpr Text kSelectDirHint =
    TESSEL_TEXT("Help", "Select the directory for Q8s, Q7s, Q7+ Paketts");
// %1 is the page name and %2 the help folder; HelpViewer fills both, HTML-escaped, when
// HelpPageFile finds no file.
inline constexpr Text kHelpPageMissing = TESSEL_TEXT(
    "Help",
    "<h2>This help page is missing</h2><p>The page \"%1\" is not among the help files in "
    "\"%2\". Install Tessel again, or set the environment variable TESSEL_HELP_DIR to the folder "
    "that holds the help files.</p>");
// %1 is the program's folder, shown when FindHelpRoot found no help folder at all.
inline constexpr Text kHelpNotFound = TESSEL_TEXT(
    "Help",
    "<h2>The help files were not found</h2><p>Tessel looks for them in the folder \"help\" beside "
    "the program (%1). Install Tessel again, or set the environment variable TESSEL_HELP_DIR to "
    "the folder that holds the help files.</p>");
inline constexpr Text kNoPopupText =
    TESSEL_TEXT("Help", "No help text is available for this item.");

}  // namespace tessel::text
