#pragma once
// The screen capture window: shows each screen the calculator sends (ON and 1
// pressed together) with a border of 0..5 at a zoom of 1x to 4x or as large
// as fits on the screen, copies the picture to the clipboard, saves it as PNG
// or BMP and lets it be dragged into another program, each at the zoom
// chosen. Opened modally by the main window; a receive thread of its own
// reads the dumps while it is open.
//
// Threads: the UI thread only; the receive thread hands each dump over
// through the UI bridge.

#include <QDialog>
#include <QImage>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "protocols/screen_dump_decoder.h"
#include "support/error.h"
#include "ui/window_pos_save.h"

class QComboBox;
class QFrame;
class QLabel;
class QMimeData;
class QPushButton;
class QSlider;
class QTemporaryDir;

namespace tessel {

class TReceiveThread;

class TFCapture : public QDialog {
 public:
  explicit TFCapture(QWidget* parent = nullptr);
  ~TFCapture() override;

  // Modal; returns when the window is closed. initialData: bytes of the
  // first dump already received (the 0x80 the Kermit server saw), or empty.
  void ShowCapture(const std::string& connectionName, const ByteString& initialData);
  void SetDump(const ByteString& dump);
  void UpdatePicture();
  void SaveSettings();
  // Each screen received or saved and each receive that stopped, for the log.
  std::function<void(const std::string& line)> OnLog;

  void Timer1Timer();
  void mnuCopyClick();
  void btnSaveClick();

  // The picture as drawn: (131 + 4B) x (64 + 4B) pixels.
  const QImage& Picture() const { return picture_; }
  // The zoom chosen: 1 to 4, or FitZoom for as large as fits on the screen.
  static constexpr int FitZoom = 0;
  int ZoomChoice() const;
  void SetZoomChoice(int zoom);
  // The zoom the picture is shown at: the one chosen as far as the window
  // still fits on its screen.
  int ShownZoom() const { return shownZoom_; }
  // The zoom Copy, Save and a drag give the picture at: the one chosen, or
  // for Fit the one shown.
  int OutputZoom() const;
  // What a drag of the picture carries (the drag itself follows the mouse).
  QMimeData* DragData();
  const ByteString& Dump() const { return dump_; }
  TReceiveThread* ReceiveThread() const { return receiveThread_.get(); }

  QFrame* Panel1;
  QLabel* lblPrompt;
  QLabel* Image1;
  QLabel* lblState;  // what the receive is doing, and what to do when it stopped
  QLabel* lblBorder;
  QSlider* trkbBorder;
  QLabel* lblZoom;
  QComboBox* cmbZoom;  // 1x to 4x, then Fit
  QPushButton* btnCopy;
  QPushButton* btnSave;
  QPushButton* btnClose;
  QTimer Timer1;

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormClose();
  int LargestZoomOnScreen() const;
  void LayOut();  // the window's size for the zoom shown, and its controls' places
  void StartDrag();
  void StopReceive();
  void ShowState(const std::string& line);
  void Log(const std::string& line);

  TWindowPosSave WindowPosSave1;
  ByteString dump_;
  std::string portName_;
  ByteString initialData_;
  std::unique_ptr<TReceiveThread> receiveThread_;
  QImage picture_;
  ScreenPicture drawn_;  // picture_ as pixels
  int shownZoom_ = 2;
  QPoint pressedAt_;
  bool pressed_ = false;
  std::unique_ptr<QTemporaryDir> dragFolder_;  // the PNG files dragged out, while the program runs
  std::string lastFolder_;                     // where the last picture was saved
  bool stopNoticeShown_ = false;
};

}  // namespace tessel
