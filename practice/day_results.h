#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "practice/day_figures.h"

// The results of a day that has a day file.
struct DayResults {
  QDate date;
  HitTally results;
};

// The days of one month that have a day file in dataFolder (ending with "/"), in date
// order: read from the month's files alone, by the names the day cycle writes, without
// listing the folder. A file that cannot be read is left out.
std::vector<DayResults> ReadMonthResults(const QString& dataFolder, int year, int month);
