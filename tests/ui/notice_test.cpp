// A file that arrives while Tessel is in the background is named in a desktop
// notification, sent to a notification service on a private session bus of
// the test's own; none while the window is in front or when switched off.

#include <QAction>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QWidget>
#include <filesystem>

#include <signal.h>
#include <sys/prctl.h>

#include "support/files.h"
#include "support/ticks.h"
#include "transfer_fixture.h"
#include "ui/desktop_notice.h"

namespace tessel::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kService = "org.freedesktop.Notifications";

// The desktop's side: takes every notification and says which it was.
class NotificationService : public QDBusVirtualObject {
 public:
  struct Notice {
    QString app, summary, body;
  };

  QString introspect(const QString&) const override { return {}; }
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& bus) override {
    if (message.interface() != kService || message.member() != "Notify")
      return false;
    const QList<QVariant> args = message.arguments();
    if (args.size() != 8)
      return false;
    notices.push_back({args[0].toString(), args[3].toString(), args[4].toString()});
    bus.send(message.createReply(QVariant::fromValue(static_cast<uint>(notices.size()))));
    return true;
  }

  std::vector<Notice> notices;
};

class NoticeTest : public TransferWindowTest {
 protected:
  NoticeTest() {
    bus.setProgram("dbus-daemon");
    // Ends with the test program, also one that a time-out kills.
    bus.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    bus.setArguments({"--session", "--nofork", "--nopidfile", "--print-address=1",
                      "--address=unix:path=" + QString::fromStdString(dir / "bus")});
    bus.start();
    if (bus.waitForReadyRead(5000))
      address = QString::fromUtf8(bus.readLine()).trimmed();
    QDBusConnection desktop = QDBusConnection::connectToBus(address, kDesktop);
    desktop.registerVirtualObject("/org/freedesktop/Notifications", &service);
    desktop.registerService(kService);
  }
  ~NoticeTest() override {
    window.reset();
    QDBusConnection::disconnectFromBus(kDesktop);
    bus.terminate();
    bus.waitForFinished(5000);
  }

  // Something else is in front.
  void Elsewhere() {
    other.show();
    other.activateWindow();
    ASSERT_TRUE(WaitUntil([&] { return other.isActiveWindow(); }, 3000));
  }
  void SendFile(const std::string& name) {
    const fs::path file = dir.path() / name;
    SaveStringToFile("from the calculator", file.string());
    calc->Start({sim::Action::SendFiles({file.string()})});
    ASSERT_TRUE(WaitUntil([&] { return fs::exists(pc / name) && calc->result().finished; }, 10000));
    Serve(100);  // the bus has carried anything sent
  }
  // A calculator of its own for the next file: the last one is unplugged.
  void Replug() {
    TFVelaDir& w = *window;
    calc.reset();
    LastReceiveTick.store(GetTickCount() - ConnectionWatch::kQuietBeforeProbeMs - 1);  // probe now
    ASSERT_TRUE(WaitUntil([&] { return w.DisplayState() == dsNoDevice; }, 5000));
    Plug();
    ASSERT_TRUE(
        WaitUntil([&] { return w.DisplayState() == dsReady && w.Server().Kermit(); }, 5000));
  }

  static constexpr const char* kDesktop = "test-desktop";
  QProcess bus;
  QString address;
  NotificationService service;
  QWidget other;
};

TEST_F(NoticeTest, AFileThatArrivesInTheBackgroundIsNamedOnTheDesktop) {
  ASSERT_FALSE(address.isEmpty()) << "no dbus-daemon";
  TFVelaDir& w = Ready();
  w.Notices().UseBus(address);
  EXPECT_TRUE(w.mnuNotify->isChecked());

  Elsewhere();
  SendFile("NOTES.TXT");
  ASSERT_EQ(service.notices.size(), 1u);
  EXPECT_EQ(service.notices[0].app, "Tessel");
  EXPECT_EQ(service.notices[0].summary, "NOTES.TXT received from the calculator");
  EXPECT_EQ(service.notices[0].body, QString::fromStdString("Saved in " + pc.string()));

  // In front, the window shows it itself.
  w.activateWindow();
  ASSERT_TRUE(WaitUntil([&] { return w.isActiveWindow(); }, 3000));
  ASSERT_NO_FATAL_FAILURE(Replug());
  SendFile("FRONT.TXT");
  EXPECT_EQ(service.notices.size(), 1u);

  // Switched off in the menu: none, and off it stays at the next start.
  w.mnuNotify->trigger();
  EXPECT_FALSE(w.mnuNotify->isChecked());
  Elsewhere();
  ASSERT_NO_FATAL_FAILURE(Replug());
  SendFile("QUIET.TXT");
  EXPECT_EQ(service.notices.size(), 1u);
  w.CloseWithoutAsking();  // the server is busy until its idle notice
  EXPECT_EQ(Settings()->value("NotifyArrivals").toString(), "0");
  window.reset();
  EXPECT_FALSE(Make().mnuNotify->isChecked());
}

// Without a notification service (no desktop, or a bus without one) nothing
// is shown and nothing waits.
TEST_F(NoticeTest, WithoutANotificationServiceNothingIsShown) {
  ASSERT_FALSE(address.isEmpty()) << "no dbus-daemon";
  QDBusConnection::disconnectFromBus(kDesktop);  // the service goes with its connection
  DesktopNotice notice;
  notice.UseBus(address);
  EXPECT_FALSE(notice.Show("summary", "body"));
  notice.UseBus("unix:path=" + QString::fromStdString(dir / "no-bus"));
  EXPECT_FALSE(notice.Show("summary", "body"));
}

}  // namespace
}  // namespace tessel::testing
