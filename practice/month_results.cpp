#include "practice/month_results.h"

#include "practice/day_file.h"
#include "practice/day_files.h"
#include "practice/day_statistics.h"
#include "practice/file_error.h"
#include "practice/file_io.h"

std::vector<DayResults> ReadMonthResults(const QString& dataFolder, int year, int month) {
  std::vector<DayResults> days;
  const QDate first(year, month, 1);
  std::array<std::int32_t, ArrowCount> hit;
  for (QDate date = first; date.month() == month; date = date.addDays(1)) {
    const std::optional<QString> file = FindDayFile(dataFolder, date);
    if (!file) continue;
    try {
      ReadDayHits(ReadFileBytes(*file), hit);
    } catch (const FileError&) {
      continue;  // the file the day opens cannot be read
    }
    days.push_back({date, CountDayStatistics(hit)});
  }
  return days;
}
