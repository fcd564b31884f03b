// The screen capture window with the virtual calculator: opened by the poll
// when the calculator starts a dump, or by the user; the picture for each
// border, Copy, Save as PNG and BMP, the border setting, and a calculator
// unplugged while the window is open.

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <regex>

#include "protocols/screen_capture.h"
#include "support/files.h"
#include "transfer_fixture.h"
#include "ui/capture_form.h"
#include "ui/settings_store.h"
#include "ui/transfer_texts.h"
#include "ui/translated.h"

namespace tessel::testing {
namespace {

namespace fs = std::filesystem;

// Where the picture of `dump` with border B differs from what it should be;
// empty when it matches.
std::string PictureFault(const QImage& image, const ByteString& dump, int border) {
  const int width = ScreenWidth + 4 * border, height = ScreenHeight + 4 * border;
  if (image.width() != width || image.height() != height)
    return "size " + std::to_string(image.width()) + " x " + std::to_string(image.height());
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int ring = std::min({x, y, width - 1 - x, height - 1 - y});
      bool black = ring < border;
      const int c = x - 2 * border, r = y - 2 * border;
      if (c >= 0 && c < ScreenWidth && r >= 0 && r < ScreenHeight)
        black = DumpPixel(dump, c, r);
      const QRgb pixel = image.pixel(x, y) & 0xFFFFFF;
      if (pixel != (black ? 0x000000u : 0xFFFFFFu))
        return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    }
  return {};
}

class CaptureTest : public TransferWindowTest {
 protected:
  TFCapture& Capture() { return *window->findChild<TFCapture*>("TFCapture"); }

  // Runs body in the capture window once it is open, then closes it; fails
  // when the window does not open and close within the deadline.
  void WhileOpen(const std::function<void()>& open, std::function<void(TFCapture&)> body) {
    TFCapture& capture = Capture();
    bool ran = false;
    WhenShown(&capture, [&] {
      ran = true;
      body(capture);
      capture.btnClose->click();
    });
    open();
    EXPECT_TRUE(WaitUntil([&] { return ran && !capture.isVisible(); }, 20000));
  }

