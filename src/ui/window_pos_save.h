#pragma once
// Carries a window's layout from one run to the next: its position, size,
// visibility and font, and the bounds and visibility of chosen controls, in a
// section (SubKey) below the application's settings key. Stored values are
// checked on the way in: the whole window on one screen's free area (the
// designed bounds at a first start too), font heights of 6 to 72 pixels; a value that
// cannot be read counts as missing.
//
// Threads: the UI thread only.

#include <QMargins>
#include <QRect>
#include <QStringList>
#include <string>

class QSettings;
class QWidget;

namespace tessel {

// Where a window of the wanted bounds goes: wholly inside the free area of the
// screen it is mostly on, no larger than that area even when its minimum is;
// centred on the primary screen when it is on none. The position is that of
// the frame, as QWidget::move takes it; the size that of the window inside it.
QRect PlaceOnScreen(const QRect& wanted, const QSize& minimum, const QSize& maximum,
                    const QMargins& frame);
// The window's frame as far as it is known: estimated before its first show.
QMargins FrameMargins(const QWidget& window);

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
