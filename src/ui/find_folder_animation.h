#pragma once
// The "looking for the calculator" animation beside the disconnected prompt:
// a magnifier passing over a folder, 80 x 50, 30 frames. It costs nothing
// while nobody can see it: the frames stop while its window is hidden,
// minimised or not on screen, and go on when it is back.
//
// Threads: the UI thread only.

#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <vector>

namespace tessel {

class FindFolderAnimation : public QWidget {
 public:
  explicit FindFolderAnimation(QWidget* parent = nullptr);

  static constexpr int FrameCount = 30;
  static constexpr int StopFrame = 29;
  // A modest rate, 8 frames a second: a sweep over the folder takes under four seconds.
  static constexpr int FrameMs = 125;

  void Play();
  void Stop();  // shows the stop frame
  // Asked to play (Play without Stop), whether or not it can be seen now.
  bool Playing() const { return playing_; }
  // Frames advance: playing and on screen.
  bool Animating() const { return timer_.isActive(); }
  int Frame() const { return frame_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool OnScreen() const;
  void FollowScreen();  // runs the frames exactly while playing and on screen
  void WatchWindow();
  QPixmap DrawFrame(int frame, qreal ratio) const;

  QTimer timer_;
  int frame_ = StopFrame;
  std::vector<QPixmap> frames_;  // drawn for the current scale and palette
  qint64 framesPalette_ = 0;
  bool playing_ = false;
  QObject* watchedWindow_ = nullptr;  // the top-level widget whose state is followed
  QObject* watchedHandle_ = nullptr;  // and its native window, for exposure
};

}  // namespace tessel
