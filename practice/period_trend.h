#pragma once

#include <QDate>
#include <span>
#include <vector>

#include "practice/day_figures.h"
#include "practice/figures_day.h"
#include "practice/recorded_day.h"

// How a trend groups the days of its period: by day, by week (Monday to Sunday) or by month.
enum class TrendStep { Day, Week, Month };

// The results of one step of a trend.
struct TrendPoint {
  QDate first;  // both included
  QDate last;
  HitTally results;
  // The results of this point and of those before it within the trend's averageSpan: their
  // hits over their arrows are the moving average of the rate at this point.
  HitTally recent;
};

// 推移: a point for each day, week or month of a period. The points cover the whole period,
// days without arrows included; the first and the last are cut to it. A point's rate is its
// hits over its arrows, so a day of many arrows weighs more than a day of few, and so does
// the moving average.
struct Trend {
  TrendStep step = TrendStep::Day;
  int averageSpan = 1;  // the points that each moving average covers
  std::vector<TrendPoint> points;
};

// The step that suits a period: the finest that gives at most 31 points (a month by days,
// half a year by weeks), else months.
TrendStep FittingStep(QDate first, QDate last);

// The points of first to last by step, with a moving average over 7 days, 4 weeks or 3
// months. days: the recorded days from first to last, in date order. No points when the
// period is not valid.
Trend TrendOf(QDate first, QDate last, std::span<const RecordedDay> days, TrendStep step);
Trend TrendOf(QDate first, QDate last, std::span<const FiguresDay> days, TrendStep step);
// By the step that suits the period.
Trend TrendOf(QDate first, QDate last, std::span<const RecordedDay> days);
Trend TrendOf(QDate first, QDate last, std::span<const FiguresDay> days);
