#include "ui/window_pos_save.h"

#include <QFont>
#include <QWidget>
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
  return -static_cast<int>(std::lround(font.pointSizeF() * 96.0 / 72.0));
}

}  // namespace

TWindowPosSave::TWindowPosSave(QWidget* owner) : owner_(owner) {}

bool TWindowPosSave::Sizeable() const {
  return owner_->minimumSize() != owner_->maximumSize();
}

void TWindowPosSave::RestoreLayout(bool restoreControls, bool restoreForm) {
  if (!owner_ || !owner_->isWindow())
    return;
  auto settings = OpenSettingsKey();
  settings->beginGroup(QString::fromStdString(SubKey));
  if (restoreForm) {
    int width = owner_->width(), height = owner_->height();
    if (Sizeable()) {
      width = ReadIntSetting(*settings, "Width", width);
      height = ReadIntSetting(*settings, "Height", height);
    }
    const int top = ReadIntSetting(*settings, "Top", owner_->y());
    const int left = ReadIntSetting(*settings, "Left", owner_->x());
    owner_->move(left, top);
    owner_->resize(width, height);
    owner_->setVisible(ReadIntSetting(*settings, "Visible", owner_->isVisible() ? 1 : 0) != 0);

    if (settings->contains("Font") || settings->contains("FontSize")) {
      QFont font = owner_->font();
      font.setFamily(
          QString::fromStdString(ReadSetting(*settings, "Font", font.family().toStdString())));
      const int height = ReadIntSetting(*settings, "FontSize", FontHeight(font));
      if (height != 0)
        font.setPixelSize(std::abs(height));
      owner_->setFont(font);
    }
  }
  if (restoreControls)
    WalkControls(owner_, *settings, false);
  settings->endGroup();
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
  settings->setValue("Visible", Text(owner_->isVisible() ? 1 : 0));
  settings->setValue("Top", Text(normal.y()));
  settings->setValue("Left", Text(normal.x()));
  if (Sizeable()) {
    settings->setValue("Width", Text(normal.width()));
    settings->setValue("Height", Text(normal.height()));
  }
  settings->setValue("Font", owner_->font().family());
  settings->setValue("FontSize", Text(FontHeight(owner_->font())));
  WalkControls(owner_, *settings, true);
  settings->endGroup();
  settings->sync();
}

void TWindowPosSave::WalkControls(QWidget* parent, QSettings& settings, bool save) {
  for (QObject* child : parent->children()) {
    auto* control = qobject_cast<QWidget*>(child);
    if (!control || control->isWindow())
      continue;
    const QString name = control->objectName();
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
  const int width = ReadIntSetting(settings, prefix + "Width", control->width());
  const int height = ReadIntSetting(settings, prefix + "Height", control->height());
  const int top = ReadIntSetting(settings, prefix + "Top", control->y());
  const int left = ReadIntSetting(settings, prefix + "Left", control->x());
  control->setGeometry(left, top, width, height);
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
