#pragma once
// The captured screen as the window gives it out: an image at a whole zoom
// (every calculator pixel a square of zoom x zoom, never blended), the
// pixmap shown at the screen's own resolution, and the data of a drag into
// another program.
//
// Threads: the UI thread only.

#include <QImage>
#include <QPixmap>
#include <QString>

#include "protocols/screen_dump_decoder.h"

class QMimeData;

namespace tessel {

// Black and white, one pixel per picture pixel.
QImage ScreenImage(const ScreenPicture& picture);

// The picture zoomed for a screen of the given device pixel ratio: as large
// as zoom times the picture in the window's own units, drawn in whole device
// pixels per calculator pixel, so it is sharp at 125 % and 200 % too.
QPixmap ShownPixmap(const ScreenPicture& picture, int zoom, qreal devicePixelRatio);

// What a drag of the picture carries: the image itself, the same as PNG, and
// a PNG file of that name in folder for programs that take files. Raises
// tessel::Error when the file cannot be written.
QMimeData* PictureDragData(const ScreenPicture& picture, const QString& folder,
                           const QString& fileName);

}  // namespace tessel
