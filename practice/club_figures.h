#pragma once

#include <QDate>
#include <span>
#include <vector>

#include "practice/figures_day.h"
#include "practice/period_figures.h"
#include "practice/recorded_day.h"

// The tallies of a club's period: all its members' arrows together, as one archer's would
// add up, but for two: 練習日数 counts the dates on which any member practised, and the
// longest run is the longest of any member's days, the earliest date on a tie (the member
// first in the club's order on the same date). members[m] are the tallies of memberDays[m],
// each member's days of the period in date order.
PeriodTallies ClubTalliesOf(const std::vector<PeriodTallies>& members,
                            const std::vector<std::span<const FiguresDay>>& memberDays);

// The figures of a club's period: its tallies as above, the positions and the 推移 of all
// its members' days together.
PeriodFigures ClubFiguresOfPeriod(QDate first, QDate last,
                                  const std::vector<std::span<const FiguresDay>>& memberDays);
PeriodFigures ClubFiguresOfPeriod(QDate first, QDate last,
                                  const std::vector<std::span<const RecordedDay>>& memberDays);
