/*
 * Checks the drawn target against its geometry: rings of radius 24, 40, 60, 80 and 100 about the
 * pixel (164, 160). Points well inside a band must have exactly its fill colour, at the normal
 * size and at double size. Points on a ring are blended with their neighbours, so they are only
 * required to be nearer the edge colour than the fills beside it.
 */
#include <QTest>

#include "drawing/target_picture.h"

namespace {

// The sum of the three channel differences, from 0 to 765. Pink and LightGrey are 51 + 8 + 8 = 67
// apart.
int Distance(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
         std::abs(a.blue() - b.blue());
}

const QColor Pink(255, 196, 196);
const QColor Red(255, 0, 0);
const QColor LightGrey(204, 204, 204);
const QColor DarkGrey(153, 153, 153);
const QColor White(255, 255, 255);

}  // namespace

class TargetPictureTest : public QObject {
  Q_OBJECT
 private slots:
  void hasTheTargetSize();
  void fillsBetweenRings_data();
  void fillsBetweenRings();
  void edgesAtRingRadii_data();
  void edgesAtRingRadii();
};

void TargetPictureTest::hasTheTargetSize() {
  QCOMPARE(DrawTargetPicture().size(), QSize(329, 329));
}

void TargetPictureTest::fillsBetweenRings_data() {
  QTest::addColumn<QPoint>("pixel");
  QTest::addColumn<QColor>("colour");
  QTest::newRow("centre") << QPoint(164, 160) << Pink;
  QTest::newRow("inside radius 24, left") << QPoint(164 - 22, 160) << Pink;
  QTest::newRow("band 24..40, right") << QPoint(164 + 32, 160) << LightGrey;
  QTest::newRow("between 40 and 60, up") << QPoint(164, 160 - 50) << White;
  QTest::newRow("between 60 and 80, down") << QPoint(164, 160 + 70) << White;
  QTest::newRow("band 80..100, up") << QPoint(164, 160 - 90) << LightGrey;
  // 64 across and 64 down is about 90.5 from the centre, the middle of the band, which tests that
  // the ring is round and not just right along the axes.
  QTest::newRow("band 80..100, diagonal") << QPoint(164 + 64, 160 + 64) << LightGrey;
  // Two pixels past the outer ring, far enough for its blended edge to have ended.
  QTest::newRow("beyond 100, down") << QPoint(164, 160 + 102) << White;
  QTest::newRow("top-left corner") << QPoint(0, 0) << White;
  QTest::newRow("bottom-right corner") << QPoint(328, 328) << White;
}

void TargetPictureTest::fillsBetweenRings() {
  QFETCH(QPoint, pixel);
  QFETCH(QColor, colour);
  QCOMPARE(DrawTargetPicture().pixelColor(pixel), colour);
  // Drawn twice as large, the same place lies twice as far from the corner.
  static const QImage twice = DrawTargetPicture(2 * 329);
  QCOMPARE(twice.size(), QSize(658, 658));
  // A pixel becomes a 2 x 2 block and the added (1, 1) picks its lower right one: (164, 160) is
  // looked up at (329, 321), and the corner (328, 328) at (657, 657), the last pixel there is.
  QCOMPARE(twice.pixelColor(pixel * 2 + QPoint(1, 1)), colour);
}

void TargetPictureTest::edgesAtRingRadii_data() {
  QTest::addColumn<QPoint>("pixel");
  QTest::addColumn<QColor>("edge");
  QTest::addColumn<QColor>("inside");
  QTest::addColumn<QColor>("outside");
  QTest::newRow("24, right") << QPoint(164 + 24, 160) << Red << Pink << LightGrey;
  QTest::newRow("40, left") << QPoint(164 - 40, 160) << DarkGrey << LightGrey << White;
  // White lies on both sides of this ring, so both comparisons ask the same.
  QTest::newRow("60, up") << QPoint(164, 160 - 60) << DarkGrey << White << White;
  QTest::newRow("80, down") << QPoint(164, 160 + 80) << DarkGrey << White << LightGrey;
  // The centre is at y 160, so radius 100 puts the outer ring on rows 60 and 260, and likewise on
  // columns 64 and 264.
  QTest::newRow("100, top row 60") << QPoint(164, 60) << DarkGrey << LightGrey << White;
  QTest::newRow("100, bottom row 260") << QPoint(164, 260) << DarkGrey << LightGrey << White;
  QTest::newRow("100, left column 64") << QPoint(64, 160) << DarkGrey << LightGrey << White;
  QTest::newRow("100, right column 264") << QPoint(264, 160) << DarkGrey << LightGrey << White;
}

// Edges are antialiased: the pixel on the radius is nearer the edge colour than
// either neighbouring fill.
void TargetPictureTest::edgesAtRingRadii() {
  QFETCH(QPoint, pixel);
  QFETCH(QColor, edge);
  QFETCH(QColor, inside);
  QFETCH(QColor, outside);
  const QColor actual = DrawTargetPicture().pixelColor(pixel);
  // The pixel has to be more than halfway to the edge colour. DarkGrey and LightGrey are 153
  // apart, so an even mix of them would be a tie and fail.
  QVERIFY2(Distance(actual, edge) < Distance(actual, inside), qPrintable(actual.name()));
  QVERIFY2(Distance(actual, edge) < Distance(actual, outside), qPrintable(actual.name()));
}

QTEST_MAIN(TargetPictureTest)
#include "test_target_picture.moc"
