#pragma once

#include <QDate>
#include <span>
#include <vector>

#include "practice/day_figures.h"
#include "practice/figures_day.h"
#include "practice/recorded_day.h"

enum class TrendStep { Day, Week, Month, Year };

// The results of one step of a trend.
struct TrendPoint {
  QDate first;  // both included
  QDate last;
  HitTally results;
};

// 推移: a point for each day, week (Monday to Sunday) or month of a period, whichever
// gives 5 to 60 points, the finest first. A period of fewer than five days has a point
// for each day; one of more than 60 months, a point for each year. The points cover the
// whole period, days without arrows included; the first and the last are cut to it.
struct Trend {
  TrendStep step = TrendStep::Day;
  std::vector<TrendPoint> points;
};

// days: the recorded days from first to last, in date order. No points when the period
// is not valid.
Trend TrendOf(QDate first, QDate last, std::span<const RecordedDay> days);
Trend TrendOf(QDate first, QDate last, std::span<const FiguresDay> days);
