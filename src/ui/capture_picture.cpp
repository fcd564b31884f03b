/*
 * Turns a decoded calculator screen into what the window gives out: a plain black-and-white image,
 * a pixmap for the screen, and the payload of a drag. ShownPixmap and PictureDragData both go
 * through ScreenImage. The drag builds three forms of the same picture: a file written into the
 * given folder, an image, and PNG bytes. The pixmap's zoom is rounded to whole device pixels so
 * that pixels stay square.
 */
#include "ui/capture_picture.h"

#include <QByteArray>
#include <QDir>
#include <QMimeData>
#include <QUrl>
#include <algorithm>
#include <cmath>

#include "protocols/picture_file.h"

namespace tessel {

QImage ScreenImage(const ScreenPicture& picture) {
  QImage image(picture.width, picture.height, QImage::Format_RGB32);
  image.fill(Qt::white);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      if (picture.Black(x, y))
        image.setPixel(x, y, qRgb(0, 0, 0));
  return image;
}

QPixmap ShownPixmap(const ScreenPicture& picture, int zoom, qreal devicePixelRatio) {
  // A ratio of zero or less is treated as 1.
  const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1;
  // Whole device pixels: at 125 % a 2x zoom is 2 device pixels, not 2.5 smeared ones.
  const int factor = std::max(1, static_cast<int>(std::floor(zoom * ratio + 1e-6)));
  QPixmap pixmap = QPixmap::fromImage(ScreenImage(ZoomPicture(picture, factor)));
  // Qt then sizes the pixmap by factor / ratio, so its size in window units can be a little
  // smaller than zoom times the picture.
  pixmap.setDevicePixelRatio(ratio);
  return pixmap;
}

QMimeData* PictureDragData(const ScreenPicture& picture, const QString& folder,
                           const QString& fileName) {
  const std::string path = QDir(folder).filePath(fileName).toStdString();
  // The file is written before any data is built, so a write that throws leaves nothing allocated.
  SavePicture(picture, path);
  auto* data = new QMimeData;
  data->setImageData(ScreenImage(picture));
  const ByteString png = EncodePng(picture);
  data->setData(QStringLiteral("image/png"), QByteArray(png.data(), qsizetype(png.size())));
  data->setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
  return data;
}

}  // namespace tessel