  bool WaitForDump(TFCapture& capture) {
    return WaitUntil([&] { return capture.Dump().size() == ScreenDumpSize; }, 10000);
  }
};

TEST_F(CaptureTest, ADumpTheCalculatorStartsOpensTheWindowWhichDrawsEachBorder) {
  TFVelaDir& w = Ready();
  WhileOpen([&] { calc->Start({sim::Action::Screen("pattern")}); },
            [&](TFCapture& capture) {
              ASSERT_TRUE(WaitForDump(capture));
              ASSERT_TRUE(calc->WaitFor(5000));
              const ByteString sent = calc->result().sent;
              ASSERT_EQ(capture.Dump(), sent);
              for (int border : {0, 1, 5}) {
                SCOPED_TRACE("border " + std::to_string(border));
                capture.trkbBorder->setValue(border);
                EXPECT_EQ(PictureFault(capture.Picture(), sent, border), "");
                EXPECT_EQ(capture.Image1->size(), 2 * capture.Picture().size());
                EXPECT_EQ(capture.Image1->x(), (capture.width() - capture.Image1->width()) / 2);
              }
              capture.btnCopy->click();
              const QImage copied = QGuiApplication::clipboard()->image();
              EXPECT_EQ(PictureFault(copied, sent, 5), "");
            });
  EXPECT_EQ(Capture().ReceiveThread(), nullptr);
  EXPECT_EQ(Settings()->value("ScreenCapt/Border").toString(), "5");
  // The poll serves the calculator again once the window is closed.
  EXPECT_TRUE(WaitUntil([&] { return w.Server().Kermit() != nullptr; }, 7000));
}

// On USB the calculator can send only once the window has opened the device:
// a dump sent at once is the first thing on the link and arrives whole.
TEST_F(CaptureTest, ADumpSentTheMomentTheCalculatorIsConnectedArrivesWhole) {
  TFVelaDir& w = Make();
  w.show();
  WhileOpen(
      [&] {
        Plug();
        calc->Start({sim::Action::Screen("pattern")});
      },
      [&](TFCapture& capture) {
        ASSERT_TRUE(WaitForDump(capture));
        ASSERT_TRUE(calc->WaitFor(5000));
        EXPECT_EQ(capture.Dump(), calc->result().sent);
      });
}

TEST_F(CaptureTest, ADumpSentJustBeforeAnUnplugIsStillShown) {
  Ready();
  WhileOpen(
      [&] {
        calc->Start({sim::Action::Screen("pattern")});
        ASSERT_TRUE(calc->WaitFor(5000));
        calc->Unplug();
      },
      [&](TFCapture& capture) {
        ASSERT_TRUE(WaitForDump(capture));
        EXPECT_EQ(capture.Dump(), calc->result().sent);
      });
}

TEST_F(CaptureTest, OpenedByTheUserTheWindowReceivesAndSavesPngAndBmp) {
  TFVelaDir& w = Ready();
  const std::string png = dir / "shot.png";
  WhileOpen(
      [&] { w.tbtnScrnCapture->trigger(); },
      [&](TFCapture& capture) {
        calc->Start({sim::Action::Screen("banded", true)});
        ASSERT_TRUE(WaitForDump(capture));
        ASSERT_TRUE(calc->WaitFor(5000));
        const ByteString sent = calc->result().sent;
        ASSERT_EQ(capture.Dump(), sent);
        capture.trkbBorder->setValue(2);

        fileAnswers = {png, dir / "shot"};
        capture.btnSave->click();
        capture.btnSave->click();
        ASSERT_EQ(fileRequests.size(), 2u);
        EXPECT_EQ(fileRequests[0].defaultSuffix, "bmp");
        // A name of its own, first in the home folder, then where the last one went.
        const std::regex named(".*/screen-\\d{8}-\\d{6}\\.png");
        EXPECT_TRUE(std::regex_match(fileRequests[0].proposed, named)) << fileRequests[0].proposed;
        EXPECT_EQ(fs::path(fileRequests[0].proposed).parent_path(),
                  fs::path(QDir::homePath().toStdString()));
        EXPECT_TRUE(std::regex_match(fileRequests[1].proposed, named));
        EXPECT_EQ(fs::path(fileRequests[1].proposed).parent_path(), dir.path());
        EXPECT_EQ(PictureFault(QImage(QString::fromStdString(png), "PNG"), sent, 2), "");
        EXPECT_EQ(PictureFault(QImage(QString::fromStdString(dir / "shot.bmp"), "BMP"), sent, 2),
                  "");
        EXPECT_TRUE(questions.empty());
        EXPECT_TRUE(boxes.empty());

        // An existing file is replaced only when the user agrees.
        capture.trkbBorder->setValue(0);
        fileAnswers = {png, png};
        answers = {false, true};
        capture.btnSave->click();
        EXPECT_EQ(QImage(QString::fromStdString(png)).width(), ScreenWidth + 8);
        capture.btnSave->click();
        EXPECT_EQ(PictureFault(QImage(QString::fromStdString(png)), sent, 0), "");
        ASSERT_EQ(questions.size(), 2u);
        EXPECT_NE(questions[0].find(png + " already exists"), std::string::npos);

        // A write that fails says so and changes nothing else.
        fileAnswers = {(dir.path() / "missing" / "shot.png").string()};
        capture.btnSave->click();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].rfind("Screen Capture: The picture could not be saved", 0), 0u)
            << boxes[0];
        EXPECT_EQ(capture.Dump(), sent);
      });
}

