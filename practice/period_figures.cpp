#include "practice/period_figures.h"

namespace {

template <typename Day>
PeriodFigures FiguresOfDays(QDate first, QDate last, std::span<const Day> days) {
  PeriodFigures figures;
  figures.first = first;
  figures.last = last;
  std::array<PositionSum, PositionGroupCount> sums{};
  for (const Day& day : days) {
    const DayFigures& dayFigures = day.figures();
    figures += dayFigures;
    if (dayFigures.results.arrows > 0) ++figures.practiceDays;
    if (dayFigures.longestRun > figures.longestRun.hits)
      figures.longestRun = {dayFigures.longestRun, day.date()};
    for (int g = 0; g < PositionGroupCount; ++g) sums[g] += dayFigures.positionSums[g];
  }
  figures.positions = FiguresOfPositions(days, sums);
  figures.trend = TrendOf(first, last, days);
  return figures;
}

}  // namespace

PeriodFigures FiguresOfPeriod(QDate first, QDate last, std::span<const RecordedDay> days) {
  return FiguresOfDays(first, last, days);
}

PeriodFigures FiguresOfPeriod(QDate first, QDate last, std::span<const FiguresDay> days) {
  return FiguresOfDays(first, last, days);
}
