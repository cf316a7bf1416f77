#include "drawing/result_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <functional>

#include "drawing/fonts.h"

namespace {

constexpr int Side = 30;

QImage Picture(const std::function<void(QPainter&)>& draw) {
  QImage image(Side, Side, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  draw(painter);
  return image;
}

}  // namespace

const QImage& HitPicture() {
  static const QImage picture = Picture([](QPainter& painter) {
    // Outer edge from (2, 2) to (28, 27); the pen runs along the middle of the line.
    constexpr qreal thickness = 3;
    constexpr qreal inset = thickness / 2;
    painter.setPen(QPen(Qt::black, thickness));
    painter.drawEllipse(QRectF(2, 2, 26, 25).adjusted(inset, inset, -inset, -inset));
  });
  return picture;
}

const QImage& MissPicture() {
  static const QImage picture = Picture([](QPainter& painter) {
    // Each stroke is 5 pixels wide across a row, about 4 pixels across the stroke.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPolygon(QPolygonF({{2, 1}, {7, 1}, {28, 28}, {23, 28}}));
    painter.drawPolygon(QPolygonF({{28, 1}, {23, 1}, {2, 28}, {7, 28}}));
  });
  return picture;
}

const QImage& FaultPicture() {
  static const QImage picture = Picture([](QPainter& painter) {
    QFont font = GothicFont();
    font.setPixelSize(28);
    font.setBold(true);
    QPainterPath glyph;
    glyph.addText(0, 0, font, QStringLiteral("失"));
    // Scaled onto columns 3 to 27 and rows 2 to 26, whatever the face's own margins.
    const QRectF target(3, 2, 25, 25);
    const QRectF bounds = glyph.boundingRect();
    QTransform fit;
    fit.translate(target.left(), target.top());
    fit.scale(target.width() / bounds.width(), target.height() / bounds.height());
    fit.translate(-bounds.left(), -bounds.top());
    painter.fillPath(fit.map(glyph), Qt::black);
  });
  return picture;
}
