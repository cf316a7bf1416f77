#include "ui/canvas.h"

#include <QFontMetrics>
#include <QHash>

#include "ui/fonts.h"

namespace {

QFont CanvasFont() {
  QFont font = GothicFont();
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

struct TextKey {
  QString text;
  QRgb ink;
  QRgb ground;
  bool operator==(const TextKey&) const = default;
};

size_t qHash(const TextKey& key, size_t seed = 0) {
  return qHashMulti(seed, key.text, key.ink, key.ground);
}

// A text on its opaque box, drawn once: laying out and drawing glyphs costs many
// times more than copying the result, and the same few texts come back on every
// redraw. A glyph reaching out of its box is cut at the box's edge.
const QImage& TextPicture(const QString& text, QColor ink, QColor ground) {
  static QHash<TextKey, QImage> cache;
  const TextKey key{text, ink.rgb(), ground.rgb()};
  if (const auto found = cache.constFind(key); found != cache.cend()) return *found;
  constexpr qsizetype MostTexts = 1000;  // far more than the pictures ever show
  if (cache.size() >= MostTexts) cache.clear();
  const QFont font = CanvasFont();
  const QFontMetrics metrics(font);
  QImage picture(metrics.horizontalAdvance(text), metrics.height(), QImage::Format_RGB32);
  picture.fill(ground);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.setFont(font);
  painter.setPen(ink);
  painter.drawText(0, metrics.ascent(), text);
  painter.end();
  return *cache.insert(key, picture);
}

}  // namespace

// Every colour is opaque, so writing pixels as they are gives the same result as
// blending them, and lets Draw copy pixel for pixel.
Canvas::Canvas(QImage& image) : painter_(&image) {
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setCompositionMode(QPainter::CompositionMode_Source);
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
  Draw(x, y, TextPicture(text, fontColor_, brush_));
}

void Canvas::Draw(int x, int y, const QImage& source) { painter_.drawImage(x, y, source); }
