/*
 * Gathers a month's results by reading its day files in date order and counting the statistics of
 * each from its hits.
 */
#include "practice/month_results.h"

#include "practice/day_file.h"
#include "practice/day_files.h"
#include "practice/day_statistics.h"
#include "practice/file_error.h"

std::vector<DayResults> ReadMonthResults(const QString& dataFolder, int year, int month) {
  std::vector<DayResults> days;
  const QDate first(year, month, 1);
  const DayFileFinder files(dataFolder);
  std::array<std::int32_t, ArrowCount> hit;
  for (QDate date = first; date.month() == month; date = date.addDays(1)) {
    try {
      const std::optional<DayFileRead> file = files.Read(date);
      if (!file) continue;
      ReadDayHits(file->bytes, hit);
    } catch (const FileError&) {
      continue;  // the file the day opens cannot be read
    }
    // Reached only when the day's file was read, so days without a readable file are absent from
    // the list, not entered as zeros.
    days.push_back({date, CountDayStatistics(hit)});
  }
  return days;
}
