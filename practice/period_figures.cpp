#include "practice/period_figures.h"

#include "practice/practice_history.h"

namespace {

// positionsOf(sums): the positions' figures of the days, whose positionSums add up to sums.
template <typename Day, typename PositionsOf>
PeriodFigures FiguresOfDays(QDate first, QDate last, std::span<const Day> days,
                            PositionsOf positionsOf) {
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
  figures.positions = positionsOf(sums);
  figures.trend = TrendOf(first, last, days);
  return figures;
}

template <typename Day>
PeriodFigures FiguresOfDays(QDate first, QDate last, std::span<const Day> days) {
  return FiguresOfDays(first, last, days,
                       [days](const auto& sums) { return FiguresOfPositions(days, sums); });
}

}  // namespace

PeriodFigures FiguresOfPeriod(QDate first, QDate last, std::span<const RecordedDay> days) {
  return FiguresOfDays(first, last, days);
}

PeriodFigures FiguresOfPeriod(QDate first, QDate last, std::span<const FiguresDay> days) {
  return FiguresOfDays(first, last, days);
}

PeriodFigures FiguresOfPeriod(const PracticeHistory& history, QDate first, QDate last,
                              KeptSpreads& kept) {
  return FiguresOfDays(first, last, history.Days(first, last), [&](const auto& sums) {
    PositionGroups groups = CentresOfGroups(sums);
    kept.Find(history, first, last, groups);
    return PeriodPositionsOf(groups);
  });
}
