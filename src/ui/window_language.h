#pragma once
// The languages the window speaks, decided in one place: its menus and
// messages (the catalogues under translations/), Qt's own dialogs, and its
// help pages. The user's choice is kept in the settings and applies from the
// next start; without one, the system's language decides.
//
// Threads: the UI thread only.

#include <QLocale>
#include <QString>
#include <span>

namespace tessel {

struct WindowLanguage {
  QLocale::Language language;
  const char* code;        // the catalogue's and the help folder's name: "de"
  const char* helpFile;    // the help file's name for this language
  const char* nativeName;  // in the Language menu, as its speakers write it
};

// English first, then the others in the order of their own names.
std::span<const WindowLanguage> WindowLanguages();

// The entry for a language; English for any language the window does not speak.
const WindowLanguage& LanguageFor(QLocale::Language language);
// The entry with that code, or nullptr.
const WindowLanguage* LanguageWithCode(const QString& code);

// The stored choice: a language's code, or empty for the system's language.
QString StoredLanguageCode();
void StoreLanguageCode(const QString& code);

// The stored choice when it names a known language, else the system's.
const WindowLanguage& LanguageToUse();

// Loads the window's catalogue and Qt's own for the language and routes the
// core's texts through them. English needs no catalogue.
void InstallTranslations(const WindowLanguage& language);

}  // namespace tessel
