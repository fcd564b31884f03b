/*
 * Shows a desktop notification: first as a Notify call on a D-Bus connection, then, if that fails,
 * as a balloon of a tray icon. In builds without D-Bus support the bus path always fails and only
 * the tray is tried. UseBus can point the bus path at a private connection, which the object owns
 * and drops again on replacement or destruction.
 */
#include "ui/desktop_notice.h"

#include <QApplication>
#include <QIcon>
#include <QSystemTrayIcon>
#include <QVariantMap>

#ifdef TESSEL_HAVE_DBUS
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#endif

#include "support/version.h"
#include "ui/ui_texts.h"

namespace tessel {
namespace {

// Used both as the service's bus name and as the interface name of the Notify call.
constexpr const char* kService = "org.freedesktop.Notifications";
constexpr int kTrayMessageMs = 8000;

}  // namespace

DesktopNotice::DesktopNotice(QObject* parent) : QObject(parent) {}

DesktopNotice::~DesktopNotice() {
#ifdef TESSEL_HAVE_DBUS
  // Only a private connection made by UseBus is dropped here; the session bus is shared and is
  // left alone.
  if (!busName_.isEmpty())
    QDBusConnection::disconnectFromBus(busName_);
#endif
}

void DesktopNotice::UseBus(const QString& address) {
#ifdef TESSEL_HAVE_DBUS
  // The connection name is fixed, so an earlier connection must go before the name can be reused.
  if (!busName_.isEmpty())
    QDBusConnection::disconnectFromBus(busName_);
  busName_.clear();
  if (!address.isEmpty()) {
    busName_ = QStringLiteral("tessel-notices");
    QDBusConnection::connectToBus(address, busName_);
  }
#else
  Q_UNUSED(address);
#endif
}

bool DesktopNotice::Show(const QString& summary, const QString& body) {
  // Short-circuits, so the tray is used only when the bus path gives false.
  return ShowOnBus(summary, body) || ShowInTray(summary, body);
}

bool DesktopNotice::ShowOnBus(const QString& summary, const QString& body) {
#ifdef TESSEL_HAVE_DBUS
  QDBusConnection bus =
      busName_.isEmpty() ? QDBusConnection::sessionBus() : QDBusConnection(busName_);
  // interface() can be null on a connection that is not usable, so both are checked before the
  // registry is queried.
  if (!bus.isConnected() || !bus.interface())
    return false;
  // A service that is started on demand is not registered until then.
  QDBusConnectionInterface* names = bus.interface();
  if (!names->isServiceRegistered(kService) &&
      !names->activatableServiceNames().value().contains(kService))
    return false;
  QDBusMessage notify = QDBusMessage::createMethodCall(kService, "/org/freedesktop/Notifications",
                                                       kService, "Notify");
  QVariantMap hints;
  hints.insert("desktop-entry", QString(kApplicationId));
  // Notify's arguments in order: application name, replaces-id 0 for a new notice, icon name,
  // summary, body, no actions, hints, and expiry -1 for the server's default.
  notify << QString(text::kAppTitle) << 0u << QString(kApplicationId) << summary << body
         << QStringList() << hints << -1;
  // send queues the call without waiting for a reply; true means only that it went out.
  return bus.send(notify);
#else
  Q_UNUSED(summary);
  Q_UNUSED(body);
  return false;
#endif
}

bool DesktopNotice::ShowInTray(const QString& summary, const QString& body) {
  if (!QSystemTrayIcon::isSystemTrayAvailable() || !QSystemTrayIcon::supportsMessages())
    return false;
  // The tray icon is made once, on first use, and the QObject parent deletes it with this object.
  if (!tray_) {
    tray_ = new QSystemTrayIcon(QApplication::windowIcon(), this);
    tray_->setToolTip(text::kAppTitle);
  }
  tray_->show();
  tray_->showMessage(summary, body, QSystemTrayIcon::Information, kTrayMessageMs);
  return true;
}

}  // namespace tessel
