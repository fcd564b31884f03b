#pragma once
// The transfer status dialog: a small always-on-top window with a caption,
// the last status text, a progress bar and Cancel. Cancel, the close box and
// Esc only hide it; the transfers watch Visible().
//
// Threads: Start, UpdateProgress and Cancel on the UI thread (workers hand
// them over); Visible() from any thread.

#include <QDialog>

#include "protocols/status_dialog.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace tessel {

class TFLogForm;

class TFCmStatus : public QDialog, public StatusDialog {
 public:
  explicit TFCmStatus(QWidget* parent = nullptr);

  // The window over which every status dialog centres itself when shown.
  static void SetMainWindow(QWidget* mainWindow);
  // Where each status text the dialog shows is appended; may be null.
  void SetLog(TFLogForm* log) { log_ = log; }

  void Start(const std::string& caption, bool showCancel) override;
  void UpdateProgress(const std::string& text, int kind, int position, int max, int extra) override;
  void Cancel() override;

  void setVisible(bool visible) override;

  QLabel* Label1;
  QProgressBar* ProgressBar2;
  QPushButton* BitBtn1;

 private:
  void FormShow();

  TFLogForm* log_ = nullptr;
};

}  // namespace tessel
