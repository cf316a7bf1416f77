#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

// Drawing on a picture the way the pictures of this program are defined: rectangles
// are given as left, top, right, bottom with the right and bottom edges excluded;
// shapes are outlined in the pen colour and filled in the brush colour; text is
// written in the font colour on an opaque box of the brush colour. Nothing is
// antialiased, so every pixel is exact. One Canvas lives for one redraw.
class Canvas {
 public:
  // How close the characters of a text stand: as the font sets them, or one pixel closer
  // each, for a label that must fit a narrow room.
  enum class Spacing { Normal, Tight };

  explicit Canvas(QImage& image);

  void SetPenColor(QColor color) { pen_ = color; }
  void SetBrushColor(QColor color) { brush_ = color; }
  // Pen, brush and font colour at once.
  void SetColors(QColor color);

  void Rectangle(int left, int top, int right, int bottom);
  void Ellipse(int left, int top, int right, int bottom);
  void FillRect(int left, int top, int right, int bottom);
  // Writes text with its top-left corner at (x, y) in the 12-pixel Gothic font.
  void TextOut(int x, int y, const QString& text, Spacing spacing = Spacing::Normal);
  // Writes text as TextOut does, its box centred on x: its left edge at x - width / 2.
  void CentredTextOut(int x, int y, const QString& text, Spacing spacing = Spacing::Normal);
  // Copies source's rectangle from (0, 0) of its own size to (x, y), pixel for pixel.
  void Draw(int x, int y, const QImage& source);

 private:
  QPainter painter_;
  QColor pen_ = Qt::black;
  QColor brush_ = Qt::white;
  QColor fontColor_ = Qt::black;
};
