#pragma once

#include <QDate>
#include <span>
#include <vector>

#include "practice/figures_day.h"
#include "practice/position_figures.h"
#include "practice/recorded_day.h"

// 矢所 of one month: every shown position of its days.
struct MonthPositions {
  QDate month;  // its first day
  PositionFigures group;
};

// The months whose spread PositionsByMonth works out, a pass over their positions each; the
// others' spread is left at 0.
enum class MonthSpreads { Every, FirstAndLatest };

// Where the group went month by month: the months of days that have a shown position, in
// time order. days: recorded days in date order.
std::vector<MonthPositions> PositionsByMonth(std::span<const RecordedDay> days,
                                             MonthSpreads spreads = MonthSpreads::Every);
std::vector<MonthPositions> PositionsByMonth(std::span<const FiguresDay> days,
                                             MonthSpreads spreads = MonthSpreads::Every);
