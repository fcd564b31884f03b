#pragma once
// The calculator instruction dialog: what to do on the calculator before a
// receive by wire (mode 1) or an OS image download (mode 3), with OK and
// Cancel. Modal; centred over the main window.
//
// Threads: the UI thread only.

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace tessel {

class TFDownLd : public QDialog {
 public:
  explicit TFDownLd(QWidget* parent = nullptr);

  // True when the user closed the dialog with OK; false for Cancel, Esc or
  // the close box.
  bool ShowInstructions(int mode);
  void SetMainWindow(QWidget* mainWindow) { mainWindow_ = mainWindow; }

  QPlainTextEdit* Memo1;
  QPushButton* btnOK;
  QPushButton* btnCancel;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormShow();

  QWidget* mainWindow_ = nullptr;
  int okLeft_ = 16;
};

}  // namespace tessel
