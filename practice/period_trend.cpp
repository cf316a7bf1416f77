#include "practice/period_trend.h"

#include <algorithm>

namespace {

constexpr int FewestPoints = 5;
constexpr int MostPoints = 60;

QDate MondayOf(QDate date) { return date.addDays(1 - date.dayOfWeek()); }

// The point of date, counted from the one of first.
qint64 PointIndex(TrendStep step, QDate first, QDate date) {
  switch (step) {
    case TrendStep::Day:
      return first.daysTo(date);
    case TrendStep::Week:
      return MondayOf(first).daysTo(date) / 7;
    case TrendStep::Month:
      return qint64(date.year() - first.year()) * 12 + date.month() - first.month();
    case TrendStep::Year:
      return date.year() - first.year();
  }
  return 0;
}

// The first day of the index-th point's step, which may lie before first.
QDate StepStart(TrendStep step, QDate first, qint64 index) {
  switch (step) {
    case TrendStep::Day:
      return first.addDays(index);
    case TrendStep::Week:
      return MondayOf(first).addDays(7 * index);
    case TrendStep::Month:
      return QDate(first.year(), first.month(), 1).addMonths(int(index));
    case TrendStep::Year:
      return QDate(first.year() + int(index), 1, 1);
  }
  return {};
}

TrendStep StepFor(QDate first, QDate last) {
  if (PointIndex(TrendStep::Day, first, last) + 1 < FewestPoints) return TrendStep::Day;
  for (const TrendStep step : {TrendStep::Day, TrendStep::Week, TrendStep::Month})
    if (PointIndex(step, first, last) + 1 <= MostPoints) return step;
  return TrendStep::Year;
}

template <typename Day>
Trend TrendOfDays(QDate first, QDate last, std::span<const Day> days) {
  Trend trend;
  if (!first.isValid() || !last.isValid() || last < first) return trend;
  trend.step = StepFor(first, last);
  const qint64 count = PointIndex(trend.step, first, last) + 1;
  trend.points.reserve(size_t(count));
  for (qint64 index = 0; index < count; ++index) {
    trend.points.push_back({std::max(first, StepStart(trend.step, first, index)),
                            std::min(last, StepStart(trend.step, first, index + 1).addDays(-1)),
                            {}});
  }
  for (const Day& day : days)
    trend.points[size_t(PointIndex(trend.step, first, day.date()))].results +=
        day.figures().results;
  return trend;
}

}  // namespace

Trend TrendOf(QDate first, QDate last, std::span<const RecordedDay> days) {
  return TrendOfDays(first, last, days);
}

Trend TrendOf(QDate first, QDate last, std::span<const FiguresDay> days) {
  return TrendOfDays(first, last, days);
}
