/*
 * Adds up days into a period's tallies and builds its full figures from these, the summed
 * positions and the trend. The overloads for both kinds of day share templates. How positions
 * become figures is passed in as a callable, which lets the history overload bring in kept
 * spreads.
 */
#include "practice/period_figures.h"

#include "practice/practice_history.h"

void PeriodTallies::Add(QDate date, const DayFigures& day) {
  *this += day;
  // A day without arrows still goes into the sums but is no practice day.
  if (day.results.arrows > 0) ++practiceDays;
  // Only a longer run replaces the one held, so the first added wins a tie: runs of 5, 8 and 8
  // keep the date of the first 8.
  if (day.longestRun > longestRun.hits) longestRun = {day.longestRun, date};
}

namespace {

template <typename Day>
PeriodTallies TalliesOfDays(std::span<const Day> days) {
  PeriodTallies tallies;
  for (const Day& day : days) tallies.Add(day.date(), day.figures());
  return tallies;
}

// positionsOf(sums): the positions' figures of the days, whose positionSums add up to sums.
template <typename Day, typename PositionsOf>
PeriodFigures FiguresOfDays(QDate first, QDate last, std::span<const Day> days,
                            const PeriodTallies& tallies, PositionsOf positionsOf) {
  PeriodFigures figures;
  // Assigns the base part alone; the members that PeriodFigures adds are filled in below.
  static_cast<PeriodTallies&>(figures) = tallies;
  figures.first = first;
  figures.last = last;
  std::array<PositionSum, PositionGroupCount> sums{};
  for (const Day& day : days)
    for (int g = 0; g < PositionGroupCount; ++g) sums[g] += day.figures().positionSums[g];
  figures.positions = positionsOf(sums);
  figures.trend = TrendOf(first, last, days);
  return figures;
}

template <typename Day>
PeriodFigures FiguresOfDays(QDate first, QDate last, std::span<const Day> days,
                            const PeriodTallies& tallies) {
  return FiguresOfDays(first, last, days, tallies,
                       [days](const auto& sums) { return FiguresOfPositions(days, sums); });
}

}  // namespace

PeriodTallies TalliesOfPeriod(std::span<const RecordedDay> days) { return TalliesOfDays(days); }

PeriodTallies TalliesOfPeriod(std::span<const FiguresDay> days) { return TalliesOfDays(days); }

PeriodFigures FiguresOfPeriod(QDate first, QDate last, std::span<const RecordedDay> days) {
  return FiguresOfDays(first, last, days, TalliesOfDays(days));
}

PeriodFigures FiguresOfPeriod(QDate first, QDate last, std::span<const FiguresDay> days) {
  return FiguresOfDays(first, last, days, TalliesOfDays(days));
}

// For a caller that already has the tallies. They must come from these same days: they are taken
// over as given, while positions and trend are worked out from days.
PeriodFigures FiguresOfPeriod(QDate first, QDate last, std::span<const FiguresDay> days,
                              const PeriodTallies& tallies) {
  return FiguresOfDays(first, last, days, tallies);
}

PeriodFigures FiguresOfPeriod(const PracticeHistory& history, QDate first, QDate last,
                              KeptSpreads& kept) {
  const auto days = history.Days(first, last);
  return FiguresOfDays(first, last, days, TalliesOfDays(days), [&](const auto& sums) {
    // The centres need only the sums. kept is handed the groups for their spreads before they are
    // turned into figures, so this order matters.
    PositionGroups groups = CentresOfGroups(sums);
    kept.Find(history, first, last, groups);
    return PeriodPositionsOf(groups);
  });
}
