#pragma once

#include <QColor>
#include <QImage>

// How many pixels of picture have exactly colour.
inline int PixelsOf(const QImage& picture, QColor colour) {
  int count = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) count += picture.pixelColor(x, y) == colour;
  return count;
}
