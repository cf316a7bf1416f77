#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "practice/arrows.h"

// The figures that sum up a day's results. A fault counts as a miss; any value other
// than a hit, miss or fault (a hand-edited day file may hold one) counts as not entered.
struct DayStatistics {
  int notEntered = 0;
  int hits = 0;
  int misses = 0;

  // The entered arrows.
  int total() const { return ArrowCount - notEntered; }
  // Whole percent, any fraction dropped; none while no arrow is entered.
  std::optional<int> hitRate() const;
};

DayStatistics CountDayStatistics(const std::array<std::int32_t, ArrowCount>& hit);

// The four captions of the main window's figures.
struct DayStatisticsTexts {
  QString all;
  QString hits;
  QString misses;
  QString percent;
};

DayStatisticsTexts StatisticsTexts(const DayStatistics& statistics);
