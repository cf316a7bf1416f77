#include "practice/monthly_positions.h"

namespace {

QDate MonthOf(QDate date) { return QDate(date.year(), date.month(), 1); }

}  // namespace

std::vector<MonthPositions> PositionsByMonth(std::span<const RecordedDay> days) {
  std::vector<MonthPositions> months;
  size_t begin = 0;
  while (begin < days.size()) {
    const QDate month = MonthOf(days[begin].date());
    size_t end = begin;
    // Only the group of all shown positions is asked for: the others stay empty.
    std::array<PositionSum, PositionGroupCount> sums{};
    for (; end < days.size() && MonthOf(days[end].date()) == month; ++end)
      sums[pgAll] += days[end].figures().positionSums[pgAll];
    if (sums[pgAll].count > 0)
      months.push_back({month, FiguresOfPositions(days.subspan(begin, end - begin), sums).all});
    begin = end;
  }
  return months;
}
