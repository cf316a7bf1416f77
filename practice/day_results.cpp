#include "practice/month_results.h"

#include "practice/day_file.h"
#include "practice/file_error.h"
#include "practice/file_io.h"

std::vector<DayResults> ReadMonthResults(const QString& dataFolder, int year, int month) {
  std::vector<DayResults> days;
  const QDate first(year, month, 1);
  std::array<std::int32_t, ArrowCount> hit;
  for (QDate date = first; date.month() == month; date = date.addDays(1)) {
    try {
      ReadDayHits(ReadFileBytes(DayFilePath(dataFolder, date)), hit);
    } catch (const FileError&) {
      continue;  // no file, or one that cannot be read
    }
    HitTally results;
    for (const std::int32_t result : hit) results.Count(result);
    days.push_back({date, results});
  }
  return days;
}
