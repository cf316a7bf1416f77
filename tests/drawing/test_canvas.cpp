/*
 * Checks the canvas's drawing calls pixel by pixel on small images. Each test fills an image with
 * a plain ground, draws in an inner scope so that the Canvas is gone before the pixels are read,
 * and then compares the painted bounds and the set of colours. An exact colour set also proves
 * that no edge was blended, since antialiasing would add in-between shades.
 */
#include <QSet>
#include <QTest>

#include "common/drawing/colours.h"
#include "drawing/canvas.h"

class CanvasTest : public QObject {
  Q_OBJECT
 private slots:
  void rectangleExcludesRightAndBottom();
  void ellipseStaysInsideItsRectangle();
  void smallDotIsADisc();
  void fillRectHasNoOutline();
  void textIsOpaqueAndNotAntialiased();
  void drawCopiesPixelForPixel();
};

namespace {

QImage WhiteImage(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(White);
  return image;
}

// The bounding rectangle of the pixels that differ from `ground`.
QRect Painted(const QImage& image, QRgb ground = White) {
  // Starts as a null rectangle, which a union ignores, so an untouched image gives a null result
  // instead of a box stretched to (0, 0).
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != ground) box |= QRect(x, y, 1, 1);
  return box;
}

QSet<QRgb> Colours(const QImage& image) {
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
  return colours;
}

}  // namespace

void CanvasTest::rectangleExcludesRightAndBottom() {
  QImage image = WhiteImage(12, 12);
  {
    Canvas canvas(image);
    canvas.SetBrushColor(Qt::red);
    canvas.Rectangle(2, 3, 6, 8);
  }
  // Right 6 and bottom 8 are excluded, so the last painted pixel is (5, 7). QRect built from two
  // points includes both.
  QCOMPARE(Painted(image), QRect(QPoint(2, 3), QPoint(5, 7)));
  for (const QPoint outline :
       {QPoint(2, 3), QPoint(5, 3), QPoint(2, 7), QPoint(5, 7), QPoint(2, 5)})
    QCOMPARE(image.pixel(outline), Black);
  // With black as the ground the white surroundings count as painted, so the box must reach every
  // edge of the image.
  QCOMPARE(Painted(image, Black), QRect(QPoint(0, 0), QPoint(11, 11)));
  // The outline is one pixel wide, which leaves x 3 to 4 and y 4 to 6 for the fill.
  for (int y = 4; y <= 6; ++y)
    for (int x = 3; x <= 4; ++x) QCOMPARE(image.pixel(x, y), Red);
}

void CanvasTest::ellipseStaysInsideItsRectangle() {
  QImage image = WhiteImage(14, 14);
  {
    Canvas canvas(image);
    canvas.SetBrushColor(Qt::red);
    canvas.Ellipse(2, 2, 12, 12);
  }
  QCOMPARE(Painted(image), QRect(QPoint(2, 2), QPoint(11, 11)));
  // The corner of the bounding box lies outside the curve and keeps the ground, while the top
  // middle is outline.
  QCOMPARE(image.pixel(2, 2), White);
  QCOMPARE(image.pixel(7, 2), Black);
  QCOMPARE(image.pixel(7, 7), Red);
  QCOMPARE(Colours(image), (QSet<QRgb>{White, Black, Red}));
}

void CanvasTest::smallDotIsADisc() {
  // The marks of arrow positions: a 4 x 4 dot without its corners.
  QImage image = WhiteImage(6, 6);
  {
    Canvas canvas(image);
    canvas.SetColors(Qt::blue);
    canvas.Ellipse(1, 1, 5, 5);
  }
  QStringList rows;
  for (int y = 0; y < 6; ++y) {
    QString row;
    for (int x = 0; x < 6; ++x) row += image.pixel(x, y) == White ? u'.' : u'X';
    rows.append(row);
  }
  QCOMPARE(rows, (QStringList{"......", "..XX..", ".XXXX.", ".XXXX.", "..XX..", "......"}));
}

void CanvasTest::fillRectHasNoOutline() {
  QImage image = WhiteImage(8, 8);
  {
    Canvas canvas(image);
    canvas.SetColors(Qt::red);
    // The pen differs from the fill, so an outline drawn by mistake would show up as black in the
    // colour set below.
    canvas.SetPenColor(Qt::black);
    canvas.FillRect(1, 2, 4, 6);
  }
  QCOMPARE(Painted(image), QRect(QPoint(1, 2), QPoint(3, 5)));
  QCOMPARE(Colours(image), (QSet<QRgb>{White, Red}));
}

void CanvasTest::textIsOpaqueAndNotAntialiased() {
  QImage image(60, 30, QImage::Format_RGB32);
  // A black ground makes the white text box itself count as painted, so its position and height
  // can be measured.
  image.fill(Black);
  {
    Canvas canvas(image);
    canvas.SetColors(Qt::red);
    canvas.SetBrushColor(Qt::white);
    canvas.TextOut(5, 4, QStringLiteral("1本目"));
  }
  const QRect box = Painted(image, Black);
  QCOMPARE(box.topLeft(), QPoint(5, 4));
  QVERIFY2(box.height() >= 12 && box.height() <= 16, qPrintable(QString::number(box.height())));
  // The box is filled whole and holds the glyphs, without grey edges.
  QCOMPARE(Colours(image.copy(box)), (QSet<QRgb>{White, Red}));
  // Inside the box Painted() measures against white, so this is the height of the glyphs alone,
  // without the box around them.
  QVERIFY(Painted(image.copy(box)).height() <= 12);
}

void CanvasTest::drawCopiesPixelForPixel() {
  QImage source(3, 2, QImage::Format_RGB32);
  // None of the six colours is white, so the painted bounds at the end must be exactly the
  // source's 3 x 2.
  const QList<QRgb> pixels{qRgb(1, 2, 3), qRgb(200, 100, 50), qRgb(128, 128, 128),
                           qRgb(0, 0, 0), qRgb(255, 0, 255),  qRgb(9, 99, 199)};
  // Filled row by row: index 4 goes to x 1, y 1.
  for (int i = 0; i < pixels.size(); ++i) source.setPixel(i % 3, i / 3, pixels[i]);
  QImage image = WhiteImage(8, 8);
  {
    Canvas canvas(image);
    canvas.Draw(4, 5, source);
  }
  QCOMPARE(image.copy(4, 5, 3, 2), source);
  QCOMPARE(Painted(image), QRect(4, 5, 3, 2));
}

QTEST_MAIN(CanvasTest)
#include "test_canvas.moc"
