#pragma once
// The "looking for the calculator" animation beside the disconnected prompt:
// a magnifier passing over a folder, 80 x 50, 30 frames.
//
// Threads: the UI thread only.

#include <QTimer>
#include <QWidget>

namespace tessel {

class FindFolderAnimation : public QWidget {
 public:
  explicit FindFolderAnimation(QWidget* parent = nullptr);

  static constexpr int FrameCount = 30;
  static constexpr int StopFrame = 29;

  void Play();
  void Stop();  // shows the stop frame
  bool Playing() const { return timer_.isActive(); }
  int Frame() const { return frame_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QTimer timer_;
  int frame_ = StopFrame;
};

}  // namespace tessel
