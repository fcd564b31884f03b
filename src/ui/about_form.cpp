/*
 * Draws the About picture in code and builds a fixed-size dialog around it, with the version line
 * and an OK button that accepts. When shown, the dialog takes the main window's caption and
 * centres itself over that window, provided SetMainWindow was called; without it, the dialog keeps
 * its own caption and place.
 */
#include "ui/about_form.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>

#include "support/version.h"
#include "ui/translated.h"
#include "ui/ui_texts.h"

namespace tessel {

QPixmap AboutPicture() {
  // Every coordinate below is in these 317 x 198 pixels, the size of the label that shows the
  // picture.
  QPixmap picture(317, 198);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, 198);
  sky.setColorAt(0, QColor(24, 52, 96));
  sky.setColorAt(1, QColor(64, 120, 176));
  // Fills the whole pixmap first, since a new QPixmap's contents are undefined.
  p.fillRect(picture.rect(), sky);

  // A calculator: body, screen with a graph, keys.
  QRectF body(28, 22, 96, 160);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 40, 48));
  p.drawRoundedRect(body, 12, 12);
  QRectF screen(38, 34, 76, 44);
  p.setBrush(QColor(176, 196, 160));
  p.drawRect(screen);
  QPainterPath graph;
  for (int x = 0; x <= 72; ++x) {
    // One full sine period across 72 pixels, centred on y 56 with 14 pixels of swing, so the curve
    // spans 42 to 70, inside the screen's 34 to 78.
    const double y = 56 + 14 * std::sin(x / 72.0 * 6.283);
    if (x == 0)
      graph.moveTo(40 + x, y);
    else
      graph.lineTo(40 + x, y);
  }
  p.setPen(QPen(QColor(30, 40, 30), 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawPath(graph);
  p.setPen(Qt::NoPen);
  // Six rows of four keys, 19 pixels apart across and 14 down; the top row gets its own colour.
  for (int row = 0; row < 6; ++row)
    for (int col = 0; col < 4; ++col) {
      p.setBrush(row == 0 ? QColor(200, 90, 60) : QColor(110, 110, 124));
      p.drawRoundedRect(QRectF(40 + col * 19, 88 + row * 14, 14, 9), 2, 2);
    }

  // The cable to the PC.
  p.setPen(QPen(QColor(230, 230, 230), 3));
  QPainterPath cable;
  cable.moveTo(76, 22);
  cable.cubicTo(76, 4, 150, 4, 150, 40);
  p.drawPath(cable);

  p.setPen(Qt::white);
  QFont title("Sans Serif");
  title.setPixelSize(30);
  title.setBold(true);
  p.setFont(title);
  p.drawText(QRectF(142, 60, 170, 40), Qt::AlignLeft | Qt::AlignVCenter, text::kAppTitle);
  QFont small("Sans Serif");
  small.setPixelSize(12);
  p.setFont(small);
  p.drawText(QRectF(144, 100, 168, 60), Qt::AlignLeft | Qt::TextWordWrap,
             Translated(text::kAboutProduct));
  return picture;
}

TFAboutForm::TFAboutForm(QWidget* parent) : QDialog(parent) {
  setObjectName("TFAboutForm");
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setGeometry(0, 0, 317, 198);
  Image1->setScaledContents(true);
  Image1->setPixmap(AboutPicture());
  Image1->setAccessibleName(text::kAppTitle);

  Label1 = new QLabel(
      QString(Translated(text::kAboutVersion)).arg(kVersionMajorMinor, kVersionBuild), this);
  Label1->setObjectName("Label1");
  Label1->move(7, 215);
  Label1->adjustSize();

  btnOK = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), Translated(text::kOk),
                          this);
  btnOK->setObjectName("btnOK");
  btnOK->setGeometry(240, 206, 75, 25);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  // Fixed size: the children are placed by hand, with no layout to resize them.
  setFixedSize(322, 238);
}

void TFAboutForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Here the frame is known, so the centring counts it as the main window's does.
  FormShow();
}

void TFAboutForm::FormShow() {
  if (!mainWindow_)
    return;
  setWindowTitle(mainWindow_->windowTitle());
  const QRect outer = mainWindow_->frameGeometry();
  // Frame sizes are compared, so the title bar counts on both sides; e.g. a 640 x 480 main frame
  // at 100,100 and a 330 x 270 own frame give 100 + 155 = 255 and 100 + 105 = 205.
  const QSize own = frameGeometry().size();
  move(outer.x() + (outer.width() - own.width()) / 2,
       outer.y() + (outer.height() - own.height()) / 2);
}

}  // namespace tessel
