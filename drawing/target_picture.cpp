#include "drawing/target_picture.h"

#include <QColor>
#include <QPainter>
#include <array>

namespace {

struct Ring {
  int radius;
  QColor fill;  // inside the edge, up to the next smaller ring
  QColor edge;
};

const QColor Pink(255, 196, 196);
const QColor Red(255, 0, 0);
const QColor LightGrey(204, 204, 204);
const QColor DarkGrey(153, 153, 153);
const QColor White(255, 255, 255);

// Outermost first: each ring is painted over by the smaller ones inside it.
const std::array<Ring, 5> Rings{{
    {100, LightGrey, DarkGrey},
    {80, White, DarkGrey},
    {60, White, DarkGrey},
    {40, LightGrey, DarkGrey},
    {24, Pink, Red},
}};

}  // namespace

QImage DrawTargetPicture(int side) {
  QImage picture(side, side, QImage::Format_RGB32);
  picture.fill(White);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  const double scale = double(side) / TargetPictureSize;
  painter.scale(scale, scale);
  // Pixel (x, y) covers x..x+1, y..y+1: the centre pixel's middle is half a pixel in.
  const QPointF centre = QPointF(TargetCentre) + QPointF(0.5, 0.5);
  for (const Ring& ring : Rings) {
    painter.setPen(QPen(ring.edge, 1));
    painter.setBrush(ring.fill);
    painter.drawEllipse(centre, ring.radius, ring.radius);
  }
  return picture;
}
