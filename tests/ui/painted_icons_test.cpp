// The window's own icons read on a light and on a dark palette, and at 200 %
// are drawn for the screen's pixels rather than enlarged.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <cmath>

#include "ui/painted_icons.h"
#include "ui/palette_choice.h"

namespace tessel::testing {
namespace {

double Lightness(QRgb rgb) {
  return (0.2126 * qRed(rgb) + 0.7152 * qGreen(rgb) + 0.0722 * qBlue(rgb)) / 255.0;
}

// The largest difference in lightness between the icon's pixels and the window behind it.
double Contrast(const QIcon& icon, const QColor& window, int side) {
  QImage image(side, side, QImage::Format_ARGB32);
  image.fill(window);
  {
    QPainter painter(&image);
    icon.paint(&painter, image.rect());
  }
  double most = 0;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x)
      most = std::max(most, std::abs(Lightness(image.pixel(x, y)) - Lightness(window.rgb())));
  return most;
}

class PaintedIconsTest : public ::testing::Test {
 protected:
  ~PaintedIconsTest() override { QApplication::setPalette(saved); }
  QPalette saved = QApplication::palette();
};

TEST_F(PaintedIconsTest, EveryIconReadsOnALightAndADarkPalette) {
  QPalette light;
  light.setColor(QPalette::Window, QColor(239, 239, 239));
  light.setColor(QPalette::WindowText, Qt::black);
  light.setColor(QPalette::Base, Qt::white);
  for (const QPalette& palette : {light, DarkPalette()}) {
    QApplication::setPalette(palette);
    const QColor window = palette.color(QPalette::Window);
    SCOPED_TRACE(window.name().toStdString());
    for (int kind = 0; kind <= int(PaintedIcon::Close); ++kind) {
      SCOPED_TRACE(kind);
      for (int side : {16, 32})
        EXPECT_GT(Contrast(MakePaintedIcon(PaintedIcon(kind)), window, side), 0.45);
    }
  }
}

TEST_F(PaintedIconsTest, At200PercentTheIconIsDrawnForTheScreensPixels) {
  const QIcon icon = MakePaintedIcon(PaintedIcon::Home);
  const QPixmap sharp = icon.pixmap(QSize(16, 16), 2.0);
  EXPECT_EQ(sharp.size(), QSize(32, 32));
  EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
  // Not the 16-pixel picture enlarged: a 32-pixel one has finer lines.
  const QImage drawn = sharp.toImage();
  const QImage enlarged = icon.pixmap(QSize(16, 16), 1.0)
                              .toImage()
                              .scaled(32, 32, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  EXPECT_NE(drawn.convertToFormat(QImage::Format_ARGB32),
            enlarged.convertToFormat(QImage::Format_ARGB32));
}

}  // namespace
}  // namespace tessel::testing
