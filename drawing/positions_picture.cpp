#include "drawing/positions_picture.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "drawing/target_picture.h"

namespace {

const QColor CentreInk(0, 0, 0);

// A dot covers three quarters of what lies under it, so that many dots in one place show
// deeper than one: a quarter of each channel below, and three quarters of the dot's, which
// cannot carry into the next channel.
QRgb DotPart(QColor colour) { return 3 * ((colour.rgb() >> 2) & 0x3F3F3F); }
QRgb UnderPart(QRgb under) { return 0xFF000000 | ((under >> 2) & 0x3F3F3F); }

QRgb DotPartOf(ShownPositions::Kind kind) {
  static const QRgb hit = DotPart(HitDotColour);
  static const QRgb miss = DotPart(MissDotColour);
  static const QRgb notEntered = DotPart(NotEnteredDotColour);
  switch (kind) {
    case ShownPositions::Hits:
      return hit;
    case ShownPositions::Misses:
      return miss;
    default:
      return notEntered;
  }
}

// Dots are squares of dotSide pixels, set directly: a period can hold hundreds of
// thousands of positions.
template <typename Day>
void DrawDots(QImage& picture, std::span<const Day> days) {
  const int side = picture.width();
  const int dotSide = std::max(2, int(std::lround(side * 2.5 / TargetPictureSize)));
  const int last = side - dotSide;
  // The dot's middle on the middle of the position's pixel: (2x + 1) / 2 scaled, in
  // fixed point.
  const std::int64_t scale = (std::int64_t(side) << 16) / TargetPictureSize;
  const auto place = [&](std::int32_t coordinate) {
    return std::clamp(int(((2 * std::int64_t(coordinate) + 1) * scale) >> 17) - dotSide / 2, 0,
                      last);
  };
  auto* const pixels = reinterpret_cast<QRgb*>(picture.bits());
  const qsizetype stride = picture.bytesPerLine() / qsizetype(sizeof(QRgb));
  for (const Day& day : days) {
    day.positions().ForEachRun([&](ShownPositions::Kind kind, std::span<const ShotPosition> run) {
      const QRgb dot = DotPartOf(kind);
      for (const ShotPosition& position : run) {
        QRgb* line = pixels + place(position.y) * stride + place(position.x);
        for (int y = 0; y < dotSide; ++y, line += stride)
          for (int x = 0; x < dotSide; ++x) line[x] = UnderPart(line[x]) + dot;
      }
    });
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

template <typename Day>
QImage PictureOf(std::span<const Day> days, const PositionFigures& group, int side) {
  QImage picture = DrawTargetPicture(side);
  DrawDots(picture, days);
  if (group.count > 0) DrawCentreAndSpread(picture, group);
  return picture;
}

}  // namespace

QImage DrawPositionsPicture(std::span<const RecordedDay> days, const PositionFigures& group,
                            int side) {
  return PictureOf(days, group, side);
}

QImage DrawPositionsPicture(std::span<const FiguresDay> days, const PositionFigures& group,
                            int side) {
  return PictureOf(days, group, side);
}
