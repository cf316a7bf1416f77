#pragma once

#include <QDate>
#include <span>

#include "practice/day_figures.h"
#include "practice/kept_spreads.h"
#include "practice/period_trend.h"
#include "practice/position_figures.h"
#include "practice/recorded_day.h"

// 最長連続的中 of a period: the longest run of hits within one day, and the earliest day
// that has it (none while there is no hit).
struct LongestRun {
  int hits = 0;
  QDate date;
};

// The figures of a period. The totals (results, byArrow, rounds) are those of
// ArrowFigures over every day of the period.
struct PeriodFigures : ArrowFigures {
  QDate first;  // the period, both days included
  QDate last;
  int practiceDays = 0;  // 練習日数: days with at least one entered arrow
  LongestRun longestRun;
  PeriodPositions positions;
  Trend trend;
};

// A pure function of the days: days are the recorded days from first to last, in date
// order (PracticeHistory::Days gives them), whole or as FiguresDay.
PeriodFigures FiguresOfPeriod(QDate first, QDate last, std::span<const RecordedDay> days);
PeriodFigures FiguresOfPeriod(QDate first, QDate last, std::span<const FiguresDay> days);
// The same for the history's days, the spreads found by kept: after a day changed, they
// cost far less than from every day.
PeriodFigures FiguresOfPeriod(const PracticeHistory& history, QDate first, QDate last,
                              KeptSpreads& kept);
