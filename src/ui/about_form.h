#pragma once
// The About box: a picture, the version and OK. Shown modally from the Help
// menu and for half a second at startup; centred over the main window with
// the main window's caption.
//
// Threads: the UI thread only.

#include <QDialog>

class QLabel;
class QPushButton;

namespace tessel {

class TFAboutForm : public QDialog {
 public:
  explicit TFAboutForm(QWidget* parent = nullptr);

  void SetMainWindow(QWidget* mainWindow) { mainWindow_ = mainWindow; }

  QLabel* Image1;
  QLabel* Label1;
  QPushButton* btnOK;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormShow();

  QWidget* mainWindow_ = nullptr;
};

// The About box's picture, 317 x 198.
QPixmap AboutPicture();

}  // namespace tessel
