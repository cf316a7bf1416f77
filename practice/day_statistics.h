#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "practice/arrows.h"
#include "practice/day_figures.h"

// The figures that sum up a day's results, which the main window's panel shows: the tally
// of its 200 arrows (entered arrows, hits, misses with the faults among them, the rate).
using DayStatistics = HitTally;

DayStatistics CountDayStatistics(const std::array<std::int32_t, ArrowCount>& hit);

// The four captions of the main window's figures.
struct DayStatisticsTexts {
  QString all;
  QString hits;
  QString misses;
  QString percent;
};

DayStatisticsTexts StatisticsTexts(const DayStatistics& statistics);