// Open, the window holds the link, so the calculator cannot send files: both
// windows say so, and the log keeps each screen.
TEST_F(CaptureTest, OpenTheWindowsSayTheCalculatorCanSendOnlyItsScreen) {
  TFVelaDir& w = Ready();
  WhileOpen(
      [&] { w.mnuCaptureScreen->trigger(); },
      [&](TFCapture& capture) {
        EXPECT_TRUE(WaitUntil(
            [&] { return capture.lblState->text().toStdString() == Tr(text::kCaptureWaiting); },
            3000));
        EXPECT_EQ(w.StatusText->text().toStdString(), Tr(text::kCaptureHoldsLink));
        calc->Start({sim::Action::Screen("pattern")});
        ASSERT_TRUE(WaitForDump(capture));
      });
  EXPECT_TRUE(w.StatusText->text().isEmpty());
  EXPECT_TRUE(log.Memo1->toPlainText().contains(Translated(text::kCaptureLogged)));
}

TEST_F(CaptureTest, UnpluggedWhileOpenTheReceiveStopsAndTheWindowSaysWhatToDo) {
  TFVelaDir& w = Ready();
  WhileOpen([&] { w.mnuCaptureScreen->trigger(); },
            [&](TFCapture& capture) {
              ASSERT_TRUE(WaitUntil([&] { return capture.ReceiveThread() != nullptr; }, 2000));
              TReceiveThread* thread = capture.ReceiveThread();
              calc->Unplug();
              EXPECT_TRUE(WaitUntil([&] { return thread->Finished(); }, 3000));
              EXPECT_EQ(capture.lblState->text().toStdString(), Tr(text::kCaptureUnplugged));
              calc->Replug();
              Serve(1200);
              EXPECT_EQ(capture.ReceiveThread(), thread);  // not restarted until reopened
            });
}

TEST_F(CaptureTest, ClosingTheMainWindowClosesTheCaptureWindowAndThenItself) {
  TFVelaDir& w = Ready();
  bool closed = false;
  w.OnClosed = [&] { closed = true; };
  WhileOpen([&] { w.mnuCaptureScreen->trigger(); },
            [&](TFCapture& capture) {
              ASSERT_TRUE(WaitUntil([&] { return capture.ReceiveThread() != nullptr; }, 2000));
              w.close();
              EXPECT_FALSE(capture.isVisible());
              EXPECT_EQ(capture.ReceiveThread(), nullptr);
            });
  EXPECT_TRUE(WaitUntil([&] { return closed; }, 3000));
}

TEST_F(CaptureTest, WithoutACalculatorNoReceiveStarts) {
  TFVelaDir& w = Make();
  WhileOpen([&] { w.CaptureWindow.ShowCapture(UsbDeviceName, {}); },
            [&](TFCapture& capture) {
              Serve(1300);
              EXPECT_EQ(capture.ReceiveThread(), nullptr);
              EXPECT_EQ(capture.lblState->text().toStdString(), Tr(text::kCaptureNoDevice));
            });
}

TEST_F(UiTest, TheStoredBorderIsClampedAndMovesThePicture) {
  const std::vector<std::pair<std::optional<QString>, int>> cases = {
      {"9", 5}, {"-3", 0}, {"abc", 1}, {std::nullopt, 1}, {"4", 4}};
  for (const auto& [stored, expected] : cases) {
    SCOPED_TRACE(stored.value_or("(missing)").toStdString());
    {
      auto settings = Settings();
      if (stored)
        settings->setValue("ScreenCapt/Border", *stored);
      else
        settings->remove("ScreenCapt/Border");
    }
    TFCapture capture;
    EXPECT_EQ(capture.trkbBorder->value(), expected);
    EXPECT_EQ(capture.Picture().width(), ScreenWidth + 4 * expected);
  }
  TFCapture capture;
  capture.trkbBorder->setValue(1);
  EXPECT_EQ(capture.Image1->size(), QSize(270, 136));
  capture.trkbBorder->setValue(3);
  EXPECT_EQ(capture.Image1->size(), QSize(286, 152));
  EXPECT_EQ(capture.Image1->x(), (capture.width() - 286) / 2);
  // With no dump the empty frame is copied.
  capture.mnuCopyClick();
  EXPECT_EQ(PictureFault(QGuiApplication::clipboard()->image(), {}, 3), "");
}

}  // namespace
}  // namespace tessel::testing
