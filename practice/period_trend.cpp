/*
 * Splits a period into consecutive points and adds each day's hit tally to the point its date
 * falls in. PointIndex takes a date to its point and StepStart takes a point back to its first
 * date, so both must count from the same origin. Once the days are placed, a second pass over the
 * points forms the moving sums.
 */
#include "practice/period_trend.h"

#include <algorithm>

namespace {

constexpr int MostFittingPoints = 31;

QDate MondayOf(QDate date) { return date.addDays(1 - date.dayOfWeek()); }

// The point of date, counted from the one of first.
qint64 PointIndex(TrendStep step, QDate first, QDate date) {
  switch (step) {
    case TrendStep::Day:
      return first.daysTo(date);
    case TrendStep::Week:
      // Counted from the Monday of first's week: with a Wednesday first, the next Monday is 7 days
      // on and opens point 1, though only 5 days have passed.
      return MondayOf(first).daysTo(date) / 7;
    case TrendStep::Month:
      return qint64(date.year() - first.year()) * 12 + date.month() - first.month();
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
  }
  return {};
}

int AverageSpan(TrendStep step) {
  switch (step) {
    case TrendStep::Day:
      return 7;
    case TrendStep::Week:
      return 4;
    case TrendStep::Month:
      return 3;
  }
  return 1;
}

template <typename Day>
Trend TrendOfDays(QDate first, QDate last, std::span<const Day> days, TrendStep step) {
  Trend trend{step, AverageSpan(step), {}};
  if (!first.isValid() || !last.isValid() || last < first) return trend;
  const qint64 count = PointIndex(step, first, last) + 1;
  trend.points.reserve(size_t(count));
  for (qint64 index = 0; index < count; ++index) {
    // Cut to the period at both ends: by month, 10 January to 5 March gives 10 to 31 January, all
    // of February and 1 to 5 March.
    trend.points.push_back({std::max(first, StepStart(step, first, index)),
                            std::min(last, StepStart(step, first, index + 1).addDays(-1)),
                            {},
                            {}});
  }
  // Each date must lie from first to last, since its index goes into points unchecked.
  for (const Day& day : days)
    trend.points[size_t(PointIndex(step, first, day.date()))].results += day.figures().results;
  // A running sum over the span: add the point that enters, take away the one that leaves.
  HitTally window;
  for (size_t i = 0; i < trend.points.size(); ++i) {
    window += trend.points[i].results;
    // With a span of 7, point 7 drops point 0 and keeps 1 to 7; earlier points sum what there is
    // so far.
    if (i >= size_t(trend.averageSpan)) window -= trend.points[i - trend.averageSpan].results;
    trend.points[i].recent = window;
  }
  return trend;
}

template <typename Day>
Trend FittingTrendOfDays(QDate first, QDate last, std::span<const Day> days) {
  if (!first.isValid() || !last.isValid() || last < first) return {};
  return TrendOfDays(first, last, days, FittingStep(first, last));
}

}  // namespace

TrendStep FittingStep(QDate first, QDate last) {
  // Weeks are counted as touched: 217 days make 31 points from a Monday but 32 from another
  // weekday, which leads to months.
  for (const TrendStep step : {TrendStep::Day, TrendStep::Week})
    if (PointIndex(step, first, last) + 1 <= MostFittingPoints) return step;
  return TrendStep::Month;
}

Trend TrendOf(QDate first, QDate last, std::span<const RecordedDay> days, TrendStep step) {
  return TrendOfDays(first, last, days, step);
}

Trend TrendOf(QDate first, QDate last, std::span<const FiguresDay> days, TrendStep step) {
  return TrendOfDays(first, last, days, step);
}

Trend TrendOf(QDate first, QDate last, std::span<const RecordedDay> days) {
  return FittingTrendOfDays(first, last, days);
}

Trend TrendOf(QDate first, QDate last, std::span<const FiguresDay> days) {
  return FittingTrendOfDays(first, last, days);
}
