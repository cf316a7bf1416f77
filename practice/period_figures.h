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

// What the days of a period add up to without their positions: the totals (results,
// byArrow, rounds) of ArrowFigures over every day, 練習日数 and 最長連続的中. Where a table
// shows only these, they cost a pass over the days' figures and nothing more.
struct PeriodTallies : ArrowFigures {
  int practiceDays = 0;  // 練習日数: days with at least one entered arrow
  LongestRun longestRun;

  // Counts one more day, later than those counted so far (or as late).
  void Add(QDate date, const DayFigures& day);
};

// The figures of a period: its tallies, its positions and its 推移.
struct PeriodFigures : PeriodTallies {
  QDate first;  // the period, both days included
  QDate last;
  PeriodPositions positions;
  Trend trend;
};

// Pure functions of the days: days are the recorded days of one period, in date order
// (PracticeHistory::Days gives them), whole or as FiguresDay.
PeriodTallies TalliesOfPeriod(std::span<const RecordedDay> days);
PeriodTallies TalliesOfPeriod(std::span<const FiguresDay> days);
// days are those from first to last.
PeriodFigures FiguresOfPeriod(QDate first, QDate last, std::span<const RecordedDay> days);
PeriodFigures FiguresOfPeriod(QDate first, QDate last, std::span<const FiguresDay> days);
// The same, the days' tallies known already (a club's are counted by its own rules).
PeriodFigures FiguresOfPeriod(QDate first, QDate last, std::span<const FiguresDay> days,
                              const PeriodTallies& tallies);
// The same for the history's days, the spreads found by kept: after a day changed, they
// cost far less than from every day.
PeriodFigures FiguresOfPeriod(const PracticeHistory& history, QDate first, QDate last,
                              KeptSpreads& kept);
