#pragma once
// Where the help pages are: one folder per language under the help folder
// ("en", "de", ...), English complete, any page missing in a language taken
// from English. Topic numbers map to pages; popup texts come from each
// language's "cshelp.txt" (".topic N" lines, each followed by its text).

#include <QString>
#include <map>

namespace tessel {

struct HelpTopic {
  int context;
  const char* page;  // file name, optionally with "#anchor"
};

// The context numbers of the window that name topics.
inline constexpr HelpTopic kHelpTopics[] = {
    {125000, "folders.html"},
    {125001, "connecting.html"},
    {125002, "window.html#status"},
};
// The other windows' context numbers, each naming a popup text in the
// language's cshelp.txt: F1 there explains the window itself.
inline constexpr int kCapturePopup = 120010;
inline constexpr int kStatusPopup = 120020;
inline constexpr int kLogPopup = 120030;
inline constexpr int kInstructionsPopup = 120040;
inline constexpr const char* kContentsPage = "index.html";
inline constexpr const char* kTroublePage = "troubleshooting.html";
inline constexpr const char* kPopupFile = "cshelp.txt";
inline constexpr const char* kFallbackLanguage = "en";

// The first of: env TESSEL_HELP_DIR, "help" beside the program (a build
// tree), "../share/tessel/help" from the program (installed or unpacked), and,
// in a developer's build, the source tree's help folder. Empty when none holds
// the English contents page.
QString FindHelpRoot();

// The help language of the user: the application's "helpFile" property when
// set (the name chosen at startup), else the system's language.
QString UserHelpLanguage();
QString HelpLanguageForFile(const QString& helpFileName);  // "TesselDutch.chm" -> "nl"

// The page's file in that language, else in English; empty when neither has it.
QString HelpPageFile(const QString& root, const QString& language, const QString& page);

// The page of a topic number; empty when the number names no topic.
QString TopicPage(int context);

// Popup texts by number; empty when the file cannot be read.
std::map<int, QString> ReadPopupTexts(const QString& file);

}  // namespace tessel
