#include "practice/club_figures.h"

#include <algorithm>
#include <set>

namespace {

template <typename Day>
PeriodFigures ClubFiguresOfDays(QDate first, QDate last,
                                const std::vector<std::span<const Day>>& memberDays) {
  std::vector<Day> days;
  for (const std::span<const Day> member : memberDays)
    days.insert(days.end(), member.begin(), member.end());
  // Stable, so that of two runs as long on one date the member first in 立順 holds it.
  std::stable_sort(days.begin(), days.end(),
                   [](const Day& a, const Day& b) { return a.date() < b.date(); });
  PeriodFigures figures = FiguresOfPeriod(first, last, std::span<const Day>(days));
  std::set<QDate> practised;
  for (const Day& day : days)
    if (day.figures().results.arrows > 0) practised.insert(day.date());
  figures.practiceDays = int(practised.size());
  return figures;
}

}  // namespace

PeriodFigures ClubFiguresOfPeriod(QDate first, QDate last,
                                  const std::vector<std::span<const RecordedDay>>& memberDays) {
  return ClubFiguresOfDays(first, last, memberDays);
}

PeriodFigures ClubFiguresOfPeriod(QDate first, QDate last,
                                  const std::vector<std::span<const FiguresDay>>& memberDays) {
  return ClubFiguresOfDays(first, last, memberDays);
}
