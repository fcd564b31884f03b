/*
 * Saves and restores a top-level window's position, size, visibility and font, along with the
 * bounds and visibility of child widgets whose names are listed, all inside a settings group named
 * by SubKey. RestoreLayout and SaveLayout each open the settings key and enter that group. They
 * handle the window first, then walk the widget tree recursively and act on each listed control.
 * On restore, window values are clamped and passed through PlaceOnScreen so the frame lands inside
 * a screen's available area. Stored control bounds beyond ±kMaxControlExtent are dropped for the
 * designed ones.
 */
#include "ui/window_pos_save.h"

#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "ui/settings_store.h"

namespace tessel {
namespace {

QString Text(int value) {
  return QString::number(value);
}

// The font height as the layout store keeps it: negative = pixel height.
int FontHeight(const QFont& font) {
  if (font.pixelSize() > 0)
    return -font.pixelSize();
  // Points are converted at 96 dpi: a 12 pt font gives lround(16.0) = 16, stored as -16.
  return -static_cast<int>(std::lround(font.pointSizeF() * 96.0 / 72.0));
}

constexpr int kMinFontHeight = 6;
constexpr int kMaxFontHeight = 72;
// This one limit serves twice: it clamps the window's stored bounds and rejects out-of-range
// control bounds.
constexpr int kMaxControlExtent = 16384;

}  // namespace

QMargins FrameMargins(const QWidget& window) {
  // For a shown window the margins are the difference between frameGeometry and geometry. For
  // example, a frame at (100,70) around an inner rect at (108,100) gives a left margin of 8 and a
  // top margin of 30.
  if (window.isVisible()) {
    const QRect frame = window.frameGeometry(), inner = window.geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
  }
  // Before the first show nobody knows the frame: room for a title bar and a border.
  const int border = window.style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
  return {border, window.style()->pixelMetric(QStyle::PM_TitleBarHeight) + border, border, border};
}

QRect PlaceOnScreen(const QRect& wanted, const QSize& minimum, const QSize& maximum,
                    const QMargins& frame) {
  // The screen holding the wanted rect's centre wins. Only when the centre lies on no screen does
  // the largest overlap with an available area decide.
  QScreen* screen = QGuiApplication::screenAt(wanted.center());
  int bestOverlap = 0;
  if (!screen) {
    for (QScreen* each : QGuiApplication::screens()) {
      const QRect seen = each->availableGeometry().intersected(wanted);
      // The strict comparison means a zero overlap never picks a screen, and a tie keeps the
      // earlier screen.
      if (seen.width() * seen.height() > bestOverlap) {
        bestOverlap = seen.width() * seen.height();
        screen = each;
      }
    }
  }
  // This is recorded before the fallback to the primary screen, because it later chooses between
  // centring and clamping.
  const bool onAScreen = screen != nullptr;
  if (!screen)
    screen = QGuiApplication::primaryScreen();
  // The window's own bounds within the area where its frame fits.
  const QRect area =
      (screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768))
          .adjusted(0, 0, -frame.left() - frame.right(), -frame.top() - frame.bottom());
  // The screen wins over the window's minimum: a window larger than the
  // screen cannot be moved or closed by its title bar.
  const int width =
      std::min({std::max(wanted.width(), minimum.width()), maximum.width(), area.width()});
  const int height =
      std::min({std::max(wanted.height(), minimum.height()), maximum.height(), area.height()});
  QRect place(wanted.topLeft(), QSize(width, height));
  if (!onAScreen) {
    // Off every screen: centred on the primary one.
    place.moveTopLeft(area.topLeft() +
                      QPoint((area.width() - width) / 2, (area.height() - height) / 2));
    return place;
  }
  // Since width never exceeds area.width(), the clamp's upper bound is never below its lower one.
  // For example, left 1500 with an area at 0, 1264 wide, and width 1000 becomes 264.
  place.moveLeft(std::clamp(place.left(), area.left(), area.left() + area.width() - width));
  place.moveTop(std::clamp(place.top(), area.top(), area.top() + area.height() - height));
  return place;
}

TWindowPosSave::TWindowPosSave(QWidget* owner) : owner_(owner) {}

// Equal minimum and maximum mean a fixed size, so Width and Height are neither stored nor read for
// such a window.
bool TWindowPosSave::Sizeable() const {
  return owner_->minimumSize() != owner_->maximumSize();
}

void TWindowPosSave::RestoreLayout(bool restoreControls, bool restoreForm) {
  // A null owner, or one that is not a window, leaves the layout untouched; SaveLayout checks the
  // same.
  if (!owner_ || !owner_->isWindow())
    return;
  auto settings = OpenSettingsKey();
  settings->beginGroup(QString::fromStdString(SubKey));
  if (restoreForm)
    RestoreForm(*settings);
  if (restoreControls)
    WalkControls(owner_, *settings, false);
  settings->endGroup();
}

