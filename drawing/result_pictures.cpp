/*
 * Makes three 30 x 30 pictures: a black ring, a black cross and a sign held as grey values, each
 * on white. The ring and the cross are drawn with QPainter through one shared helper, while the
 * sign is decoded from text without a painter. Each picture is made on the first call of its
 * function and kept in a static there, so later calls return a reference to the same image.
 */
#include "drawing/result_pictures.h"

#include <QPainter>
#include <QPolygonF>
#include <charconv>
#include <functional>

namespace {

// The shapes' coordinates and the pixel table are written out for this size: the table needs Side
// rows of 2 * Side digits, and the loops that read it check neither count.
constexpr int Side = 30;

QImage Picture(const std::function<void(QPainter&)>& draw) {
  QImage image(Side, Side, QImage::Format_RGB32);
  // A new QImage's pixels are uninitialised, and the drawings cover only part of them.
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
    // The sides run from 3.5 to 26.5 across and 3.5 to 25.5 down; half the pen's width, 1.5,
    // brings the ink back out to the outer edge. With no brush set, the inside stays white.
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
    // The first stroke mirrored about x = 15, each x becoming 30 - x. As a polygon of its own it
    // leaves the crossing black, where a single odd-even path would leave a hole.
    painter.drawPolygon(QPolygonF({{28, 1}, {23, 1}, {2, 28}, {7, 28}}));
  });
  return picture;
}

const QImage& FaultPicture() {
  // Held as pixels, as drawn once from the bold Gothic face at 28 pixels and scaled onto
  // columns 3 to 27 and rows 2 to 26: the face's drawing needs a font of its own, which
  // costs a fortieth of a start-up. Two hexadecimal digits for each pixel's grey.
  static constexpr const char* rows[Side] = {
      "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff",
      "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff",
      "ffffffffffffffffffffffffffab000027ffffffffffffffffffffffffff",
      "fffffffffffffffb588bc7faffab000027ffffffffffffffffffffffffff",
      "ffffffffffffffc5000000e9ffab000027ffffffffffffffffffffffffff",
      "ffffffffffffff7e000031ffffab000027ffffffffffffffffffffffffff",
      "fffffffffffffd24000076fbfba8000026fbfbfbfbfbfbfbfbfcffffffff",
      "ffffffffffffbd00000000000000000000000000000000000063ffffffff",
      "ffffffffffff4900000000000000000000000000000000000063ffffffff",
      "ffffffffffc10000001b23232317000004232323232323232378ffffffff",
      "fffffffff831000022f9ffffffab000027ffffffffffffffffffffffffff",
      "ffffffff74000000a9ffffffffab000027ffffffffffffffffffffffffff",
      "ffffffff9d050052feffffffffab000027ffffffffffffffffffffffffff",
      "ffffff704f127d3d4f4f4f4f4f3400000b4f4f4f4f4f4f4f4f4f4fd3ffff",
      "ffffff2f0000010000000000000000000000000000000000000000bfffff",
      "ffffff2f0000000000000000000000000000000000000000000000bfffff",
      "ffffffd4cbcbcbcbcbcbcbcbcb1a00000012c3cbcbcbcbcbcbcbcbf2ffff",
      "ffffffffffffffffffffffffd100000000007effffffffffffffffffffff",
      "ffffffffffffffffffffffff52000023000005cbffffffffffffffffffff",
      "ffffffffffffffffffffff8e000000cc4b00000dbeffffffffffffffffff",
      "ffffffffffffffffffff9b0000005dffdb08000006a0feffffffffffffff",
      "ffffffffffffffffef7101000038f6ffffb8070000003dcfffffffffffff",
      "fffffffffffffa961300000020e8ffffffffb707000000025cc0feffffff",
      "fffffff4ad5c100000000031e5ffffffffffffd2310000000000228bffff",
      "ffffff4700000000000270f3fffffffffffffffffa81050000000099ffff",
      "ffffffde0c00000153ceffffffffffffffffffffffffe26f090059feffff",
      "ffffffff9e2c81dbffffffffffffffffffffffffffffffffe984f2ffffff",
      "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff",
      "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff",
      "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"};
  static const QImage picture = [] {
    QImage image(Side, Side, QImage::Format_RGB32);
    for (int y = 0; y < Side; ++y) {
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < Side; ++x) {
        int grey = 0;
        // Pixel x takes digits 2x and 2x + 1, so x = 3 reads digits 6 and 7; a pair "80" would
        // give 128. The end pointer stops the parse after two digits, as the row has no
        // separators. Where no digit can be read, grey keeps its 0, which is black.
        std::from_chars(rows[y] + 2 * x, rows[y] + 2 * x + 2, grey, 16);
        line[x] = qRgb(grey, grey, grey);
      }
    }
    return image;
  }();
  return picture;
}
