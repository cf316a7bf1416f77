#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>
#include <QSet>

// What has been drawn on a picture of the target: where and in which colours its pixels
// differ from the bare target.

// The smallest rectangle holding every pixel that differs; empty when none does.
QRect ChangedArea(const QImage& picture);

// The colours of the pixels within area that differ.
QSet<QRgb> ChangedColours(const QImage& picture, QRect area);
