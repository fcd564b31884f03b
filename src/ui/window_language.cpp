/*
 * Keeps a fixed table of the languages the window offers and picks the one to use. A code stored
 * in the settings wins; otherwise the system locale's language decides, falling back to the
 * table's first row. InstallTranslations then replaces the application's own translator and Qt's
 * base translator for that language, and routes the core's text lookup through
 * QCoreApplication::translate.
 */
#include "ui/window_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "support/translation.h"
#include "ui/settings_store.h"

namespace tessel {
namespace {

// Row 0 is what LanguageFor returns for an unknown language, so English has to stay first.
constexpr WindowLanguage kLanguages[] = {
    {QLocale::English, "en", "Tessel.chm", "English"},
    {QLocale::German, "de", "TesselGerman.chm", "Deutsch"},
    {QLocale::Spanish, "es", "TesselSpanish.chm", "Español"},
    {QLocale::French, "fr", "TesselFrench.chm", "Français"},
    {QLocale::Italian, "it", "TesselItalian.chm", "Italiano"},
    {QLocale::Dutch, "nl", "TesselDutch.chm", "Nederlands"},
    {QLocale::Portuguese, "pt", "TesselPortuguese.chm", "Português"},
};

constexpr const char* kLanguageSetting = "Language";

std::string TranslateWithQt(const char* context, const char* source) {
  return QCoreApplication::translate(context, source).toStdString();
}

}  // namespace

std::span<const WindowLanguage> WindowLanguages() {
  return kLanguages;
}

const WindowLanguage& LanguageFor(QLocale::Language language) {
  for (const WindowLanguage& known : kLanguages)
    if (known.language == language)
      return known;
  // A language absent from the table, such as QLocale::Japanese, gets this row.
  return kLanguages[0];
}

const WindowLanguage* LanguageWithCode(const QString& code) {
  // The comparison is exact and case-sensitive, so a stored "DE" matches no row and the system
  // language is used instead.
  for (const WindowLanguage& known : kLanguages)
    if (code == QLatin1String(known.code))
      return &known;
  return nullptr;
}

QString StoredLanguageCode() {
  auto settings = OpenSettingsKey();
  return QString::fromStdString(ReadSetting(*settings, kLanguageSetting, {}));
}

void StoreLanguageCode(const QString& code) {
  auto settings = OpenSettingsKey();
  settings->setValue(kLanguageSetting, code);
}

const WindowLanguage& LanguageToUse() {
  if (const WindowLanguage* chosen = LanguageWithCode(StoredLanguageCode()))
    return *chosen;
  return LanguageFor(QLocale::system().language());
}

void InstallTranslations(const WindowLanguage& language) {
  // Kept for the program's life: the application holds them by pointer.
  static QTranslator own;
  static QTranslator qtBase;
  // Both translators are removed first, so a second call replaces the installed catalogues instead
  // of stacking them.
  QCoreApplication::removeTranslator(&own);
  QCoreApplication::removeTranslator(&qtBase);
  // English installs neither catalogue, so the source texts show as written. A load that fails
  // simply leaves that translator out.
  if (language.language != QLocale::English) {
    if (own.load(QStringLiteral(":/translations/tessel_%1.qm").arg(language.code)))
      QCoreApplication::installTranslator(&own);
    if (qtBase.load(QLocale(language.language), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      QCoreApplication::installTranslator(&qtBase);
  }
  // This runs for English too, so the core's texts always pass through Qt's lookup.
  InstallTranslator(&TranslateWithQt);
}

}  // namespace tessel
