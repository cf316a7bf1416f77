/*
 * Compares the left and right arrow icons that ProgramStyle supplies, pixel by pixel, with those
 * of Qt's own Fusion style at several sizes.
 */
#include <QApplication>
#include <QImage>
#include <QStyleFactory>
#include <QTest>
#include <memory>

#include "ui/program_style.h"

class ProgramStyleTest : public QObject {
  Q_OBJECT
 private slots:
  void drawsFusionsArrows_data();
  void drawsFusionsArrows();
};

void ProgramStyleTest::drawsFusionsArrows_data() {
  QTest::addColumn<int>("arrow");
  QTest::addColumn<int>("side");
  // The enum value travels through the data table as an int, and the test casts it back to a
  // StandardPixmap.
  QTest::newRow("left, as the calendar draws it") << int(QStyle::SP_ArrowLeft) << 16;
  QTest::newRow("right, as the calendar draws it") << int(QStyle::SP_ArrowRight) << 16;
  QTest::newRow("left, larger") << int(QStyle::SP_ArrowLeft) << 32;
  QTest::newRow("right, smaller") << int(QStyle::SP_ArrowRight) << 12;
}

// The arrows are read their own way, and drawn the same as Fusion draws them.
void ProgramStyleTest::drawsFusionsArrows() {
  QFETCH(int, arrow);
  QFETCH(int, side);
  const auto pixmap = QStyle::StandardPixmap(arrow);
  const ProgramStyle style;
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  const QImage drawn = style.standardIcon(pixmap)
                           .pixmap(QSize(side, side))
                           .toImage()
                           .convertToFormat(QImage::Format_ARGB32);
  // Two null images would compare as equal, so an icon that drew nothing has to be caught first.
  QVERIFY(!drawn.isNull());
  QCOMPARE(drawn, fusion->standardIcon(pixmap)
                      .pixmap(QSize(side, side))
                      .toImage()
                      .convertToFormat(QImage::Format_ARGB32));
  // standardPixmap takes no size from the caller, so it is compared only in the 16 pixel rows; the
  // other sizes are checked through the icon alone.
  if (side == 16)
    QCOMPARE(drawn,
             fusion->standardPixmap(pixmap).toImage().convertToFormat(QImage::Format_ARGB32));
}

QTEST_MAIN(ProgramStyleTest)
#include "test_program_style.moc"
