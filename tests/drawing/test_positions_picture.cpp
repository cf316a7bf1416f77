#include <QTest>

#include "common/recorded_days.h"
#include "drawing/positions_picture.h"
#include "drawing/target_picture.h"
#include "practice/period_figures.h"

namespace {

struct Shot {
  int x;
  int y;
  ArrowResult result;
};

// One day of shown positions, an arrow each.
RecordedDay DayOf(QDate date, const QList<Shot>& shots) {
  HandMadeDay day;
  for (int i = 0; i < shots.size(); ++i)
    day.Result(i, shots[i].result).Shot(i, {shots[i].x, shots[i].y});
  return day.Recorded(date);
}

// Whether a dot's pixel shows a dot of colour: its hue on a clearly coloured pixel, or a
// grey darker than the white under it.
bool Shows(QColor pixel, QColor colour) {
  if (colour.hsvSaturation() == 0) return pixel.hsvSaturation() < 40 && pixel.value() < 220;
  return std::abs(pixel.hsvHue() - colour.hsvHue()) < 12 && pixel.hsvSaturation() > 100;
}

}  // namespace

class PositionsPictureTest : public QObject {
  Q_OBJECT
 private slots:
  void dotsCrossAndCircle_data();
  void dotsCrossAndCircle();
  void withoutPositionsTheTargetAlone();
  void centresJoinedInTimeOrder_data();
  void centresJoinedInTimeOrder();
};

void PositionsPictureTest::dotsCrossAndCircle_data() {
  QTest::addColumn<int>("side");
  QTest::newRow("the target's own size") << 329;
  QTest::newRow("small, for the page") << 170;
  QTest::newRow("large, for print") << 800;
}

void PositionsPictureTest::dotsCrossAndCircle() {
  QFETCH(int, side);
  // Dots in the white corners, away from the rings, two hits on one place; and a group
  // about the target's centre, on its diagonals, that keeps the spread small.
  QList<Shot> group;
  for (const int d : {9, 13})
    for (const QPoint diagonal : {QPoint(1, 1), QPoint(1, -1), QPoint(-1, 1), QPoint(-1, -1)})
      group.append({164 + d * diagonal.x(), 160 + d * diagonal.y(), arHit});
  const std::vector<RecordedDay> days{
      DayOf(QDate(2026, 12, 1), {{20, 20, arHit}, {300, 20, arMiss}, {20, 300, arNone}}),
      DayOf(QDate(2026, 12, 2), {{300, 300, arFault}, {20, 20, arHit}, {300, 160, arHit}}),
      DayOf(QDate(2026, 12, 3), group)};
  const PeriodFigures figures = FiguresOfPeriod(QDate(2026, 12, 1), QDate(2026, 12, 3), days);
  const PositionFigures& all = figures.positions.all;
  const QImage picture = DrawPositionsPicture(days, all, side);
  QCOMPARE(picture.size(), QSize(side, side));

  // A place of the target picture, and the place as drawn at this side.
  const double scale = side / 329.0;
  const auto at = [&](double x, double y) {
    return picture.pixelColor(int((x + 0.5) * scale), int((y + 0.5) * scale));
  };
  const QColor twoHits = at(20, 20);
  const QColor oneHit = at(300, 160);
  QVERIFY(Shows(twoHits, HitDotColour));
  QVERIFY(Shows(oneHit, HitDotColour));
  QVERIFY(twoHits.hsvSaturation() > oneHit.hsvSaturation());  // deeper
  QVERIFY(Shows(at(300, 20), MissDotColour));
  QVERIFY(Shows(at(300, 300), MissDotColour));
  QVERIFY(Shows(at(20, 300), NotEnteredDotColour));
  QCOMPARE(at(160, 20), QColor(Qt::white));  // between the dots

  // The cross on the group centre, the circle at its spread from it.
  const auto dark = [&](double x, double y) {
    int darkest = 255;
    const QPoint middle(int((x + 0.5) * scale), int((y + 0.5) * scale));
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        darkest = std::min(darkest, picture.pixelColor(middle + QPoint(dx, dy)).lightness());
    return darkest < 100;
  };
  const QPointF centre = all.centre;
  const double spread = all.spread;
  QVERIFY(spread > 10 && spread < 30);
  QVERIFY(dark(centre.x(), centre.y()));
  QVERIFY(dark(centre.x() + 4, centre.y()));
  for (const double degrees : {0, 30, 200}) {
    const double angle = qDegreesToRadians(degrees);
    const QPointF towards(std::cos(angle), std::sin(angle));
    const QPointF onCircle = centre + spread * towards;
    const QPointF inside =
        centre + spread / 2 * QPointF(std::cos(angle + 0.5), std::sin(angle + 0.5));
    QVERIFY2(dark(onCircle.x(), onCircle.y()), qPrintable(QString::number(degrees)));
    QVERIFY2(!dark(inside.x(), inside.y()), qPrintable(QString::number(degrees)));
  }
}

void PositionsPictureTest::withoutPositionsTheTargetAlone() {
  QCOMPARE(DrawPositionsPicture(std::span<const RecordedDay>(), PositionFigures{}, 170),
           DrawTargetPicture(170));
}

void PositionsPictureTest::centresJoinedInTimeOrder_data() {
  QTest::addColumn<int>("side");
  QTest::newRow("the page") << 164;
  QTest::newRow("print") << 400;
}

// Three months, October to December, in the white between the rings: October at the upper
// left, then to the right, then down to December, whose spread is 30 pixels.
void PositionsPictureTest::centresJoinedInTimeOrder() {
  QFETCH(int, side);
  const auto month = [](int m, QPointF centre, double spread) {
    PositionFigures group;
    group.count = 10;
    group.centre = centre;
    group.spread = spread;
    return MonthPositions{QDate(2026, m, 1), group};
  };
  const std::vector<MonthPositions> months{month(10, {94, 90}, 25), month(11, {234, 90}, 25),
                                           month(12, {234, 230}, 30)};
  const QImage picture = DrawCentresPicture(months, side);
  QCOMPARE(picture.size(), QSize(side, side));
  const double scale = side / 329.0;
  const auto at = [&](double x, double y) {
    return picture.pixelColor(int((x + 0.5) * scale), int((y + 0.5) * scale));
  };
  // Each centre in the trail's hue, the latest strongest, the oldest faintest.
  const auto trail = [](QColor pixel) {
    return std::abs(pixel.hsvHue() - CentreTrailColour.hsvHue()) < 12 && pixel.hsvSaturation() > 30;
  };
  const QColor october = at(94, 90);
  const QColor november = at(234, 90);
  const QColor december = at(234, 230);
  for (const QColor& centre : {october, november, december})
    QVERIFY2(trail(centre), qPrintable(centre.name()));
  QCOMPARE(december, CentreTrailColour);
  QVERIFY(december.lightness() < november.lightness());
  QVERIFY(november.lightness() < october.lightness());
  // Joined in time order: October to November and November to December, never October to
  // December.
  QVERIFY(trail(at(164, 90)));
  QVERIFY(trail(at(234, 160)));
  QVERIFY(!trail(at(164, 160)));
  // The latest month's spread about its centre; none about the others.
  QVERIFY(trail(at(204, 230)));
  QVERIFY(!trail(at(94, 115)));

  QCOMPARE(DrawCentresPicture({}, side), DrawTargetPicture(side));
}

QTEST_MAIN(PositionsPictureTest)
#include "test_positions_picture.moc"
