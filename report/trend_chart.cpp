#include "report/trend_chart.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QPainter>
#include <QPainterPath>
#include <QScatterSeries>
#include <QSet>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <memory>

#include "drawing/fonts.h"

namespace {

const QColor GridGrey(226, 226, 226);

QFont ChartFont(QSize size) {
  QFont font = GothicFont();
  font.setPixelSize(std::clamp(size.width() / 36, 10, 16));
  return font;
}

// About how wide the plot is: the chart less its two value axes.
int PlotWidth(QSize size, const QFont& font) { return size.width() - 8 * font.pixelSize(); }

// A point's name under the chart: the first day of its step.
QString PointName(TrendStep step, QDate first, bool withYear) {
  if (step == TrendStep::Month)
    return first.toString(withYear ? QStringLiteral("yyyy/M")
                                   : QCoreApplication::translate("TrendChart", "M月"));
  return first.toString(withYear ? QStringLiteral("yyyy/M/d") : QStringLiteral("M/d"));
}

struct NamedPoint {
  int index;
  QString name;
};

// Every every-th point named, from the first, and the last, which the one before it never
// crowds. Where the period spans two years or more, the first name and the first of each
// new year carry the year.
std::vector<NamedPoint> NamesEvery(const Trend& trend, int every) {
  const auto& points = trend.points;
  const int count = int(points.size());
  const bool spansYears = points.front().first.year() != points.back().last.year();
  std::vector<int> named;
  for (int i = 0; i < count - 1; i += every)
    if (i == 0 || count - 1 - i >= every) named.push_back(i);
  named.push_back(count - 1);
  std::vector<NamedPoint> names;
  QSet<QString> used;  // each name once: the axis takes a name only once
  int year = 0;
  for (const int i : named) {
    const QDate first = points[size_t(i)].first;
    QString name = PointName(trend.step, first, spansYears && first.year() != year);
    if (used.contains(name)) name = PointName(trend.step, first, true);
    year = first.year();
    used.insert(name);
    names.push_back({i, name});
  }
  return names;
}

// As many names as fit side by side. The chart gives every name of its axis the same room,
// the plot's width shared among them and one more, less a padding on either side, and cuts
// a name short that is wider.
std::vector<NamedPoint> NamedPoints(const Trend& trend, QSize size) {
  constexpr int LabelPadding = 5;
  const int count = int(trend.points.size());
  if (count == 0) return {};
  const QFont font = ChartFont(size);
  const QFontMetrics metrics(font);
  const int plotWidth = PlotWidth(size, font);
  const auto fit = [&](const std::vector<NamedPoint>& names) {
    const double room = double(plotWidth) / double(names.size() + 1) - 2 * LabelPadding;
    return std::all_of(names.begin(), names.end(), [&](const NamedPoint& point) {
      return metrics.horizontalAdvance(point.name) <= room;
    });
  };
  // From as many names as fit without a year, fewer until the names given fit.
  const int plain = metrics.horizontalAdvance(PointName(trend.step, trend.points[0].first, false));
  const int most = std::max(2, plotWidth / (plain + 2 * LabelPadding) - 1);
  int every = std::max(1, (count + most - 2) / (most - 1));
  std::vector<NamedPoint> names = NamesEvery(trend, every);
  while (!fit(names) && every < count) names = NamesEvery(trend, ++every);
  return names;
}

QCategoryAxis* PointAxis(const Trend& trend, QSize size) {
  auto* axis = new QCategoryAxis;
  axis->setRange(-0.5, double(trend.points.size()) - 0.5);
  axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  axis->setGridLineVisible(false);
  for (const NamedPoint& point : NamedPoints(trend, size)) axis->append(point.name, point.index);
  return axis;
}

// An axis from 0 to most in ticks steps, with a little room above its top tick: the
// chart clips what it draws to the plot, and a point at the top would lose its upper half.
QValueAxis* ValueAxis(double most, int ticks, const QString& format) {
  auto* axis = new QValueAxis;
  axis->setRange(0, most * 1.05);
  axis->setTickType(QValueAxis::TicksDynamic);
  axis->setTickAnchor(0);
  axis->setTickInterval(most / ticks);
  axis->setLabelFormat(format);
  axis->setGridLineColor(GridGrey);
  return axis;
}

// The arrows' axis ends at a round number, with about five ticks.
std::pair<double, int> RoundArrowsTop(int mostArrows) {
  QValueAxis nice;
  nice.setRange(0, std::max(mostArrows, 4));
  nice.applyNiceNumbers();
  return {nice.max(), nice.tickCount() - 1};
}

void StyleAxis(QAbstractAxis* axis, const QFont& font) {
  axis->setLabelsFont(font);
  axis->setLinePenColor(Qt::darkGray);
}

QString AverageName(const Trend& trend) {
  const char* format =
      trend.step == TrendStep::Day    ? QT_TRANSLATE_NOOP("TrendChart", "移動平均（%1日）")
      : trend.step == TrendStep::Week ? QT_TRANSLATE_NOOP("TrendChart", "移動平均（%1週）")
                                      : QT_TRANSLATE_NOOP("TrendChart", "移動平均（%1か月）");
  return QCoreApplication::translate("TrendChart", format).arg(trend.averageSpan);
}

QPen AveragePen(const QFont& font) {
  return QPen(RateLineColour, std::max(2.0, font.pixelSize() / 5.0), Qt::SolidLine, Qt::RoundCap,
              Qt::RoundJoin);
}

// The frame of the chart: its legend, the three axes and the grid, laid out for size
// pixels. Its series are empty, there for the legend and the axes: the picture's own painter
// draws the points (PaintPoints), as Qt Charts gives every marker and bar an item of its
// own, which costs milliseconds for a few hundred points.
std::unique_ptr<QChart> BuildChartFrame(const Trend& trend, QSize size, double arrowsTop,
                                        int arrowsTicks) {
  const QFont font = ChartFont(size);
  auto chart = std::make_unique<QChart>();
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->setBackgroundRoundness(0);
  chart->setMargins(QMargins(0, 0, 0, 0));
  chart->layout()->setContentsMargins(2, 2, 2, 2);
  chart->legend()->setAlignment(Qt::AlignTop);
  chart->legend()->setFont(font);
  chart->legend()->setContentsMargins(0, 0, 0, 0);
  chart->legend()->layout()->setContentsMargins(0, 0, 0, 0);

  auto* arrows = new QBarSet(QCoreApplication::translate("TrendChart", "本数（右）"));
  arrows->setColor(ArrowBarColour);
  arrows->setBorderColor(ArrowBarColour);
  auto* bars = new QBarSeries;
  bars->append(arrows);
  auto* dots = new QScatterSeries;
  dots->setName(QCoreApplication::translate("TrendChart", "的中率（左）"));
  dots->setColor(RatePointColour);
  dots->setBorderColor(RatePointColour);
  auto* average = new QLineSeries;
  average->setName(AverageName(trend));
  average->setPen(AveragePen(font));
  chart->addSeries(bars);
  chart->addSeries(dots);
  chart->addSeries(average);

  QCategoryAxis* points = PointAxis(trend, size);
  QValueAxis* rateAxis = ValueAxis(100, 4, QStringLiteral("%d%%"));
  QValueAxis* arrowsAxis = ValueAxis(arrowsTop, arrowsTicks, QStringLiteral("%d"));
  arrowsAxis->setGridLineVisible(false);
  for (QAbstractAxis* axis :
       {static_cast<QAbstractAxis*>(points), static_cast<QAbstractAxis*>(rateAxis),
        static_cast<QAbstractAxis*>(arrowsAxis)})
    StyleAxis(axis, font);
  chart->addAxis(points, Qt::AlignBottom);
  chart->addAxis(rateAxis, Qt::AlignLeft);
  chart->addAxis(arrowsAxis, Qt::AlignRight);
  for (QAbstractSeries* series : std::initializer_list<QAbstractSeries*>{bars, dots, average})
    series->attachAxis(points);
  bars->attachAxis(arrowsAxis);
  dots->attachAxis(rateAxis);
  average->attachAxis(rateAxis);
  chart->resize(size);  // lays it out, axes and all
  return chart;
}

// A dot of the rate, drawn once and then set at every point.
QImage Dot(double diameter) {
  const int side = int(std::ceil(diameter)) + 1;
  QImage dot(side, side, QImage::Format_ARGB32_Premultiplied);
  dot.fill(Qt::transparent);
  QPainter painter(&dot);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(RatePointColour);
  painter.drawEllipse(QRectF(QPointF(side, side) / 2 - QPointF(diameter, diameter) / 2,
                             QSizeF(diameter, diameter)));
  return dot;
}

// A smooth line through the points: each segment a cubic curve whose ends follow the
// directions from the point before to the point after (a Catmull-Rom spline). Points that
// stand closer than pixels apart are joined straight, which looks the same and strokes
// far faster.
QPainterPath SmoothLine(const std::vector<QPointF>& points, double pixels) {
  QPainterPath path;
  if (points.empty()) return path;
  path.moveTo(points[0]);
  for (size_t i = 1; i < points.size(); ++i) {
    if (points[i].x() - points[i - 1].x() < pixels) {
      path.lineTo(points[i]);
      continue;
    }
    const QPointF before = points[i == 1 ? 0 : i - 2];
    const QPointF after = points[i + 1 < points.size() ? i + 1 : i];
    path.cubicTo(points[i - 1] + (points[i] - before) / 6, points[i] - (after - points[i - 1]) / 6,
                 points[i]);
  }
  if (points.size() == 1) path.lineTo(points[0]);  // a dot of the line's width
  return path;
}

// The points on the chart's plot: each point's arrows as a bar on the right axis (0 to
// arrowsTop), its rate as a dot and the moving average as a line through them on the left
// axis (0 to 100 %), both axes with their room above the top. A point without arrows has a
// bar of none and no rate: the line passes over it.
void PaintPoints(QPainter& painter, const Trend& trend, QRectF plot, double arrowsTop,
                 const QFont& font) {
  const double width = plot.width() / double(trend.points.size());
  const auto x = [&](size_t i) { return plot.left() + (double(i) + 0.5) * width; };
  const auto y = [&](double value, double top) {
    return plot.bottom() - value / (top * 1.05) * plot.height();
  };
  painter.save();
  painter.setClipRect(plot);
  for (size_t i = 0; i < trend.points.size(); ++i) {
    const double bar = y(trend.points[i].results.arrows, arrowsTop);
    painter.fillRect(QRectF(x(i) - 0.35 * width, bar, 0.7 * width, plot.bottom() - bar),
                     ArrowBarColour);
  }
  // Smaller where the points stand close, so that they never run together.
  const QImage dot = Dot(std::clamp(width * 0.8, 3.0, std::max(5.0, font.pixelSize() * 0.6)));
  std::vector<QPointF> average;
  for (size_t i = 0; i < trend.points.size(); ++i) {
    const TrendPoint& point = trend.points[i];
    if (point.results.arrows == 0) continue;
    const QPointF at(x(i), y(100.0 * point.results.hits / point.results.arrows, 100));
    painter.drawImage((at - QPointF(dot.width(), dot.height()) / 2).toPoint(), dot);
    average.emplace_back(x(i), y(100.0 * point.recent.hits / point.recent.arrows, 100));
  }
  // At the points that have arrows of their own: a span of days without any (a rest, the
  // days to come) carries no line.
  painter.setPen(AveragePen(font));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(SmoothLine(average, 3));
  painter.restore();
}

}  // namespace

