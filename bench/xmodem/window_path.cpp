/*
 * Runs the Pakett receive the way the window does and times only the receive call: a Qt status
 * form on the offscreen platform, with the transfer controller driving it. A Qt UI bridge is
 * installed for the run, and the previous bridge is put back afterwards. The QApplication is
 * created once and kept for later calls.
 */
#include "window_path.h"

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "controller/transfer_controller.h"
#include "ui/qt_ui_bridge.h"
#include "ui/status_form.h"
#include "ui/transfer_texts.h"

namespace tessel {

bool WindowPathBuilt() {
  return true;
}

double WindowPathReceive(const std::string& kitName, size_t expectedBytes,
                         const std::function<void()>& startSending, std::string& failure) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // The offscreen platform's notes would break the table of figures.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type >= QtCriticalMsg)
      std::fprintf(stderr, "%s\n", qPrintable(message));
  });
  static int argc = 1;
  static char name[] = "bench_xmodem";
  static char* argv[] = {name, nullptr};
  // Static, so one QApplication serves every call; its argc and argv must outlive it, which is why
  // they are static too.
  static QApplication* app = new QApplication(argc, argv);
  (void)app;

  QtUiBridge bridge;
  UiBridge* previous = &Ui();
  InstallUiBridge(&bridge);
  double seconds = -1;
  {
    TFCmStatus status, romStatus;
    TPortRec port;
    TXModemServer server(status, romStatus, port, bridge);
    server.Connect(kitName);
    server.StartKermitServer();
    QCoreApplication::processEvents();
    // The receive command: the server gives the link up, then the receive runs.
    server.StopKermitServer();
    // Reconnects after the stop, as the receive command does, before the calculator is told to
    // send.
    server.Connect(kitName);
    startSending();
    const auto start = std::chrono::steady_clock::now();
    const bool received = server.ReceiveByWire(Tr(text::kRcveCaption));
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!received) {
      failure = server.LastFailure();
      seconds = -1;
    } else if (server.ReceivedData.size() != expectedBytes) {
      failure = std::to_string(server.ReceivedData.size()) + " of " +
                std::to_string(expectedBytes) + " bytes arrived";
      seconds = -1;
    }
    server.Connect("");
  }
  InstallUiBridge(previous);
  return seconds;
}

}  // namespace tessel
