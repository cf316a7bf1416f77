#include "ui/canvas.h"

#include <QFontMetrics>

#include "ui/fonts.h"

namespace {

QFont CanvasFont() {
  QFont font = GothicFont();
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

}  // namespace

Canvas::Canvas(QImage& image) : painter_(&image) {
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, false);
  painter_.setFont(CanvasFont());
}

void Canvas::SetColors(QColor color) {
  pen_ = color;
  brush_ = color;
  fontColor_ = color;
}

// QPainter's outlines cover one pixel more to the right and below than the rectangle
// they are given, hence the -1.
void Canvas::Rectangle(int left, int top, int right, int bottom) {
  painter_.setPen(QPen(pen_, 0));
  painter_.setBrush(brush_);
  painter_.drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
}

void Canvas::Ellipse(int left, int top, int right, int bottom) {
  painter_.setPen(QPen(pen_, 0));
  painter_.setBrush(brush_);
  painter_.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
}

void Canvas::FillRect(int left, int top, int right, int bottom) {
  painter_.fillRect(QRect(left, top, right - left, bottom - top), brush_);
}

void Canvas::TextOut(int x, int y, const QString& text) {
  const QFontMetrics metrics(painter_.font());
  const QRect box(x, y, metrics.horizontalAdvance(text), metrics.height());
  painter_.fillRect(box, brush_);
  painter_.setPen(fontColor_);
  painter_.drawText(x, y + metrics.ascent(), text);
}

void Canvas::Draw(int x, int y, const QImage& source) {
  painter_.setCompositionMode(QPainter::CompositionMode_Source);
  painter_.drawImage(x, y, source);
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}
