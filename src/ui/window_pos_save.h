#pragma once
// Carries a window's layout from one run to the next: its position, size,
// visibility and font, and the bounds and visibility of chosen controls, in a
// section (SubKey) below the application's settings key. Stored values are
// checked on the way in: a size between the window's minimum and the screen,
// a window back on a screen, font heights of 6 to 72 pixels; a value that
// cannot be read counts as missing.
//
// Threads: the UI thread only.

#include <QRect>
#include <QStringList>
#include <string>

class QSettings;
class QWidget;

namespace tessel {

// Where a window of the wanted bounds goes: its size between minimum, maximum
// and the screen; moved onto a screen when too little of it would be on one.
QRect PlaceOnScreen(const QRect& wanted, const QSize& minimum, const QSize& maximum);

class TWindowPosSave {
 public:
  explicit TWindowPosSave(QWidget* owner);  // the owner must be a window

  QStringList ImportantComponents;  // object names, compared without regard to case
  std::string MainKey;              // kept for the designer; not read
  std::string SubKey;
  // Whether the stored visibility is applied; a window that must never open
  // or stay hidden because of a stored value leaves this off.
  bool RestoreVisibility = false;

  // Every caller passes true for both.
  void RestoreLayout(bool restoreControls, bool restoreForm);
  void SaveLayout();

 private:
  bool Sizeable() const;
  void RestoreForm(QSettings& settings);
  void WalkControls(QWidget* parent, QSettings& settings, bool save);
  void RestoreControl(QWidget* control, QSettings& settings);
  void SaveControl(QWidget* control, QSettings& settings);

  QWidget* owner_;
};

}  // namespace tessel
