#include <QRegularExpression>
#include <QTest>

#include "common/recorded_days.h"
#include "report/trend_chart.h"

namespace {

// A trend of a day each, from 1 December, with these arrows and hits.
Trend DaysOf(const QList<QPair<int, int>>& arrowsAndHits) {
  Trend trend;
  QDate day(2026, 12, 1);
  for (const auto& [arrows, hits] : arrowsAndHits) {
    trend.points.push_back({day, day, HitTally{arrows, hits, 0}, {}});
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

// The bars from left to right: runs of columns that hold the bars' colour from the foot of
// the plot upward (the legend's mark of the bars stands apart, higher up). A dot at 0 %
// covers the middle of its bar's foot: a gap narrower than a dot does not end a bar.
QList<Bar> BarsOf(const QImage& chart) {
  int foot = -1;
  for (int y = 0; y < chart.height(); ++y)
    for (int x = 0; x < chart.width(); ++x)
      if (Near(chart.pixelColor(x, y), ArrowBarColour)) foot = y;
  const int widestDot = chart.width() / 30;
  QList<Bar> bars;
  int lastColumn = -chart.width();  // of the last bar
  for (int x = 0; x < chart.width(); ++x) {
    int top = foot;
    while (top > 0 && Near(chart.pixelColor(x, top - 1), ArrowBarColour)) --top;
    if (foot <= 0 || !Near(chart.pixelColor(x, foot), ArrowBarColour) || foot - top <= 2) continue;
    if (x - lastColumn > widestDot) bars.append({x, top, foot});
    bars.last().top = std::min(bars.last().top, top);
    lastColumn = x;
  }
  return bars;
}

// The rows that colour reaches, highest and lowest, from row first down (the legend's marks
// stand above the plot).
std::pair<int, int> RowsOf(const QImage& chart, QColor colour, int first) {
  int highest = chart.height();
  int lowest = -1;
  for (int y = first; y < chart.height(); ++y)
    for (int x = 0; x < chart.width(); ++x)
      if (Near(chart.pixelColor(x, y), colour)) {
        highest = std::min(highest, y);
        lowest = std::max(lowest, y);
      }
  return {highest, lowest};
}

// The middle row of colour in column x, from row first down; -1 when it has none.
double MiddleRow(const QImage& chart, QColor colour, int x, int first) {
  QList<int> rows;
  for (int y = first; y < chart.height(); ++y)
    if (Near(chart.pixelColor(x, y), colour)) rows.append(y);
  return rows.isEmpty() ? -1.0 : (rows.first() + rows.last()) / 2.0;
}

// The leftmost and the rightmost column that hold colour, from row first down.
std::pair<int, int> EndColumns(const QImage& chart, QColor colour, int first) {
  int left = 0;
  while (left < chart.width() && MiddleRow(chart, colour, left, first) < 0) ++left;
  int right = chart.width() - 1;
  while (right > 0 && MiddleRow(chart, colour, right, first) < 0) --right;
  return {left, right};
}

// The sizes a chart is drawn at: the page's and the report's.
void ChartSizes() {
  QTest::addColumn<QSize>("size");
  QTest::newRow("the page") << QSize(405, 170);
  QTest::newRow("print") << QSize(800, 400);
}

// Two weeks of four arrows a day: 25 % for a week, then 75 %.
std::vector<RecordedDay> RisingWeeks() {
  std::vector<RecordedDay> days;
  for (int day = 0; day < 14; ++day) {
    days.push_back(HandMadeDay(day < 7 ? "○×××" : "○○○×").Recorded(QDate(2026, 12, 1 + day)));
  }
  return days;
}

}  // namespace

Q_DECLARE_METATYPE(TrendStep)

class TrendChartTest : public QObject {
  Q_OBJECT
 private slots:
  void barsAndDotsOnTheirAxes_data();
  void barsAndDotsOnTheirAxes();
  void averageWeighsTheLastDays_data();
  void averageWeighsTheLastDays();
  void namesCarryTheYear_data();
  void namesCarryTheYear();
  void withoutPoints();
  void keptFrameDrawsTheSameChart();
};

void TrendChartTest::barsAndDotsOnTheirAxes_data() { ChartSizes(); }

void TrendChartTest::barsAndDotsOnTheirAxes() {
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

  // The rates' dots from 100 % at the top of the highest bar, which has the most arrows, to
  // 0 % at the bars' foot, give or take their size.
  const int point = size.width() / 100;
  const auto [highest, lowest] = RowsOf(chart, RatePointColour, bars[0].top - 2 * point);
  QVERIFY2(std::abs(highest - bars[0].top) <= point, qPrintable(QString::number(highest)));
  QVERIFY2(std::abs(lowest - bars[0].bottom) <= point, qPrintable(QString::number(lowest)));
  // The dot at 100 % shows whole, above the highest bar's top, not cut off at the plot.
  QVERIFY2(highest <= bars[0].top - 2, qPrintable(QString::number(bars[0].top - highest)));
}

void TrendChartTest::averageWeighsTheLastDays_data() { ChartSizes(); }

// The moving average over the last 7 days begins on the first week's 25 % and ends on the
// second week's 75 %, on the dots at both ends; halfway, after the seventh day, it has only
// begun to rise.
void TrendChartTest::averageWeighsTheLastDays() {
  QFETCH(QSize, size);
  const std::vector<RecordedDay> days = RisingWeeks();
  const QImage chart = DrawTrendChart(TrendOf(QDate(2026, 12, 1), QDate(2026, 12, 14), days), size);
  const int belowLegend = size.height() / 6;
  const auto [firstDotColumn, lastDotColumn] = EndColumns(chart, RatePointColour, belowLegend);
  const double firstDot = MiddleRow(chart, RatePointColour, firstDotColumn, belowLegend);
  const double lastDot = MiddleRow(chart, RatePointColour, lastDotColumn, belowLegend);
  QVERIFY(lastDot < firstDot);
  const auto [lineStart, lineEnd] = EndColumns(chart, RateLineColour, belowLegend);
  const double tolerance = size.width() / 100.0;
  const auto near = [&](double row, double expected) {
    return std::abs(row - expected) <= tolerance;
  };
  QVERIFY(near(MiddleRow(chart, RateLineColour, lineStart, belowLegend), firstDot));
  QVERIFY(near(MiddleRow(chart, RateLineColour, lineEnd, belowLegend), lastDot));
  // Between days 7 and 8 the average is 25 % and 32 %, where the dots are 25 % and 75 %.
  const double halfway = MiddleRow(chart, RateLineColour, (lineStart + lineEnd) / 2, belowLegend);
  QVERIFY2(halfway > firstDot - (firstDot - lastDot) / 4, qPrintable(QString::number(halfway)));
  const auto [top, bottom] = RowsOf(chart, RateLineColour, belowLegend);
  QVERIFY(top >= lastDot - tolerance && bottom <= firstDot + tolerance);
}

void TrendChartTest::namesCarryTheYear_data() {
  QTest::addColumn<QDate>("first");
  QTest::addColumn<QDate>("last");
  QTest::addColumn<TrendStep>("step");
  QTest::addColumn<QString>("firstName");
  QTest::addColumn<QString>("lastName");
  QTest::addColumn<int>("yearNames");  // names with the year: the first, and each new year's

  QTest::newRow("a month by days")
      << QDate(2026, 12, 1) << QDate(2026, 12, 31) << TrendStep::Day << "12/1"
      << "12/31" << 0;
  QTest::newRow("a year by months, within one year")
      << QDate(2026, 1, 1) << QDate(2026, 12, 15) << TrendStep::Month << "1月"
      << "12月" << 0;
  QTest::newRow("a year by months, across New Year")
      << QDate(2025, 12, 16) << QDate(2026, 12, 15) << TrendStep::Month << "2025/12"
      << "12月" << 2;
  QTest::newRow("weeks across New Year")
      << QDate(2025, 12, 15) << QDate(2026, 3, 1) << TrendStep::Week << "2025/12/15"
      << "2/23" << 2;
  QTest::newRow("ten years by months")
      << QDate(2017, 1, 1) << QDate(2026, 12, 15) << TrendStep::Month << "2017/1"
      << "2026/12" << -1;
}

void TrendChartTest::namesCarryTheYear() {
  QFETCH(QDate, first);
  QFETCH(QDate, last);
  QFETCH(TrendStep, step);
  QFETCH(QString, firstName);
  QFETCH(QString, lastName);
  QFETCH(int, yearNames);
  const Trend trend = TrendOf(first, last, std::span<const RecordedDay>(), step);
  for (const QSize size : {QSize(405, 164), QSize(800, 360)}) {
    const QStringList names = TrendPointNames(trend, size);
    QVERIFY2(names.size() >= 3, qPrintable(names.join(u' ')));
    QCOMPARE(names.first(), firstName);
    QCOMPARE(names.last(), lastName);
    QStringList withYear = names.filter(QRegularExpression(QStringLiteral("^\\d{4}/")));
    if (yearNames >= 0)
      QCOMPARE(withYear.size(), yearNames);
    else  // a year or more between names: every name carries its year
      QCOMPARE(withYear, names);
    // As many names as fit side by side: a name's width apart at least.
    QVERIFY2(names.size() <= size.width() / 40, qPrintable(names.join(u' ')));
  }
}

void TrendChartTest::withoutPoints() {
  const QImage chart = DrawTrendChart(Trend{}, QSize(405, 170));
  QCOMPARE(chart.size(), QSize(405, 170));
  const QList<Bar> legend = BarsOf(chart);  // only the legend's mark
  QCOMPARE(legend.size(), 1);
  QVERIFY(legend[0].bottom < 30);
}

// One painter, as the 分析 page keeps it, draws each chart as it is drawn afresh: after a
// day's hits changed (the frame kept), after the arrows' axis grew, and for other dates.
void TrendChartTest::keptFrameDrawsTheSameChart() {
  const QSize size(405, 164);
  const Trend before = DaysOf({{20, 5}, {40, 30}, {0, 0}, {12, 6}});
  const Trend hitsChanged = DaysOf({{20, 15}, {40, 10}, {0, 0}, {12, 6}});
  const Trend moreArrows = DaysOf({{20, 15}, {40, 10}, {0, 0}, {200, 6}});
  Trend laterDays = hitsChanged;
  for (TrendPoint& point : laterDays.points) point.first = point.last = point.first.addDays(9);
  TrendChartPainter painter;
  for (const Trend& trend : {before, hitsChanged, moreArrows, laterDays, before}) {
    const QImage kept = painter.Draw(trend, size);
    QCOMPARE(kept, DrawTrendChart(trend, size));
  }
  QVERIFY(DrawTrendChart(before, size) != DrawTrendChart(hitsChanged, size));
}

QTEST_MAIN(TrendChartTest)
#include "test_trend_chart.moc"
