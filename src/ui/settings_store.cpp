/*
 * Maps SettingsKey, a global that may be changed before the store is opened, onto QSettings names,
 * and reads values kept as text with a default.
 */
#include "ui/settings_store.h"

#include <QStringList>

namespace tessel {

std::string SettingsKey = RegistryKey;

std::unique_ptr<QSettings> OpenSettingsKey() {
  // "A\B\C" gives organisation B and application C; a single part serves as both, and no part
  // gives "Tessel".
  const QStringList parts = QString::fromStdString(SettingsKey).split('\\', Qt::SkipEmptyParts);
  const QString application = parts.size() >= 1 ? parts.last() : QStringLiteral("Tessel");
  const QString organisation = parts.size() >= 2 ? parts[parts.size() - 2] : application;
  return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, organisation,
                                     application);
}

std::string ReadSetting(QSettings& settings, const QString& name, const std::string& fallback) {
  if (!settings.contains(name))
    return fallback;
  return settings.value(name).toString().toStdString();
}

int ReadIntSetting(QSettings& settings, const QString& name, int fallback) {
  if (!settings.contains(name))
    return fallback;
  bool ok = false;
  // Trimmed, so " 42 " reads 42; "4x" gives the default.
  const int value = settings.value(name).toString().trimmed().toInt(&ok, 10);
  return ok ? value : fallback;
}

}  // namespace tessel
