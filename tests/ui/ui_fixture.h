#pragma once
// Qt for the window tests: one QApplication on the offscreen platform, the
// Qt UI bridge, settings in a temporary folder, and a main window with its
// dialogs.

#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "link/port.h"
#include "testlib/temp_dir.h"
#include "ui/about_form.h"
#include "ui/log_form.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/qt_ui_bridge.h"
#include "ui/status_form.h"

// Readable QStrings in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace tessel::testing {

// Serves Qt events until done() or the deadline; returns done()'s last value.
inline bool WaitUntil(const std::function<bool()>& done, int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline)
      return done();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

// Serves Qt events for a while (only where nothing can be waited for).
inline void Serve(int ms) {
  WaitUntil([] { return false; }, ms);
}

class UiTest : public ::testing::Test {
 protected:
  UiTest() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString((dir / "settings")));
    ::setenv("TESSEL_USB_ROOT", dir.path().c_str(), 1);
    LastReceiveTick.store(0);
    InstallUiBridge(&bridge);
    SetMessageBoxRecorder([this](const std::string& caption, const std::string& text) {
      boxes.push_back(caption + ": " + text);
    });
  }
  ~UiTest() override {
    SetMessageBoxRecorder({});
    SetQuestionAnswerer({});
    InstallUiBridge(nullptr);
    ::unsetenv("TESSEL_USB_ROOT");
  }

  std::unique_ptr<QSettings> Settings() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, "Varnholt",
                                       "Tessel");
  }

  TempDir dir;
  QtUiBridge bridge;
  std::vector<std::string> boxes;  // message boxes the code showed: "caption: text"
};

class WindowTest : public UiTest {
 protected:
  WindowTest() {
    status.SetLog(&log);
    if (const char* home = std::getenv("HOME"))
      savedHome = home;
    std::filesystem::create_directories(home);
    ::setenv("HOME", home.c_str(), 1);
  }
  ~WindowTest() override {
    window.reset();
    ::setenv("HOME", savedHome.c_str(), 1);
  }

  TFVelaDir& Make(const QStringList& arguments = {}) {
    window = std::make_unique<TFVelaDir>(status, log, about, arguments);
    return *window;
  }

  // Activates the shown window and waits out the About box, which shows
  // briefly after the first activation and takes the keyboard meanwhile.
  bool ActivateAfterAbout(TFVelaDir& w) {
    w.activateWindow();
    WaitUntil([&] { return about.isVisible(); }, 2000);
    return WaitUntil(
        [&] {
          if (!about.isVisible() && !w.isActiveWindow())
            w.activateWindow();
          return !about.isVisible() && w.isActiveWindow();
        },
        3000);
  }

  std::string savedHome;
  std::filesystem::path home = dir / "home";  // the folder shown at first start
  TFLogForm log;
  TFCmStatus status;
  TFAboutForm about;
  std::unique_ptr<TFVelaDir> window;
};

}  // namespace tessel::testing
