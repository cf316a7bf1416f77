#include "drawing/positions_picture.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "drawing/target_picture.h"

namespace {

const QColor CentreInk(0, 0, 0);

// A dot laid over what lies under it at Opacity / 256: many dots in one place show
// deeper than one. Dots are squares of dotSide pixels; the pixels are set directly, as a
// period can hold hundreds of thousands of positions.
constexpr int Opacity = 160;

QRgb Blend(QRgb under, QRgb dot) {
  const auto mix = [](int a, int b) { return a + ((b - a) * Opacity >> 8); };
  return qRgb(mix(qRed(under), qRed(dot)), mix(qGreen(under), qGreen(dot)),
              mix(qBlue(under), qBlue(dot)));
}

QRgb DotColour(std::uint8_t result) {
  switch (result) {
    case arHit:
      return HitDotColour.rgb();
    case arMiss:
    case arFault:
      return MissDotColour.rgb();
    default:
      return NotEnteredDotColour.rgb();
  }
}

void DrawDots(QImage& picture, std::span<const RecordedDay> days) {
  const int side = picture.width();
  const double scale = double(side) / TargetPictureSize;
  const int dotSide = std::max(2, int(std::lround(scale * 2.5)));
  const int last = side - dotSide;
  for (const RecordedDay& day : days) {
    for (const ShotPosition& position : day.positions().all()) {
      // The dot's middle on the middle of the position's pixel.
      const int left = std::clamp(int((position.x + 0.5) * scale) - dotSide / 2, 0, last);
      const int top = std::clamp(int((position.y + 0.5) * scale) - dotSide / 2, 0, last);
      const QRgb colour = DotColour(position.result);
      for (int y = top; y < top + dotSide; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y)) + left;
        for (int x = 0; x < dotSide; ++x) line[x] = Blend(line[x], colour);
      }
    }
  }
}

void DrawCentreAndSpread(QImage& picture, const PositionFigures& group) {
  const double scale = double(picture.width()) / TargetPictureSize;
  const QPointF centre = (group.centre + QPointF(0.5, 0.5)) * scale;
  const double arm = std::max(5.0, picture.width() / 30.0);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(CentreInk, std::max(1.5, picture.width() / 160.0)));
  painter.setBrush(Qt::NoBrush);
  painter.drawLine(centre - QPointF(arm, 0), centre + QPointF(arm, 0));
  painter.drawLine(centre - QPointF(0, arm), centre + QPointF(0, arm));
  painter.drawEllipse(centre, group.spread * scale, group.spread * scale);
}

}  // namespace

QImage DrawPositionsPicture(std::span<const RecordedDay> days, const PositionFigures& group,
                            int side) {
  QImage picture = DrawTargetPicture(side);
  DrawDots(picture, days);
  if (group.count > 0) DrawCentreAndSpread(picture, group);
  return picture;
}
