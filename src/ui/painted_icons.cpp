/*
 * Draws the window's icons as vector shapes inside a QIconEngine, so a QIcon renders them at any
 * size. MakePaintedIcon hands a PaintedIconEngine to QIcon. When Qt asks for a pixmap, the engine
 * first looks in QPixmapCache; on a miss it scales a 16-unit grid to the requested rectangle and
 * calls the Draw function for the icon's kind. Line and paper colours come from the application
 * palette at paint time, and fixed accents are faded for the disabled mode. The palette's cache
 * key is part of the pixmap key, so a palette change draws afresh.
 */
#include "ui/painted_icons.h"

#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <QPixmapCache>
#include <QPolygonF>

namespace tessel {
namespace {

// Fixed colours that read on light and dark backgrounds alike.
const QColor kFolderFill(240, 198, 84);
const QColor kFolderEdge(140, 98, 10);
const QColor kBlue(52, 132, 228);
const QColor kGreen(46, 160, 67);
const QColor kRed(218, 54, 51);

// ink comes from WindowText in the Disabled or Active group to match the mode, and paper always
// from the Active Base. disabled tells Faded to thin the fixed accents.
struct Colours {
  QColor ink;    // lines: the palette's text
  QColor paper;  // inside pages and screens: the palette's base
  bool disabled = false;
};

// Sets alpha to 0.4 on a disabled icon, so kBlue is drawn 40 % opaque. ink needs no such step,
// because its disabled colour already comes from the palette.
QColor Faded(QColor colour, bool disabled) {
  if (disabled)
    colour.setAlphaF(0.4f);
  return colour;
}

// Widths are grid units and scale with the icon: the default 1.2 becomes 2.4 pixels at 32 pixels.
QPen Line(const QColor& colour, qreal width = 1.2) {
  return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Every icon is drawn on a 16 x 16 grid.
void DrawFolder(QPainter& p, const Colours& c) {
  // Coordinates ending in .5 centre a 1-unit line on a pixel row at 16 pixels. The edge at y = 3.5
  // therefore fills row 3 exactly instead of blurring across two rows.
  QPainterPath path;
  path.moveTo(1.5, 3.5);
  path.lineTo(6, 3.5);
  path.lineTo(7.5, 5);
  path.lineTo(14.5, 5);
  path.lineTo(14.5, 13.5);
  path.lineTo(1.5, 13.5);
  path.closeSubpath();
  p.setPen(Line(Faded(kFolderEdge, c.disabled), 1));
  p.setBrush(Faded(kFolderFill, c.disabled));
  p.drawPath(path);
  p.setPen(Line(Faded(kFolderEdge, c.disabled), 1));
  p.drawLine(QPointF(1.5, 6.5), QPointF(14.5, 6.5));
}

void DrawBadgeArrows(QPainter& p, const Colours& c) {
  // Two arrows over the folder: one pointing up on x = 6 and one pointing down on x = 10.
  p.setPen(Line(Faded(kBlue, c.disabled), 1.4));
  p.drawLine(QPointF(6, 8.5), QPointF(6, 12));
  p.drawLine(QPointF(4.6, 9.8), QPointF(6, 8.4));
  p.drawLine(QPointF(7.4, 9.8), QPointF(6, 8.4));
  p.drawLine(QPointF(10, 8.5), QPointF(10, 12));
  p.drawLine(QPointF(8.6, 10.7), QPointF(10, 12.1));
  p.drawLine(QPointF(11.4, 10.7), QPointF(10, 12.1));
}

void DrawHome(QPainter& p, const Colours& c) {
  p.setPen(Line(c.ink, 1.3));
  p.setBrush(c.paper);
  p.drawPolygon(QPolygonF({{3.5, 7.5}, {8, 3}, {12.5, 7.5}, {12.5, 14}, {3.5, 14}}));
  p.setBrush(Faded(kBlue, c.disabled));
  p.drawRect(QRectF(6.8, 9.5, 2.4, 4.5));
  p.drawLine(QPointF(1.5, 9), QPointF(8, 2.5));
  p.drawLine(QPointF(14.5, 9), QPointF(8, 2.5));
}

void DrawDesktop(QPainter& p, const Colours& c) {
  p.setPen(Line(c.ink, 1.2));
  p.setBrush(Faded(kBlue, c.disabled));
  p.drawRoundedRect(QRectF(1.5, 2.5, 13, 9), 1, 1);
  p.drawLine(QPointF(8, 11.5), QPointF(8, 13.5));
  p.drawLine(QPointF(5, 14), QPointF(11, 14));
}

void DrawDocuments(QPainter& p, const Colours& c) {
  p.setPen(Line(c.ink, 1.2));
  p.setBrush(c.paper);
  p.drawPolygon(QPolygonF({{3.5, 1.5}, {9.5, 1.5}, {12.5, 4.5}, {12.5, 14.5}, {3.5, 14.5}}));
  p.drawPolyline(QPolygonF({{9.5, 1.5}, {9.5, 4.5}, {12.5, 4.5}}));
  p.setPen(Line(Faded(kBlue, c.disabled), 1));
  for (qreal y : {7.0, 9.5, 12.0}) p.drawLine(QPointF(5.5, y), QPointF(10.5, y));
}

void DrawDownloads(QPainter& p, const Colours& c) {
  p.setPen(Line(Faded(kBlue, c.disabled), 1.8));
  p.drawLine(QPointF(8, 1.5), QPointF(8, 9.5));
  p.drawPolyline(QPolygonF({{4.5, 6.5}, {8, 10}, {11.5, 6.5}}));
  p.setPen(Line(c.ink, 1.3));
  p.drawPolyline(QPolygonF({{2, 10.5}, {2, 14}, {14, 14}, {14, 10.5}}));
}

void DrawRemovable(QPainter& p, const Colours& c) {
  p.setPen(Line(c.ink, 1.2));
  p.setBrush(c.paper);
  p.drawRect(QRectF(5.5, 1.5, 5, 4));
  p.setBrush(Faded(kBlue, c.disabled));
  p.drawRoundedRect(QRectF(3.5, 5.5, 9, 9), 1.5, 1.5);
  p.setPen(Line(c.ink, 1));
  p.drawLine(QPointF(7, 3), QPointF(7, 4));
  p.drawLine(QPointF(9, 3), QPointF(9, 4));
}

void DrawFileSystem(QPainter& p, const Colours& c) {
  p.setPen(Line(c.ink, 1.2));
  p.setBrush(c.paper);
  p.drawRoundedRect(QRectF(1.5, 4.5, 13, 7), 1.5, 1.5);
  p.drawLine(QPointF(1.5, 9), QPointF(14.5, 9));
  p.setPen(Qt::NoPen);
  p.setBrush(Faded(kGreen, c.disabled));
  p.drawEllipse(QPointF(12, 10.3), 0.9, 0.9);
}

void DrawNewFolder(QPainter& p, const Colours& c) {
  DrawFolder(p, c);
  p.setPen(Line(Faded(kGreen, c.disabled), 2));
  p.drawLine(QPointF(11.5, 7.5), QPointF(11.5, 12.5));
  p.drawLine(QPointF(9, 10), QPointF(14, 10));
}

void DrawScreenCapture(QPainter& p, const Colours& c) {
  // The calculator, its screen with a few pixels set, and its keys.
  p.setPen(Line(c.ink, 1.1));
  p.setBrush(c.paper);
  p.drawRoundedRect(QRectF(3.5, 0.5, 9, 15), 1.5, 1.5);
  // The screen's colours are fixed rather than taken from the palette, so it looks the same on
  // light and dark palettes.
  p.setBrush(QColor(198, 214, 176));
  p.drawRect(QRectF(5, 2, 6, 5));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(30, 40, 30));
  for (const QRectF& pixel : {QRectF(6, 5, 1, 1), QRectF(7, 4, 1, 2), QRectF(8.5, 3, 1, 3)})
    p.drawRect(pixel);
  p.setBrush(c.ink);
  // Nine keys in a three by three grid, drawn in the ink colour.
  for (qreal y : {9.5, 11.7, 13.9})
    for (qreal x : {5.8, 8.0, 10.2}) p.drawEllipse(QPointF(x, y), 0.75, 0.75);
}

void DrawReceive(QPainter& p, const Colours& c) {
  p.setPen(Line(Faded(kBlue, c.disabled), 2));
  p.drawLine(QPointF(8, 2), QPointF(8, 12));
  p.drawPolyline(QPolygonF({{3.5, 8}, {8, 12.5}, {12.5, 8}}));
  p.setPen(Line(c.ink, 1.3));
  p.drawLine(QPointF(3, 14.5), QPointF(13, 14.5));
}

void DrawExit(QPainter& p, const Colours& c) {
  p.setPen(Qt::NoPen);
  p.setBrush(Faded(kRed, c.disabled));
  p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
  p.setPen(Line(Faded(Qt::white, c.disabled), 1.8));
  p.drawLine(QPointF(5.5, 5.5), QPointF(10.5, 10.5));
  p.drawLine(QPointF(10.5, 5.5), QPointF(5.5, 10.5));
}

void DrawCopy(QPainter& p, const Colours& c) {
  p.setPen(Line(c.ink, 1.1));
  p.setBrush(c.paper);
  p.drawRect(QRectF(2.5, 1.5, 8, 10));
  p.drawRect(QRectF(5.5, 4.5, 8, 10));
}

void DrawSave(QPainter& p, const Colours& c) {
  p.setPen(Line(c.ink, 1.2));
  p.setBrush(Faded(kBlue, c.disabled));
  p.drawPolygon(QPolygonF({{1.5, 1.5}, {12, 1.5}, {14.5, 4}, {14.5, 14.5}, {1.5, 14.5}}));
  p.setBrush(c.paper);
  p.drawRect(QRectF(4.5, 1.5, 6, 4));
  p.drawRect(QRectF(3.5, 8.5, 9, 6));
}

void DrawClose(QPainter& p, const Colours& c) {
  p.setPen(Line(c.ink, 1.8));
  p.drawLine(QPointF(4, 4), QPointF(12, 12));
  p.drawLine(QPointF(12, 4), QPointF(4, 12));
}

// One case per PaintedIcon value. TransferFolder draws the folder and then the arrows over it, and
// a value outside the enumeration draws nothing.
void Draw(PaintedIcon kind, QPainter& p, const Colours& c) {
  switch (kind) {
    case PaintedIcon::Folder:
      return DrawFolder(p, c);
    case PaintedIcon::TransferFolder:
      DrawFolder(p, c);
      return DrawBadgeArrows(p, c);
    case PaintedIcon::Home:
      return DrawHome(p, c);
    case PaintedIcon::Desktop:
      return DrawDesktop(p, c);
    case PaintedIcon::Documents:
      return DrawDocuments(p, c);
    case PaintedIcon::Downloads:
      return DrawDownloads(p, c);
    case PaintedIcon::Removable:
      return DrawRemovable(p, c);
    case PaintedIcon::FileSystem:
      return DrawFileSystem(p, c);
    case PaintedIcon::NewFolder:
      return DrawNewFolder(p, c);
    case PaintedIcon::ScreenCapture:
      return DrawScreenCapture(p, c);
    case PaintedIcon::Receive:
      return DrawReceive(p, c);
    case PaintedIcon::Exit:
      return DrawExit(p, c);
    case PaintedIcon::Copy:
      return DrawCopy(p, c);
    case PaintedIcon::Save:
      return DrawSave(p, c);
    case PaintedIcon::Close:
      return DrawClose(p, c);
  }
}

class PaintedIconEngine : public QIconEngine {
 public:
  explicit PaintedIconEngine(PaintedIcon kind) : kind_(kind) {}

