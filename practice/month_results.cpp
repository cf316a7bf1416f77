#include "practice/month_results.h"

#include "practice/day_file.h"
#include "practice/file_error.h"
#include "practice/file_io.h"

std::vector<DayResults> ReadMonthResults(const QString& dataFolder, int year, int month) {
  std::vector<DayResults> days;
  const QDate first(year, month, 1);
  DayRecord record;
  for (QDate date = first; date.month() == month; date = date.addDays(1)) {
    try {
      ReadDayArrows(ReadFileBytes(DayFilePath(dataFolder, date)), record);
    } catch (const FileError&) {
      continue;  // no file, or one that cannot be read
    }
    days.push_back({date, FiguresOfDay(record).results});
  }
  return days;
}
