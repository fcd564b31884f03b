#pragma once
// Carries a window's layout from one run to the next: its position, size,
// visibility and font, and the bounds and visibility of chosen controls, in a
// section (SubKey) below the application's settings key.
//
// Threads: the UI thread only.

#include <QStringList>
#include <string>

class QSettings;
class QWidget;

namespace tessel {

class TWindowPosSave {
 public:
  explicit TWindowPosSave(QWidget* owner);  // the owner must be a window

  QStringList ImportantComponents;  // object names, compared without regard to case
  std::string MainKey;              // kept for the designer; not read
  std::string SubKey;

  // Every caller passes true for both.
  void RestoreLayout(bool restoreControls, bool restoreForm);
  void SaveLayout();

 private:
  bool Sizeable() const;
  void WalkControls(QWidget* parent, QSettings& settings, bool save);
  void RestoreControl(QWidget* control, QSettings& settings);
  void SaveControl(QWidget* control, QSettings& settings);

  QWidget* owner_;
};

}  // namespace tessel
