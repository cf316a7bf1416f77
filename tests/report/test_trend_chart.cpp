#include <QTest>

#include "report/trend_chart.h"

namespace {

// A trend of a day each, from 1 December, with these arrows and hits.
Trend DaysOf(const QList<QPair<int, int>>& arrowsAndHits) {
  Trend trend;
  QDate day(2026, 12, 1);
  for (const auto& [arrows, hits] : arrowsAndHits) {
    trend.points.push_back({day, day, HitTally{arrows, hits, 0}});
    day = day.addDays(1);
  }
  return trend;
}

bool Near(QColor pixel, QColor colour) {
  return std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
             std::abs(pixel.blue() - colour.blue()) <
         24;
}

struct Bar {
  int left;
  int top;
  int bottom;
};

// The bars from left to right: runs of columns that hold the bars' colour down to the
// foot of the plot; the legend's mark of the bars stands higher.
QList<Bar> BarsOf(const QImage& chart) {
  QList<Bar> bars;
  bool inBar = false;
  for (int x = 0; x < chart.width(); ++x) {
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < chart.height(); ++y) {
      if (!Near(chart.pixelColor(x, y), ArrowBarColour)) continue;
      if (top < 0) top = y;
      bottom = y;
    }
    if (top >= 0 && bottom - top > 2) {
      if (!inBar) bars.append({x, top, bottom});
      bars.last().top = std::min(bars.last().top, top);
      inBar = true;
    } else {
      inBar = false;
    }
  }
  int foot = 0;
  for (const Bar& bar : bars) foot = std::max(foot, bar.bottom);
  bars.removeIf([foot](const Bar& bar) { return bar.bottom < foot - 1; });
  return bars;
}

// The rows that the rate's line reaches, highest and lowest, from row first down (the
// legend's mark of the line stands above the plot).
std::pair<int, int> LineRows(const QImage& chart, int first) {
  int highest = chart.height();
  int lowest = -1;
  for (int y = first; y < chart.height(); ++y)
    for (int x = 0; x < chart.width(); ++x)
      if (Near(chart.pixelColor(x, y), RateLineColour)) {
        highest = std::min(highest, y);
        lowest = std::max(lowest, y);
      }
  return {highest, lowest};
}

}  // namespace

class TrendChartTest : public QObject {
  Q_OBJECT
 private slots:
  void barsAndLineOnTheirAxes_data();
  void barsAndLineOnTheirAxes();
  void withoutPoints();
};

void TrendChartTest::barsAndLineOnTheirAxes_data() {
  QTest::addColumn<QSize>("size");
  QTest::newRow("the page") << QSize(405, 170);
  QTest::newRow("print") << QSize(800, 400);
}

void TrendChartTest::barsAndLineOnTheirAxes() {
  QFETCH(QSize, size);
  // 100 %, a day without arrows, 0 %, 50 %.
  const QImage chart = DrawTrendChart(DaysOf({{20, 20}, {0, 0}, {10, 0}, {5, 2}}), size);
  QCOMPARE(chart.size(), size);

  // Three bars, a day's place apart from the next, as high as their arrows.
  const QList<Bar> bars = BarsOf(chart);
  QCOMPARE(bars.size(), 3);
  const double unit = (bars[0].bottom - bars[0].top) / 20.0;
  QVERIFY(std::abs(bars[2].left - bars[1].left - (bars[1].left - bars[0].left) / 2) <= 2);
  QVERIFY(std::abs(bars[1].bottom - bars[1].top - 10 * unit) <= 2);
  QVERIFY(std::abs(bars[2].bottom - bars[2].top - 5 * unit) <= 2);

  // The line from 100 % at the top of the highest bar, which has the most arrows, to 0 %
  // at the bars' foot, give or take the size of its points.
  const int point = size.width() / 100;
  const auto [highest, lowest] = LineRows(chart, bars[0].top - point);
  QVERIFY2(std::abs(highest - bars[0].top) <= point, qPrintable(QString::number(highest)));
  QVERIFY2(std::abs(lowest - bars[0].bottom) <= point, qPrintable(QString::number(lowest)));
  // The point at 100 % shows whole, above the highest bar's top, not cut off at the plot.
  QVERIFY2(highest <= bars[0].top - 2, qPrintable(QString::number(bars[0].top - highest)));
}

void TrendChartTest::withoutPoints() {
  const QImage chart = DrawTrendChart(Trend{}, QSize(405, 170));
  QCOMPARE(chart.size(), QSize(405, 170));
  const QList<Bar> legend = BarsOf(chart);  // only the legend's mark
  QCOMPARE(legend.size(), 1);
  QVERIFY(legend[0].bottom < 30);
}

QTEST_MAIN(TrendChartTest)
#include "test_trend_chart.moc"
