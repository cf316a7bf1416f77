#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "practice/day_figures.h"
#include "practice/day_files.h"
#include "practice/file_io.h"

// The results of a day that has a day file, and whether its comment holds any text.
struct DayResults {
  QDate date;
  HitTally results;
  bool commented = false;
  QString path;     // of the day file read; empty when known otherwise
  FileStamp stamp;  // of the file as read
};

// The days from first to last that have a day file in dataFolder (ending with "/"), in date
// order: read from the files that the day cycle opens (FindDayFile), without listing the
// folder. A file that cannot be read is left out.
std::vector<DayResults> ReadDayResults(const QString& dataFolder, QDate first, QDate last);

// One day's results as files finds its file; nullopt when it has none or it cannot be read.
std::optional<DayResults> ReadResultsOfDay(const DayFileFinder& files, QDate date);