  // QIcon asks for a copy when it needs an engine of its own; the kind is the only state there is
  // to copy.
  QIconEngine* clone() const override { return new PaintedIconEngine(kind_); }
  QString key() const override { return QStringLiteral("tessel-painted"); }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    const QPalette palette = QGuiApplication::palette();
    const bool disabled = mode == QIcon::Disabled;
    // A disabled icon takes its ink from the palette's Disabled group. Under DarkPalette, for
    // example, its lines turn the grey that palette sets for disabled text.
    const QPalette::ColorGroup group = disabled ? QPalette::Disabled : QPalette::Active;
    Colours colours{palette.color(group, QPalette::WindowText),
                    palette.color(QPalette::Active, QPalette::Base), disabled};
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Draws into the largest centred square that fits. A 32 by 24 rectangle at the origin gives a
    // side of 24, an offset of 4 across and a scale of 1.5 per grid unit.
    const qreal side = std::min(rect.width(), rect.height());
    painter->translate(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2);
    painter->scale(side / 16.0, side / 16.0);
    Draw(kind_, *painter, colours);
    painter->restore();
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    // Drawn again only when the size, the mode or the palette changes.
    const QString cacheKey = QStringLiteral("tessel-icon-%1-%2x%3-%4-%5")
                                 .arg(int(kind_))
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(int(mode))
                                 .arg(QGuiApplication::palette().cacheKey());
    QPixmap pixmap;
    // QPixmapCache can evict entries, so a miss just means painting again.
    if (QPixmapCache::find(cacheKey, &pixmap))
      return pixmap;
    pixmap = QPixmap(size);
    // Filled transparent first, so everything the shapes leave untouched shows the background.
    pixmap.fill(Qt::transparent);
    {
      QPainter painter(&pixmap);
      paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    }
    QPixmapCache::insert(cacheKey, pixmap);
    return pixmap;
  }

  // The engine draws any size asked for, so it reports the request unchanged.
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    return {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48), QSize(64, 64)};
  }

 private:
  PaintedIcon kind_;
};

}  // namespace

QIcon MakePaintedIcon(PaintedIcon kind) {
  // QIcon takes ownership of the engine.
  return QIcon(new PaintedIconEngine(kind));
}

}  // namespace tessel
