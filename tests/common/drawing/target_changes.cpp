/*
 * Finds what was drawn by comparing a picture, pixel by pixel, with a freshly drawn bare target.
 */
#include "common/drawing/target_changes.h"

#include "drawing/target_picture.h"

QRect ChangedArea(const QImage& picture) {
  const QImage target = DrawTargetPicture();
  QRect area;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (picture.pixel(x, y) != target.pixel(x, y)) area |= QRect(x, y, 1, 1);
  return area;
}

QSet<QRgb> ChangedColours(const QImage& picture, QRect area) {
  const QImage target = DrawTargetPicture();
  QSet<QRgb> colours;
  // QRect's bottom() and right() are inclusive, hence <=; an empty area runs no loop.
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (picture.pixel(x, y) != target.pixel(x, y)) colours.insert(picture.pixel(x, y));
  return colours;
}
