#include "ui/find_folder_animation.h"

#include <QPainter>
#include <cmath>

namespace tessel {

FindFolderAnimation::FindFolderAnimation(QWidget* parent) : QWidget(parent) {
  setFixedSize(80, 50);
  timer_.setInterval(70);
  connect(&timer_, &QTimer::timeout, this, [this] {
    frame_ = (frame_ + 1) % FrameCount;
    update();
  });
}

void FindFolderAnimation::Play() {
  if (!timer_.isActive())
    timer_.start();
}

void FindFolderAnimation::Stop() {
  timer_.stop();
  frame_ = StopFrame;
  update();
}

void FindFolderAnimation::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The folder.
  p.setPen(QPen(QColor(150, 110, 20), 1));
  p.setBrush(QColor(240, 200, 90));
  p.drawRoundedRect(QRectF(8, 14, 22, 6), 2, 2);
  p.drawRoundedRect(QRectF(8, 18, 46, 28), 3, 3);
  // The magnifier sweeps over it and back.
  const double phase = frame_ / double(FrameCount) * 6.283;
  const QPointF centre(36 + 20 * std::sin(phase), 22 + 6 * std::cos(phase));
  p.setPen(QPen(QColor(60, 60, 70), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(centre + QPointF(7, 7), centre + QPointF(16, 16));
  p.setPen(QPen(QColor(60, 60, 70), 2));
  p.setBrush(QColor(200, 230, 255, 150));
  p.drawEllipse(centre, 9, 9);
}

}  // namespace tessel
