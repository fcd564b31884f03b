#pragma once
// The per-user settings store. SettingsKey is the application-wide key
// ("Software\Varnholt\Tessel"); it maps to QSettings with the organisation and
// application named by its last two parts: the registry key itself on
// Windows, ~/.config/Varnholt/Tessel.conf on Linux.
//
// Threads: the UI thread only.

#include <QSettings>
#include <memory>
#include <string>

namespace tessel {

inline constexpr const char* RegistryKey = "Software\\Varnholt\\Tessel";
extern std::string SettingsKey;

std::unique_ptr<QSettings> OpenSettingsKey();

// Reads a string value stored as text; missing gives the default.
std::string ReadSetting(QSettings& settings, const QString& name, const std::string& fallback);
// Reads a decimal integer stored as text; missing or not a number gives the default.
int ReadIntSetting(QSettings& settings, const QString& name, int fallback);

}  // namespace tessel
