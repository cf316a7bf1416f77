#include <QPainter>
#include <QPainterPath>
#include <QTest>

#include "drawing/fonts.h"
#include "drawing/result_pictures.h"

class ResultPicturesTest : public QObject {
  Q_OBJECT
 private slots:
  void faultIsTheBoldGothicCharacter();
};

// The picture the program holds is the character as the bold Gothic face draws it, scaled
// onto columns 3 to 27 and rows 2 to 26. A new version of the face fails this: the held
// pixels are then drawn again from it.
void ResultPicturesTest::faultIsTheBoldGothicCharacter() {
  QImage drawn(30, 30, QImage::Format_RGB32);
  drawn.fill(Qt::white);
  QPainter painter(&drawn);
  painter.setRenderHint(QPainter::Antialiasing);
  QFont font = GothicFont();
  font.setPixelSize(28);
  font.setBold(true);
  QPainterPath glyph;
  glyph.addText(0, 0, font, QStringLiteral("失"));
  const QRectF bounds = glyph.boundingRect();
  QTransform fit;
  fit.translate(3, 2);
  fit.scale(25 / bounds.width(), 25 / bounds.height());
  fit.translate(-bounds.left(), -bounds.top());
  painter.fillPath(fit.map(glyph), Qt::black);
  painter.end();
  QCOMPARE(FaultPicture(), drawn);
}

QTEST_MAIN(ResultPicturesTest)
#include "test_result_pictures.moc"
