#pragma once
// The screen capture window: shows each screen the calculator sends (ON and 1
// pressed together) with a border of 0..5, copies the picture to the
// clipboard and saves it as BMP or PNG. Opened modally by the main window; a
// receive thread of its own reads the dumps while it is open.
//
// Threads: the UI thread only; the receive thread hands each dump over
// through the UI bridge.

#include <QDialog>
#include <QImage>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "protocols/screen_dump_decoder.h"
#include "support/error.h"
#include "ui/window_pos_save.h"

class QFrame;
class QLabel;
class QPushButton;
class QSlider;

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
  const ByteString& Dump() const { return dump_; }
  TReceiveThread* ReceiveThread() const { return receiveThread_.get(); }

  QFrame* Panel1;
  QLabel* lblPrompt;
  QLabel* Image1;
  QLabel* lblState;  // what the receive is doing, and what to do when it stopped
  QLabel* lblBorder;
  QSlider* trkbBorder;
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
  void StopReceive();
  void ShowState(const std::string& line);
  void Log(const std::string& line);

  TWindowPosSave WindowPosSave1;
  ByteString dump_;
  std::string portName_;
  ByteString initialData_;
  std::unique_ptr<TReceiveThread> receiveThread_;
  QImage picture_;
  std::string lastFolder_;  // where the last picture was saved
  bool stopNoticeShown_ = false;
};

// The picture of a dump as an image: black and white, one pixel per screen pixel.
QImage ScreenImage(const ScreenPicture& picture);

}  // namespace tessel
