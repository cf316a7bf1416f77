/*
 * Draws the target as vector rings through an icon engine, so the same code serves each size asked
 * for, straight onto a painter or by way of a pixmap.
 */
#include "ui/window_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <array>

namespace {

// In a square of 64 units, outermost first, in the target picture's colours.
struct Ring {
  qreal radius;
  QColor fill;
  QColor edge;
  qreal edgeWidth;
};
const std::array<Ring, 4> Rings{{
    {30, QColor(204, 204, 204), QColor(153, 153, 153), 3},
    {23, QColor(255, 255, 255), QColor(153, 153, 153), 2},
    {15, QColor(204, 204, 204), QColor(153, 153, 153), 2},
    {10, QColor(255, 196, 196), QColor(255, 0, 0), 2},
}};

class TargetIconEngine : public QIconEngine {
 public:
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // QRectF keeps the half pixel that QRect::center would round away: a side of 16 has its middle
    // at 8, not 7.
    painter->translate(QRectF(rect).center());
    // The shorter side decides, so the target stays round. At 16 pixels the scale is 0.25; the
    // outer ring reaches 30 + 3 / 2 = 31.5 of the 32 units from the middle, so its edge is not cut
    // off.
    const qreal scale = std::min(rect.width(), rect.height()) / 64.0;
    painter->scale(scale, scale);
    // Each disc covers the middle of the one before, so the order in Rings matters.
    for (const Ring& ring : Rings) {
      painter->setPen(QPen(ring.edge, ring.edgeWidth));
      painter->setBrush(ring.fill);
      painter->drawEllipse(QPointF(0, 0), ring.radius, ring.radius);
    }
    painter->restore();
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    QPixmap pixmap(size);
    // A new pixmap's contents are undefined, and the rings leave the corners unpainted.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paint(&painter, pixmap.rect(), mode, state);
    return pixmap;
  }

  QIconEngine* clone() const override { return new TargetIconEngine; }
};

}  // namespace

QIcon TargetIcon() { return QIcon(new TargetIconEngine); }
