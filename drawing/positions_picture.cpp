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

// Where a point of the target's pixels lies on a picture of side pixels: on the middle of its
// pixel, scaled.
QPointF OnPicture(QPointF target, int side) {
  return (target + QPointF(0.5, 0.5)) * (double(side) / TargetPictureSize);
}

// The trail's colour for the index-th of count months, opaque, so that a dot shows alike
// over the lines under it: from the colour mixed with a little more than twice its weight of
// white for the oldest up to the colour itself for the latest.
QColor TrailColour(size_t index, size_t count) {
  const double strength = count < 2 ? 1.0 : 0.3 + 0.7 * double(index) / double(count - 1);
  const auto mix = [strength](int channel) {
    return int(std::lround(255 - (255 - channel) * strength));
  };
  return QColor(mix(CentreTrailColour.red()), mix(CentreTrailColour.green()),
                mix(CentreTrailColour.blue()));
}

void DrawCentreAndSpread(QImage& picture, const PositionFigures& group) {
  const double scale = double(picture.width()) / TargetPictureSize;
  const QPointF centre = OnPicture(group.centre, picture.width());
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

QImage DrawCentresPicture(std::span<const MonthPositions> months, int side) {
  QImage picture = DrawTargetPicture(side);
  if (months.empty()) return picture;
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  const double width = std::max(1.5, side / 110.0);
  const double dot = std::max(2.5, side / 80.0);
  for (size_t i = 1; i < months.size(); ++i) {
    painter.setPen(QPen(TrailColour(i, months.size()), width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(OnPicture(months[i - 1].group.centre, side),
                     OnPicture(months[i].group.centre, side));
  }
  painter.setPen(Qt::NoPen);
  for (size_t i = 0; i < months.size(); ++i) {
    painter.setBrush(TrailColour(i, months.size()));
    painter.drawEllipse(OnPicture(months[i].group.centre, side), dot, dot);
  }
  const PositionFigures& latest = months.back().group;
  const QPointF centre = OnPicture(latest.centre, side);
  const double scale = double(side) / TargetPictureSize;
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(CentreTrailColour, width));
  painter.drawEllipse(centre, 2 * dot, 2 * dot);
  painter.drawEllipse(centre, latest.spread * scale, latest.spread * scale);
  return picture;
}
