#pragma once

#include <QDate>
#include <span>
#include <vector>

#include "practice/figures_day.h"
#include "practice/period_figures.h"
#include "practice/recorded_day.h"

// The figures of a club's period: all its members' arrows and positions together, as one
// archer's would add up, but for two: 練習日数 counts the dates on which any member
// practised, and the longest run is the longest of any member's days, the earliest date on
// a tie. memberDays holds each member's days of the period, in date order.
PeriodFigures ClubFiguresOfPeriod(QDate first, QDate last,
                                  const std::vector<std::span<const RecordedDay>>& memberDays);
PeriodFigures ClubFiguresOfPeriod(QDate first, QDate last,
                                  const std::vector<std::span<const FiguresDay>>& memberDays);
