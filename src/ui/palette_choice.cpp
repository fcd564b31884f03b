/*
 * Switches the application to a fixed dark palette, but only when the TESSEL_PALETTE environment
 * variable says dark, in any letter case; otherwise the platform's palette and style stay. Along
 * with the dark palette it also selects the Fusion style, unless QT_STYLE_OVERRIDE chooses a
 * style.
 */
#include "ui/palette_choice.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace tessel {

QPalette DarkPalette() {
  const QColor window(45, 45, 48), base(30, 30, 32), text(230, 230, 230), faded(130, 130, 135);
  const QColor highlight(42, 130, 218), link(100, 170, 255);
  QPalette palette;
  palette.setColor(QPalette::Window, window);
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Base, base);
  palette.setColor(QPalette::AlternateBase, window);
  palette.setColor(QPalette::ToolTipBase, base);
  palette.setColor(QPalette::ToolTipText, text);
  palette.setColor(QPalette::PlaceholderText, faded);
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::Button, window);
  palette.setColor(QPalette::ButtonText, text);
  palette.setColor(QPalette::BrightText, Qt::white);
  palette.setColor(QPalette::Light, QColor(70, 70, 74));
  palette.setColor(QPalette::Midlight, QColor(60, 60, 64));
  palette.setColor(QPalette::Mid, QColor(40, 40, 42));
  palette.setColor(QPalette::Dark, QColor(25, 25, 27));
  palette.setColor(QPalette::Shadow, Qt::black);
  palette.setColor(QPalette::Highlight, highlight);
  palette.setColor(QPalette::HighlightedText, Qt::white);
  palette.setColor(QPalette::Link, link);
  palette.setColor(QPalette::LinkVisited, link.darker(120));
  // Text roles in the Disabled group get the faded grey, so disabled menus, buttons and painted
  // icon lines read as disabled.
  for (const QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText})
    palette.setColor(QPalette::Disabled, role, faded);
  palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(70, 70, 74));
  return palette;
}

void ApplyChosenPalette() {
  // compare returns 0 only on a match, so an unset variable or any other value leaves everything
  // as it is.
  if (qEnvironmentVariable("TESSEL_PALETTE").compare("dark", Qt::CaseInsensitive) != 0)
    return;
  // Fusion is selected only when QT_STYLE_OVERRIDE is unset or empty. If Fusion cannot be created,
  // the style stays as it was but the palette is still set.
  if (qEnvironmentVariableIsEmpty("QT_STYLE_OVERRIDE"))
    if (QStyle* fusion = QStyleFactory::create("Fusion"))
      QApplication::setStyle(fusion);
  QApplication::setPalette(DarkPalette());
}

}  // namespace tessel
