#pragma once
// The window with the virtual calculator on the socket USB device, and the
// answers for the transfers' modal dialogs: file dialogs and questions answer
// from queues, a dialog shown by a modal call runs a test body inside its
// own event loop.

#include <QDialog>
#include <QTimer>
#include <deque>
#include <filesystem>
#include <optional>

#include "sim/virtual_calculator.h"
#include "ui/transfer_dialogs.h"
#include "ui_fixture.h"

namespace tessel::testing {

// A file dialog answer that takes the name the dialog proposed.
inline const std::string kProposed = "<the proposed name>";

// Runs body once dialog is shown (by a modal call made after this), then
// closes the dialog if the body left it open.
inline void WhenShown(QDialog* dialog, std::function<void()> body) {
  auto* timer = new QTimer(dialog);
  timer->setInterval(20);
  QObject::connect(timer, &QTimer::timeout, dialog, [dialog, timer, body = std::move(body)] {
    if (!dialog->isVisible())
      return;
    timer->stop();
    timer->deleteLater();
    body();
    if (dialog->isVisible())
      dialog->reject();
  });
  timer->start();
}

class TransferWindowTest : public WindowTest {
 protected:
  TransferWindowTest() {
    std::filesystem::create_directories(pc);
    Settings()->setValue("dir", QString::fromStdString(pc.string()));
    SetFileDialogHook([this](const FileDialogRequest& request) -> std::optional<std::string> {
      fileRequests.push_back(request);
      if (fileAnswers.empty())
        return std::nullopt;
      std::optional<std::string> answer = fileAnswers.front();
      fileAnswers.pop_front();
      if (answer && *answer == kProposed)
        return request.proposed;
      return answer;
    });
    SetQuestionHook([this](const std::string& caption, const std::string& text) {
      questions.push_back(caption + ": " + text);
      const bool yes = !answers.empty() && answers.front();
      if (!answers.empty())
        answers.pop_front();
      return yes;
    });
  }
  ~TransferWindowTest() override {
    window.reset();
    calc.reset();
    SetFileDialogHook({});
    SetQuestionHook({});
  }

  void Plug(const sim::Faults& faults = {}) {
    sim::Timing timing;
    timing.startWaitMs = 20000;
    timing.packetTimeoutMs = 1000;
    timing.romQuietMs = 1500;
    sim::LinkOptions link = sim::LinkOptions::Usb(dir.path().string());
    link.faults = faults;
    calc = std::make_unique<sim::VirtualCalculator>(link, timing);
  }

  // The window shown, the calculator plugged in and served.
  TFVelaDir& Ready(const sim::Faults& faults = {}) {
    TFVelaDir& w = Make();
    w.show();
    Plug(faults);
    EXPECT_TRUE(
        WaitUntil([&] { return w.DisplayState() == dsReady && w.Server().Kermit(); }, 5000));
    return w;
  }

  std::filesystem::path pc = dir.path() / "pc";
  std::unique_ptr<sim::VirtualCalculator> calc;
  std::deque<std::optional<std::string>> fileAnswers;  // nullopt: Cancel
  std::vector<FileDialogRequest> fileRequests;
  std::deque<bool> answers;            // missing: No
  std::vector<std::string> questions;  // "caption: text"
};

}  // namespace tessel::testing