void TWindowPosSave::RestoreForm(QSettings& settings) {
  int width = owner_->width(), height = owner_->height();
  if (Sizeable()) {
    width = ReadIntSetting(settings, "Width", width);
    height = ReadIntSetting(settings, "Height", height);
  }
  const int top = ReadIntSetting(settings, "Top", owner_->y());
  const int left = ReadIntSetting(settings, "Left", owner_->x());
  // Far beyond any screen, and small enough that no sum of them overflows.
  const auto bound = [](int value) {
    return std::clamp(value, -kMaxControlExtent, kMaxControlExtent);
  };
  // Width and height are floored at 0 after bounding, so a stored negative size becomes empty, and
  // PlaceOnScreen then raises it to the minimum.
  const QRect place = PlaceOnScreen(
      QRect(bound(left), bound(top), std::max(bound(width), 0), std::max(bound(height), 0)),
      owner_->minimumSize(), owner_->maximumSize(), FrameMargins(*owner_));
  // PlaceOnScreen may shrink the window below its minimum to fit the screen. The minimum is
  // lowered only in the dimension that needs it, so the resize below takes effect.
  if (place.width() < owner_->minimumWidth() || place.height() < owner_->minimumHeight())
    owner_->setMinimumSize(place.size().boundedTo(owner_->minimumSize()));
  owner_->move(place.topLeft());
  owner_->resize(place.size());
  if (RestoreVisibility)
    owner_->setVisible(ReadIntSetting(settings, "Visible", owner_->isVisible() ? 1 : 0) != 0);

  QFont font = owner_->font();
  const QString family = QString::fromStdString(ReadSetting(settings, "Font", {})).trimmed();
  if (!family.isEmpty())
    font.setFamily(family);
  const int storedHeight =
      std::clamp(ReadIntSetting(settings, "FontSize", 0), -kMaxFontHeight - 1, kMaxFontHeight + 1);
  const int fontHeight = std::abs(storedHeight);
  if (fontHeight >= kMinFontHeight && fontHeight <= kMaxFontHeight)
    font.setPixelSize(fontHeight);
  if (font != owner_->font())
    owner_->setFont(font);
}

void TWindowPosSave::SaveLayout() {
  if (!owner_ || !owner_->isWindow())
    return;
  auto settings = OpenSettingsKey();
  settings->beginGroup(QString::fromStdString(SubKey));
  // A maximised window keeps its normal place, so it does not creep by its frame.
  const QRect normal = owner_->isMaximized() || owner_->isMinimized()
                           ? owner_->normalGeometry()
                           : QRect(owner_->pos(), owner_->size());
  // Every number is written as decimal text, which ReadIntSetting parses on restore.
  settings->setValue("Visible", Text(owner_->isVisible() ? 1 : 0));
  settings->setValue("Top", Text(normal.y()));
  settings->setValue("Left", Text(normal.x()));
  if (Sizeable()) {
    settings->setValue("Width", Text(normal.width()));
    settings->setValue("Height", Text(normal.height()));
  }
  settings->setValue("Font", owner_->font().family());
  // FontSize is always written in the negative pixel form that RestoreForm reads back through
  // abs().
  settings->setValue("FontSize", Text(FontHeight(owner_->font())));
  WalkControls(owner_, *settings, true);
  settings->endGroup();
  // Forces the group to storage now rather than waiting for the settings object to go.
  settings->sync();
}

void TWindowPosSave::WalkControls(QWidget* parent, QSettings& settings, bool save) {
  // The walk is depth-first and descends below unnamed and unlisted widgets too. Child top-level
  // windows are skipped together with everything under them.
  for (QObject* child : parent->children()) {
    auto* control = qobject_cast<QWidget*>(child);
    if (!control || control->isWindow())
      continue;
    const QString name = control->objectName();
    // Keys are the object name plus a suffix, for example SplitterTop and SplitterWidth for a
    // control named Splitter. Listed controls with equal names therefore share keys.
    if (!name.isEmpty() && ImportantComponents.contains(name, Qt::CaseInsensitive)) {
      if (save)
        SaveControl(control, settings);
      else
        RestoreControl(control, settings);
    }
    WalkControls(control, settings, save);
  }
}

void TWindowPosSave::RestoreControl(QWidget* control, QSettings& settings) {
  const QString prefix = control->objectName();
  int width = ReadIntSetting(settings, prefix + "Width", control->width());
  int height = ReadIntSetting(settings, prefix + "Height", control->height());
  int top = ReadIntSetting(settings, prefix + "Top", control->y());
  int left = ReadIntSetting(settings, prefix + "Left", control->x());
  // Bounds no window could hold are not a layout: the control stays as designed.
  const auto sane = [](int value) {
    return value >= -kMaxControlExtent && value <= kMaxControlExtent;
  };
  // One bad value discards all four, so a control never gets a mix of stored and designed bounds.
  if (width < 0 || height < 0 || !sane(width) || !sane(height) || !sane(top) || !sane(left)) {
    width = control->width();
    height = control->height();
    top = control->y();
    left = control->x();
  }
  control->setGeometry(left, top, width, height);
  // The default is visibility relative to the parent, so a window that is not yet shown does not
  // make its controls count as hidden.
  control->setVisible(ReadIntSetting(settings, prefix + "Visible",
                                     control->isVisibleTo(control->parentWidget())) != 0);
}

void TWindowPosSave::SaveControl(QWidget* control, QSettings& settings) {
  const QString prefix = control->objectName();
  settings.setValue(prefix + "Visible",
                    Text(control->isVisibleTo(control->parentWidget()) ? 1 : 0));
  settings.setValue(prefix + "Top", Text(control->y()));
  settings.setValue(prefix + "Left", Text(control->x()));
  settings.setValue(prefix + "Width", Text(control->width()));
  settings.setValue(prefix + "Height", Text(control->height()));
}

}  // namespace tessel