QImage DrawTrendChart(const Trend& trend, QSize size) {
  return TrendChartPainter().Draw(trend, size);
}

QImage TrendChartPainter::Draw(const Trend& trend, QSize size) {
  int mostArrows = 0;
  for (const TrendPoint& point : trend.points)
    mostArrows = std::max(mostArrows, point.results.arrows);
  const auto [arrowsTop, arrowsTicks] = RoundArrowsTop(mostArrows);
  const Frame frame{trend.step,
                    trend.averageSpan,
                    trend.points.size(),
                    trend.points.empty() ? QDate() : trend.points.front().first,
                    trend.points.empty() ? QDate() : trend.points.back().last,
                    arrowsTop,
                    arrowsTicks,
                    size};
  if (frame != frame_) {
    std::unique_ptr<QChart> chart = BuildChartFrame(trend, size, arrowsTop, arrowsTicks);
    plot_ = chart->plotArea();
    framePicture_ = QImage(size, QImage::Format_RGB32);
    framePicture_.fill(Qt::white);
    QGraphicsScene scene;
    scene.addItem(chart.release());  // the scene owns it from here
    QPainter painter(&framePicture_);
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, QRectF(QPointF(0, 0), size), QRectF(QPointF(0, 0), size));
    frame_ = frame;
  }
  QImage picture = framePicture_;
  if (!trend.points.empty()) {
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintPoints(painter, trend, plot_, arrowsTop, ChartFont(size));
  }
  return picture;
}

QStringList TrendPointNames(const Trend& trend, QSize size) {
  QStringList names;
  for (const NamedPoint& point : NamedPoints(trend, size)) names.append(point.name);
  return names;
}
