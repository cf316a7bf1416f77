#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

#include "practice/period_trend.h"

// The colours of the rate's line and of the arrows' bars.
inline const QColor RateLineColour(46, 125, 50);
inline const QColor ArrowBarColour(181, 196, 214);

// The 推移 chart of a period: each point's 的中率 as a line on the left axis (0 to 100 %),
// its entered arrows as bars on the right axis. A point without arrows has a bar of none
// and no rate: the line passes over it. Drawn on a white picture of size pixels, its text
// in the Gothic face sized to match: the analysis page shows it, and a report can print it
// at any size. Needs a QApplication (offscreen will do), as every chart does.
QImage DrawTrendChart(const Trend& trend, QSize size);
