/*
 * Splits days into calendar months and works out where each month's shown positions lie. Both
 * public overloads go through one template: a first walk finds the months and adds up their sums,
 * and a second turns each into figures, with the spread only where it is wanted.
 */
#include "practice/monthly_positions.h"

namespace {

QDate MonthOf(QDate date) { return QDate(date.year(), date.month(), 1); }

template <typename Day>
std::vector<MonthPositions> PositionsByMonthOf(std::span<const Day> days, MonthSpreads spreads) {
  // The months that have shown positions: their days, and the sums of the group of all shown
  // positions; the other groups are not asked for and stay empty.
  struct Month {
    QDate first;
    std::span<const Day> days;
    std::array<PositionSum, PositionGroupCount> sums{};
  };
  std::vector<Month> found;
  // Each round takes one run of days in the same month: three days of March and two of April give
  // [0, 3) and [3, 5). Days out of date order would split a month into several entries.
  for (size_t begin = 0, end = 0; begin < days.size(); begin = end) {
    Month month{MonthOf(days[begin].date()), {}, {}};
    for (end = begin; end < days.size() && MonthOf(days[end].date()) == month.first; ++end)
      month.sums[pgAll] += days[end].figures().positionSums[pgAll];
    month.days = days.subspan(begin, end - begin);
    if (month.sums[pgAll].count > 0) found.push_back(month);
  }
  std::vector<MonthPositions> months;
  months.reserve(found.size());
  for (size_t i = 0; i < found.size(); ++i) {
    // First and latest are counted among the months with shown positions, so this waits until all
    // are found. Of four months, 0 and 3 get a spread; a single month is both.
    const bool spread = spreads == MonthSpreads::Every || i == 0 || i + 1 == found.size();
    months.push_back({found[i].first, spread ? FiguresOfPositions(found[i].days, found[i].sums).all
                                             : CentreOfPositions(found[i].sums[pgAll])});
  }
  return months;
}

}  // namespace

std::vector<MonthPositions> PositionsByMonth(std::span<const RecordedDay> days,
                                             MonthSpreads spreads) {
  return PositionsByMonthOf(days, spreads);
}

std::vector<MonthPositions> PositionsByMonth(std::span<const FiguresDay> days,
                                             MonthSpreads spreads) {
  return PositionsByMonthOf(days, spreads);
}
