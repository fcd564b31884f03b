#include "ui/application.h"

#ifndef _WIN32
#include <sys/socket.h>
#include <unistd.h>
#endif
#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QSessionManager>
#include <QSocketNotifier>
#include <csignal>
#include <iostream>

#include "support/version.h"
#include "ui/about_form.h"
#include "ui/log_form.h"
#include "ui/main_window.h"
#include "ui/palette_choice.h"
#include "ui/qt_ui_bridge.h"
#include "ui/single_instance.h"
#include "ui/status_form.h"
#include "ui/ui_texts.h"
#include "ui/window_command_line.h"
#include "ui/window_language.h"

namespace tessel {
namespace {

#ifndef _WIN32
int signalPipe[2] = {-1, -1};

void OnSignal(int) {
  const char byte = 1;
  [[maybe_unused]] ssize_t n = ::write(signalPipe[1], &byte, 1);
}

// SIGTERM and SIGINT close the window the ordinary way (settings saved,
// workers stopped) instead of killing it mid-transfer. Caught from the start;
// one that comes before the window exists closes it once the loop runs.
void CatchCloseSignals() {
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
    return;
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

void CloseOnSignals(TFVelaDir& window) {
  if (signalPipe[0] < 0)
    return;
  auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &window);
  QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window] {
    char byte;
    [[maybe_unused]] ssize_t n = ::read(signalPipe[0], &byte, 1);
    window.CloseWithoutAsking();
  });
}
#else
// A Windows program with a window gets no console signals; the session's end
// comes as a logout (below).
void CatchCloseSignals() {}
void CloseOnSignals(TFVelaDir&) {}
#endif

// A desktop logout ends the program the same way: settings kept, no question.
void CloseOnLogout(TFVelaDir& window) {
  QObject::connect(qApp, &QGuiApplication::commitDataRequest, &window,
                   [&window](QSessionManager&) { window.CloseWithoutAsking(); });
}

}  // namespace

int RunTessel(int argc, char** argv) {
  if (const auto status = AnswerWindowInfoOptions(argc, argv, std::cout))
    return *status;
  CatchCloseSignals();
  QApplication app(argc, argv);
  ApplyChosenPalette();
  QApplication::setApplicationName(text::kAppTitle);
  QApplication::setApplicationDisplayName(text::kAppTitle);
  // The desktop entry's name: Wayland and the task bar match the window to it and its icon.
  QGuiApplication::setDesktopFileName(kApplicationId);
  QApplication::setWindowIcon(QIcon::fromTheme(kApplicationId));
  QApplication::setQuitOnLastWindowClosed(false);
  const WindowLanguage& language = LanguageToUse();
  InstallTranslations(language);
  app.setProperty("helpFile", QString::fromLatin1(language.helpFile));

  SingleInstance instance;
  if (!instance.Acquired())
    return 0;

  QtUiBridge bridge;
  InstallUiBridge(&bridge);
  int status = 0;
  {
    TFLogForm logForm;
    TFCmStatus statusDialog;
    statusDialog.SetLog(&logForm);
    TFAboutForm aboutForm;
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    TFVelaDir window(statusDialog, logForm, aboutForm, arguments);
    window.OnClosed = [] { QCoreApplication::exit(0); };
    CloseOnSignals(window);
    CloseOnLogout(window);
    window.show();
    status = QApplication::exec();
    // The window has stopped every worker on its way out.
  }
  InstallUiBridge(nullptr);
  return status;
}

}  // namespace tessel
