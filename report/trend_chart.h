#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QStringList>
#include <optional>

#include "practice/period_trend.h"

// The colours of the rate's points, of its moving average and of the arrows' bars.
inline const QColor RatePointColour(129, 199, 132);
inline const QColor RateLineColour(46, 125, 50);
inline const QColor ArrowBarColour(181, 196, 214);

// The 推移 chart of a period: each point's 的中率 as a dot on the left axis (0 to 100 %),
// their moving average as a smooth line through them, and each point's entered arrows as
// bars on the right axis. A point without arrows has a bar of none and no rate. Drawn on a
// white picture of size pixels, its text in the Gothic face sized to match: the analysis
// page shows it, and a report can print it at any size. Needs a QApplication (offscreen
// will do), as every chart does.
QImage DrawTrendChart(const Trend& trend, QSize size);

// Draws 推移 charts as DrawTrendChart does, keeping the frame of the last one drawn: its
// legend, axes and grid, which take most of the time. A chart of the same points' dates and
// grouping, whose arrows' axis ends at the same top, only has its points painted anew, as
// when the day cycle redraws the chart after a day was written.
class TrendChartPainter {
 public:
  QImage Draw(const Trend& trend, QSize size);

 private:
  // What the frame shows besides the size: the points' grouping and dates, and the top
  // and the ticks of the arrows' axis.
  struct Frame {
    TrendStep step;
    int averageSpan;
    size_t points;
    QDate first;
    QDate last;
    double arrowsTop;
    int arrowsTicks;
    QSize size;
    friend bool operator==(const Frame&, const Frame&) = default;
  };

  std::optional<Frame> frame_;  // of the picture below
  QImage framePicture_;         // white, with the frame drawn on it
  QRectF plot_;                 // where the frame's plot lies
};

// The names under the chart drawn at size, left to right: as many as fit side by side, the
// first and the last point always among them. A period that spans two years or more names
// the year on its first name and wherever the year changes: "2025/12/15", "12/29",
// "2026/1/12"; months otherwise read "12月".
QStringList TrendPointNames(const Trend& trend, QSize size);
