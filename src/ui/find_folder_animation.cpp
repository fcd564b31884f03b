/*
 * An 80x50 widget that draws a magnifier circling over a folder, one precomputed frame per timer
 * tick. Play and Stop only set the intent; FollowScreen runs the timer only while the widget is
 * visible, its window is not minimized and its native window is exposed. To learn of such changes
 * it filters its top-level widget and native window and rechecks after each relevant event. Frames
 * are cached and redrawn only when the device pixel ratio or palette changes.
 */
#include "ui/find_folder_animation.h"

#include <QEvent>
#include <QPainter>
#include <QWindow>
#include <cmath>

namespace tessel {

FindFolderAnimation::FindFolderAnimation(QWidget* parent) : QWidget(parent) {
  setFixedSize(80, 50);
  // Paints its whole area: a frame repaints nothing beneath it.
  setAttribute(Qt::WA_OpaquePaintEvent);
  timer_.setInterval(FrameMs);
  connect(&timer_, &QTimer::timeout, this, [this] {
    // Wraps back to frame 0 after the last frame, so the sweep loops.
    frame_ = (frame_ + 1) % FrameCount;
    update();
  });
}

void FindFolderAnimation::Play() {
  playing_ = true;
  // The timer is not started here; FollowScreen starts it only if the widget can actually be seen.
  FollowScreen();
}

void FindFolderAnimation::Stop() {
  playing_ = false;
  timer_.stop();
  // The still frame is painted after the timer stops, so a stopped animation does not freeze
  // mid-sweep.
  frame_ = StopFrame;
  update();
}

bool FindFolderAnimation::OnScreen() const {
  if (!isVisible())
    return false;
  const QWidget* top = window();
  if (top->windowState() & Qt::WindowMinimized)
    return false;
  const QWindow* handle = top->windowHandle();
  return handle && handle->isExposed();
}

void FindFolderAnimation::FollowScreen() {
  // Called on every check because the top-level window, or its native handle, can change or appear
  // only after the widget is shown.
  WatchWindow();
  const bool run = playing_ && OnScreen();
  if (run && !timer_.isActive())
    timer_.start();
  else if (!run)
    timer_.stop();
}

void FindFolderAnimation::WatchWindow() {
  QWidget* top = window();
  if (top != this && watchedWindow_ != top) {
    if (watchedWindow_)
      watchedWindow_->removeEventFilter(this);
    watchedWindow_ = top;
    top->installEventFilter(this);
  }
  QWindow* handle = top->windowHandle();
  // The native handle may not exist yet on early calls; a later check installs the filter once it
  // does.
  if (handle && watchedHandle_ != handle) {
    if (watchedHandle_)
      watchedHandle_->removeEventFilter(this);
    watchedHandle_ = handle;
    handle->installEventFilter(this);
  }
}

void FindFolderAnimation::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  FollowScreen();
}

void FindFolderAnimation::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  FollowScreen();
}

bool FindFolderAnimation::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Expose:
    case QEvent::WindowStateChange:
    case QEvent::Show:
    case QEvent::Hide:
      // After the event has been handled: the window's state is then the new one.
      QMetaObject::invokeMethod(
          this, [this] { FollowScreen(); }, Qt::QueuedConnection);
      break;
    default:
      break;
  }
  // Events are only observed, never consumed.
  return QWidget::eventFilter(watched, event);
}

void FindFolderAnimation::paintEvent(QPaintEvent*) {
  // Each frame is drawn once; a tick only copies it.
  const qreal ratio = devicePixelRatioF();
  // Rebuilt when the cache is incomplete, the widget moved to a screen of another pixel ratio, or
  // the palette changed.
  if (frames_.size() != FrameCount || frames_[0].devicePixelRatio() != ratio ||
      framesPalette_ != palette().cacheKey()) {
    frames_.clear();
    for (int frame = 0; frame < FrameCount; ++frame) frames_.push_back(DrawFrame(frame, ratio));
    framesPalette_ = palette().cacheKey();
  }
  QPainter(this).drawPixmap(0, 0, frames_[frame_]);
}

QPixmap FindFolderAnimation::DrawFrame(int frame, qreal ratio) const {
  // In device pixels: at ratio 1.5 the fixed 80x50 area becomes 120x75.
  QPixmap pixmap(size() * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(palette().color(QPalette::Window));
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // The folder.
  p.setPen(QPen(QColor(150, 110, 20), 1));
  p.setBrush(QColor(240, 200, 90));
  p.drawRoundedRect(QRectF(8, 14, 22, 6), 2, 2);
  p.drawRoundedRect(QRectF(8, 18, 46, 28), 3, 3);
  // The magnifier sweeps over it and back.
  const double phase = frame / double(FrameCount) * 6.283;
  // The centre runs over x 16 to 56 and y 16 to 28, an ellipse around the folder's middle.
  const QPointF centre(36 + 20 * std::sin(phase), 22 + 6 * std::cos(phase));
  // In the text's colour, so it reads on a dark palette too.
  const QColor rim = palette().color(QPalette::WindowText);
  p.setPen(QPen(rim, 3, Qt::SolidLine, Qt::RoundCap));
  // The handle runs diagonally down-right from just inside the rim of the radius-9 lens.
  p.drawLine(centre + QPointF(7, 7), centre + QPointF(16, 16));
  p.setPen(QPen(rim, 2));
  p.setBrush(QColor(200, 230, 255, 150));
  p.drawEllipse(centre, 9, 9);
  return pixmap;
}

}  // namespace tessel
