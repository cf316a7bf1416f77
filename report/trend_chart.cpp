#include "report/trend_chart.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>
#include <algorithm>
#include <memory>

#include "drawing/fonts.h"

namespace {

const QColor GridGrey(226, 226, 226);

// How a point is named under the chart: by the first day of its step.
QString PointLabel(TrendStep step, const TrendPoint& point) {
  switch (step) {
    case TrendStep::Day:
    case TrendStep::Week:
      return point.first.toString(QStringLiteral("M/d"));
    case TrendStep::Month:
      return point.first.toString(QStringLiteral("yyyy/M"));
    case TrendStep::Year:
      return point.first.toString(QStringLiteral("yyyy"));
  }
  return {};
}

// The points along the bottom, every few of them named: as many names as fit side by
// side, the last point always among them.
QCategoryAxis* PointAxis(const Trend& trend, int fontPixels, int width) {
  auto* axis = new QCategoryAxis;
  const int count = int(trend.points.size());
  axis->setRange(-0.5, count - 0.5);
  axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  axis->setGridLineVisible(false);
  const auto name = [&](int i) { axis->append(PointLabel(trend.step, trend.points[i]), i); };
  const int fitting = std::max(2, width / (fontPixels * 6));
  const int every = std::max(1, (count + fitting - 2) / (fitting - 1));
  for (int i = 0; i < count - 1; i += every)
    if (i == 0 || count - 1 - i >= every) name(i);  // not crowding the last one's name
  if (count > 0) name(count - 1);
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

// The chart laid out for size pixels.
std::unique_ptr<QChart> BuildTrendChart(const Trend& trend, QSize size) {
  const int fontPixels = std::clamp(size.width() / 36, 10, 16);
  auto chart = std::make_unique<QChart>();
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->setBackgroundRoundness(0);
  chart->setMargins(QMargins(0, 0, 0, 0));
  chart->layout()->setContentsMargins(2, 2, 2, 2);
  QFont font = GothicFont();
  font.setPixelSize(fontPixels);
  chart->legend()->setAlignment(Qt::AlignTop);
  chart->legend()->setFont(font);
  chart->legend()->setContentsMargins(0, 0, 0, 0);
  chart->legend()->layout()->setContentsMargins(0, 0, 0, 0);

  auto* arrows = new QBarSet(QStringLiteral("本数（右）"));
  arrows->setColor(ArrowBarColour);
  arrows->setBorderColor(ArrowBarColour);
  auto* rate = new QLineSeries;
  rate->setName(QStringLiteral("的中率（左）"));
  rate->setPen(QPen(RateLineColour, std::max(2, fontPixels / 5)));
  rate->setPointsVisible(true);
  rate->setMarkerSize(std::max(4, fontPixels / 2));
  int mostArrows = 0;
  for (size_t i = 0; i < trend.points.size(); ++i) {
    const HitTally& results = trend.points[i].results;
    arrows->append(results.arrows);
    if (results.arrows > 0) rate->append(double(i), results.rate());
    mostArrows = std::max(mostArrows, results.arrows);
  }
  auto* bars = new QBarSeries;
  bars->setBarWidth(0.7);
  bars->append(arrows);
  chart->addSeries(bars);
  chart->addSeries(rate);

  QCategoryAxis* points = PointAxis(trend, fontPixels, size.width());
  QValueAxis* rateAxis = ValueAxis(100, 4, QStringLiteral("%d%%"));
  const auto [arrowsTop, arrowsTicks] = RoundArrowsTop(mostArrows);
  QValueAxis* arrowsAxis = ValueAxis(arrowsTop, arrowsTicks, QStringLiteral("%d"));
  arrowsAxis->setGridLineVisible(false);
  for (QAbstractAxis* axis :
       {static_cast<QAbstractAxis*>(points), static_cast<QAbstractAxis*>(rateAxis),
        static_cast<QAbstractAxis*>(arrowsAxis)})
    StyleAxis(axis, font);
  chart->addAxis(points, Qt::AlignBottom);
  chart->addAxis(rateAxis, Qt::AlignLeft);
  chart->addAxis(arrowsAxis, Qt::AlignRight);
  bars->attachAxis(points);
  bars->attachAxis(arrowsAxis);
  rate->attachAxis(points);
  rate->attachAxis(rateAxis);
  chart->resize(size);  // lays it out, axes and all
  return chart;
}

}  // namespace

QImage DrawTrendChart(const Trend& trend, QSize size) {
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QGraphicsScene scene;
  scene.addItem(BuildTrendChart(trend, size).release());  // the scene owns it from here
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  scene.render(&painter, QRectF(QPointF(0, 0), size), QRectF(QPointF(0, 0), size));
  return picture;
}
