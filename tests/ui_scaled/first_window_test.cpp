// The windows on a 1366 x 768 screen at 200 %: the main window at a first
// start and with bounds stored on a larger screen, the help viewer and the
// screen capture window, open wholly on the screen.

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include "ui/capture_form.h"
#include "ui/help_viewer.h"
#include "ui_fixture.h"

namespace tessel::testing {
namespace {

class ScaledWindowTest : public WindowTest {
 protected:
  // The screen's free area, and the window shown as the program shows it.
  QRect Area() const { return QGuiApplication::primaryScreen()->availableGeometry(); }
  void ShowWindow() {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }
};

TEST_F(ScaledWindowTest, TheScreenIs1366x768At200Percent) {
  QScreen* screen = QGuiApplication::primaryScreen();
  EXPECT_EQ(screen->geometry().size() * screen->devicePixelRatio(), QSize(1366, 768));
  EXPECT_EQ(screen->devicePixelRatio(), 2.0);
}

TEST_F(ScaledWindowTest, TheFirstWindowFitsTheScreen) {
  TFVelaDir& w = Make();
  ShowWindow();
  EXPECT_TRUE(Area().contains(w.frameGeometry()))
      << w.frameGeometry().x() << "," << w.frameGeometry().y() << " " << w.frameGeometry().width()
      << "x" << w.frameGeometry().height();
  // Where it fits, the designed width stays.
  EXPECT_EQ(w.width(), 540);
}

TEST_F(ScaledWindowTest, BoundsStoredOnALargerScreenAreFittedToThisOne) {
  struct Case {
    int left, top, width, height;
  } cases[] = {
      {436, 176, 540, 417},    // the designed bounds, saved at 100 %
      {900, 600, 1200, 900},   // larger than this screen, beyond its corner
      {-300, -200, 400, 380},  // above and left of it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.left << "," << c.top << " " << c.width << "x" << c.height);
    {
      auto settings = Settings();
      settings->setValue("VelaDir/Left", QString::number(c.left));
      settings->setValue("VelaDir/Top", QString::number(c.top));
      settings->setValue("VelaDir/Width", QString::number(c.width));
      settings->setValue("VelaDir/Height", QString::number(c.height));
    }
    TFVelaDir& w = Make();
    ShowWindow();
    EXPECT_TRUE(Area().contains(w.frameGeometry()))
        << w.frameGeometry().x() << "," << w.frameGeometry().y() << " " << w.frameGeometry().width()
        << "x" << w.frameGeometry().height();
    EXPECT_GE(w.height(), std::min(w.minimumHeight(), 375));
    window.reset();
  }
}

TEST_F(ScaledWindowTest, TheHelpViewerFitsTheScreen) {
  TFVelaDir& w = Make();
  w.mnuContentsHelp->trigger();
  auto* viewer = w.findChild<HelpViewer*>("HelpViewer");
  ASSERT_NE(viewer, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer));
  EXPECT_TRUE(Area().contains(viewer->frameGeometry()))
      << viewer->frameGeometry().width() << "x" << viewer->frameGeometry().height();
}

// The screen is 683 x 384 in the window's units: the capture window shows the
// picture as large as still fits, two device pixels for each calculator pixel.
TEST_F(ScaledWindowTest, TheCaptureWindowFitsTheScreenAndDrawsWholeDevicePixels) {
  TFCapture capture;
  for (int choice : {2, 4, TFCapture::FitZoom}) {
    SCOPED_TRACE(choice);
    capture.SetZoomChoice(choice);
    capture.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&capture));
    EXPECT_TRUE(Area().contains(capture.frameGeometry()))
        << capture.frameGeometry().width() << "x" << capture.frameGeometry().height();
    EXPECT_EQ(capture.ShownZoom(), 1);
    const QPixmap shown = capture.Image1->pixmap();
    EXPECT_EQ(shown.size(), capture.Picture().size() * 2);
    EXPECT_EQ(shown.devicePixelRatio(), 2.0);
    // What is copied and saved is the zoom chosen, whatever the screen holds.
    EXPECT_EQ(capture.OutputZoom(), choice == TFCapture::FitZoom ? 1 : choice);
    capture.hide();
  }
}

}  // namespace
}  // namespace tessel::testing
