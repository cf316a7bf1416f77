#include "drawing/canvas.h"

#include <cmath>

#include <QFontMetrics>
#include <QHash>

#include "drawing/fonts.h"

namespace {

QFont CanvasFont(Canvas::Spacing spacing) {
  QFont font = GothicFont();
  font.setStyleStrategy(QFont::NoAntialias);
  if (spacing == Canvas::Spacing::Tight) font.setLetterSpacing(QFont::AbsoluteSpacing, -1);
  return font;
}

struct TextKey {
  QString text;
  QRgb ink;
  QRgb ground;
  Canvas::Spacing spacing;
  bool operator==(const TextKey&) const = default;
};

size_t qHash(const TextKey& key, size_t seed = 0) {
  return qHashMulti(seed, key.text, key.ink, key.ground, int(key.spacing));
}

// A text on its opaque box, drawn once: laying out and drawing glyphs costs many
// times more than copying the result, and the same few texts come back on every
// redraw. A glyph reaching out of its box is cut at the box's edge.
const QImage& TextPicture(const QString& text, QColor ink, QColor ground, Canvas::Spacing spacing) {
  static QHash<TextKey, QImage> cache;
  const TextKey key{text, ink.rgb(), ground.rgb(), spacing};
  if (const auto found = cache.constFind(key); found != cache.cend()) return *found;
  constexpr qsizetype MostTexts = 1000;  // far more than the pictures ever show
  if (cache.size() >= MostTexts) cache.clear();
  const QFont font = CanvasFont(spacing);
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

// Pixel by pixel: a pixel belongs to the ellipse when its centre lies inside the ellipse
// inscribed in the rectangle, and to its outline when a neighbour above, below or beside
// it does not. QPainter's aliased ellipse turns a 4 x 4 dot into a square.
void Canvas::Ellipse(int left, int top, int right, int bottom) {
  const double cx = (left + right) / 2.0, cy = (top + bottom) / 2.0;
  const double rx = (right - left) / 2.0, ry = (bottom - top) / 2.0;
  auto span = [&](int y) -> std::pair<int, int> {  // the row's pixels [first, last)
    const double dy = (y + 0.5 - cy) / ry;
    if (y < top || y >= bottom || dy * dy > 1) return {0, 0};
    const double half = rx * std::sqrt(1 - dy * dy);
    return {int(std::ceil(cx - half - 0.5)), int(std::floor(cx + half - 0.5)) + 1};
  };
  for (int y = top; y < bottom; ++y) {
    const auto [first, last] = span(y);
    if (first >= last) continue;
    painter_.fillRect(QRect(first, y, last - first, 1), brush_);
    if (pen_ == brush_) continue;  // the marks: outline and fill alike
    const auto [aboveFirst, aboveLast] = span(y - 1);
    const auto [belowFirst, belowLast] = span(y + 1);
    for (int x = first; x < last; ++x) {
      const bool inside = x > first && x < last - 1 && x >= aboveFirst && x < aboveLast &&
                          x >= belowFirst && x < belowLast;
      if (!inside) painter_.fillRect(QRect(x, y, 1, 1), pen_);
    }
  }
}

void Canvas::FillRect(int left, int top, int right, int bottom) {
  painter_.fillRect(QRect(left, top, right - left, bottom - top), brush_);
}

void Canvas::TextOut(int x, int y, const QString& text, Spacing spacing) {
  Draw(x, y, TextPicture(text, fontColor_, brush_, spacing));
}

void Canvas::CentredTextOut(int x, int y, const QString& text, Spacing spacing) {
  const QImage& picture = TextPicture(text, fontColor_, brush_, spacing);
  Draw(x - picture.width() / 2, y, picture);
}

void Canvas::Draw(int x, int y, const QImage& source) { painter_.drawImage(x, y, source); }
