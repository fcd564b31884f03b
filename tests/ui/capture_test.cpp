// The screen capture window with the virtual calculator: opened by the poll
// when the calculator starts a dump, or by the user; the picture for each
// border, Copy, Save as PNG and BMP, the border setting, and a calculator
// unplugged while the window is open.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <regex>

#include "protocols/screen_capture.h"
#include "support/files.h"
#include "transfer_fixture.h"
#include "ui/capture_form.h"
#include "ui/capture_picture.h"
#include "ui/settings_store.h"
#include "ui/transfer_dialogs.h"
#include "ui/transfer_texts.h"
#include "ui/translated.h"

namespace tessel::testing {
namespace {

namespace fs = std::filesystem;

// Where the picture of `dump` with border B at a zoom differs from what it
// should be; empty when it matches.
std::string PictureFault(const QImage& image, const ByteString& dump, int border, int zoom = 1) {
  const int width = ScreenWidth + 4 * border, height = ScreenHeight + 4 * border;
  if (image.width() != width * zoom || image.height() != height * zoom)
    return "size " + std::to_string(image.width()) + " x " + std::to_string(image.height());
  for (int zy = 0; zy < height * zoom; ++zy)
    for (int zx = 0; zx < width * zoom; ++zx) {
      const int x = zx / zoom, y = zy / zoom;
      const int ring = std::min({x, y, width - 1 - x, height - 1 - y});
      bool black = ring < border;
      const int c = x - 2 * border, r = y - 2 * border;
      if (c >= 0 && c < ScreenWidth && r >= 0 && r < ScreenHeight)
        black = DumpPixel(dump, c, r);
      const QRgb pixel = image.pixel(zx, zy) & 0xFFFFFF;
      if (pixel != (black ? 0x000000u : 0xFFFFFFu))
        return "pixel (" + std::to_string(zx) + ", " + std::to_string(zy) + ")";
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
              capture.SetZoomChoice(1);  // the picture at its own size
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
        capture.SetZoomChoice(1);  // the picture at its own size

        // PNG is offered first: a name typed without an ending becomes a PNG.
        fileAnswers = {png, dir / "shot.bmp", dir / "plain"};
        for (int save = 0; save < 3; ++save) capture.btnSave->click();
        ASSERT_EQ(fileRequests.size(), 3u);
        EXPECT_EQ(fileRequests[0].defaultSuffix, "png");
        EXPECT_EQ(fileRequests[0].filter.rfind("PNG pictures (*.png);;", 0), 0u);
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
        EXPECT_EQ(PictureFault(QImage(QString::fromStdString(dir / "plain.png"), "PNG"), sent, 2),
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
  capture.SetZoomChoice(1);
  capture.mnuCopyClick();
  EXPECT_EQ(PictureFault(QGuiApplication::clipboard()->image(), {}, 3), "");
}

// A dump whose pixels differ from their neighbours: a zoom that blends or
// shifts a pixel shows in it.
ByteString PatternDump() {
  ByteString dump(ScreenDumpSize, '\0');
  dump[0] = static_cast<char>(ScreenDumpMarker);
  for (size_t i = 2; i < dump.size(); ++i) dump[i] = static_cast<char>((i * 37) & 0xFF);
  return dump;
}

TEST_F(UiTest, TheZoomShowsCopiesAndSavesThePictureInWholePixels) {
  const ByteString dump = PatternDump();
  std::vector<std::string> saved;
  SetFileDialogHook([&](const FileDialogRequest&) -> std::optional<std::string> {
    return saved.empty() ? std::nullopt : std::optional<std::string>(saved.back());
  });
  {
    TFCapture capture;
    capture.show();  // its screen decides how large Fit is
    capture.SetDump(dump);
    capture.trkbBorder->setValue(1);
    capture.SetZoomChoice(TFCapture::FitZoom);
    const int fit = capture.ShownZoom();
    EXPECT_GE(fit, 3);  // the test's 800 x 600 screen holds the window at 3x
    const std::vector<std::pair<int, int>> cases = {
        {1, 1}, {2, 2}, {3, 3}, {4, std::min(4, fit)}, {TFCapture::FitZoom, fit}};
    for (const auto& [choice, shown] : cases) {
      SCOPED_TRACE("zoom " + std::to_string(choice));
      capture.SetZoomChoice(choice);
      EXPECT_EQ(capture.ShownZoom(), shown);
      EXPECT_EQ(capture.Image1->size(), capture.Picture().size() * shown);
      EXPECT_EQ(PictureFault(capture.Image1->pixmap().toImage(), dump, 1, shown), "");
      EXPECT_EQ(capture.Image1->x(), (capture.width() - capture.Image1->width()) / 2);
      // The largest border still leaves the controls below the picture uncovered.
      capture.trkbBorder->setValue(MaxScreenBorder);
      EXPECT_LT(capture.Image1->geometry().bottom(), capture.lblState->y());
      EXPECT_LE(capture.Image1->geometry().right(), capture.width());
      capture.trkbBorder->setValue(1);
      EXPECT_TRUE(capture.screen()->availableGeometry().contains(capture.geometry()));
      // Copied at the zoom chosen; Fit copies what it shows.
      EXPECT_EQ(capture.OutputZoom(), choice == TFCapture::FitZoom ? fit : choice);
      capture.mnuCopyClick();
      EXPECT_EQ(PictureFault(QGuiApplication::clipboard()->image(), dump, 1, capture.OutputZoom()),
                "");
    }
    // Saved at 2x: twice the size, every pixel a square of four.
    capture.SetZoomChoice(2);
    for (const char* name : {"twice.png", "twice.bmp"}) {
      SCOPED_TRACE(name);
      saved.push_back(dir / name);
      capture.btnSaveClick();
      EXPECT_EQ(PictureFault(QImage(QString::fromStdString(saved.back())), dump, 1, 2), "");
    }
    capture.SetZoomChoice(3);
    capture.reject();
  }
  SetFileDialogHook({});
  // The zoom is kept for the next time; a stored value that is none of the
  // choices gives the window's 2x.
  EXPECT_EQ(Settings()->value("ScreenCapt/Zoom").toString(), "3");
  EXPECT_EQ(TFCapture().ZoomChoice(), 3);
  for (const char* stored : {"9", "-1", "big"}) {
    SCOPED_TRACE(stored);
    Settings()->setValue("ScreenCapt/Zoom", stored);
    EXPECT_EQ(TFCapture().ZoomChoice(), 2);
  }
}

// Dragged into another program, the picture goes as an image, as PNG data
// and as a PNG file, each at the zoom chosen.
TEST_F(UiTest, ADraggedPictureCarriesTheImageAndAPngFile) {
  const ByteString dump = PatternDump();
  TFCapture capture;
  capture.SetDump(dump);
  capture.trkbBorder->setValue(2);
  capture.SetZoomChoice(3);
  const std::unique_ptr<QMimeData> data(capture.DragData());
  EXPECT_EQ(PictureFault(qvariant_cast<QImage>(data->imageData()), dump, 2, 3), "");
  EXPECT_EQ(PictureFault(QImage::fromData(data->data("image/png"), "PNG"), dump, 2, 3), "");
  ASSERT_EQ(data->urls().size(), 1);
  const QString file = data->urls()[0].toLocalFile();
  EXPECT_TRUE(file.endsWith(".png")) << file.toStdString();
  EXPECT_EQ(PictureFault(QImage(file, "PNG"), dump, 2, 3), "");
}

// The real save dialog: PNG is offered first, and a name typed without an
// ending gets that of the kind of file chosen.
TEST_F(UiTest, TheSaveDialogEndsATypedNameAsTheKindOfFileChosen) {
  for (const auto& [filter, ending] :
       std::vector<std::pair<int, std::string>>{{0, ".png"}, {1, ".bmp"}}) {
    SCOPED_TRACE(ending);
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [&, filter = filter] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog)
        return;
      answer.stop();
      auto* kinds = dialog->findChild<QComboBox*>("fileTypeCombo");
      ASSERT_NE(kinds, nullptr);
      EXPECT_EQ(kinds->itemText(0), "PNG pictures (*.png)");
      // Chosen from the keyboard, as a user does.
      while (kinds->currentIndex() < filter) QTest::keyClick(kinds, Qt::Key_Down);
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText("plain");
      static_cast<QDialog*>(dialog)->accept();  // the dialog's own accept, as Save does
    });
    answer.start();
    FileDialogRequest request;
    request.save = true;
    request.proposed = dir.path().string();
    request.filter = Tr(text::kPictureFilter);
    request.defaultSuffix = "png";
    EXPECT_EQ(AskFileName(nullptr, request), (dir.path() / ("plain" + ending)).string());
  }
}

// On a screen at 125 % or 200 % the picture is drawn in whole device pixels
// for each calculator pixel, never smeared over a fraction of one.
TEST(ShownPixmap, EveryPixelIsASquareOfWholeDevicePixels) {
  const ByteString dump = PatternDump();
  const ScreenPicture picture = DrawScreenPicture(dump, 1);
  const struct {
    int zoom;
    qreal ratio;
    int devicePixels;  // per calculator pixel
  } cases[] = {{1, 1.0, 1}, {2, 1.0, 2}, {2, 1.25, 2}, {2, 1.5, 3}, {2, 2.0, 4}, {3, 2.0, 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.zoom) + "x at " + std::to_string(c.ratio));
    const QPixmap pixmap = ShownPixmap(picture, c.zoom, c.ratio);
    EXPECT_EQ(pixmap.devicePixelRatio(), c.ratio);
    EXPECT_EQ(PictureFault(pixmap.toImage(), dump, 1, c.devicePixels), "");
  }
}

}  // namespace
}  // namespace tessel::testing
