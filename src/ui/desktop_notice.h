#pragma once
// A desktop notification: through the desktop's notification service on the
// session bus where there is one (freedesktop notifications), else as a
// message of a tray icon where the desktop has a tray. Never waits for the
// desktop: the bus call goes out and is not answered.
//
// Threads: the UI thread only.

#include <QObject>
#include <QString>
#include <memory>

class QSystemTrayIcon;

namespace tessel {

class DesktopNotice : public QObject {
 public:
  explicit DesktopNotice(QObject* parent = nullptr);
  ~DesktopNotice() override;

  // False when this desktop has no way to show it.
  bool Show(const QString& summary, const QString& body);

  // The bus to reach the service on, by its address (a test's own bus);
  // empty: the session bus.
  void UseBus(const QString& address);

 private:
  bool ShowOnBus(const QString& summary, const QString& body);
  bool ShowInTray(const QString& summary, const QString& body);

  QString busName_;  // a connection of our own, or empty for the session bus
  QSystemTrayIcon* tray_ = nullptr;
};

}  // namespace tessel
