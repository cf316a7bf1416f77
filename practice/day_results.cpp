/*
 * Steps through the calendar from first to last, looks up each date's file through one
 * DayFileFinder and keeps its tally. A date without a file adds nothing.
 */
#include "practice/day_results.h"

#include "practice/day_file.h"
#include "practice/day_files.h"
#include "practice/day_statistics.h"
#include "practice/file_error.h"

std::vector<DayResults> ReadDayResults(const QString& dataFolder, QDate first, QDate last) {
  std::vector<DayResults> days;
  const DayFileFinder files(dataFolder);
  std::array<std::int32_t, ArrowCount> hit;
  for (QDate date = first; date <= last; date = date.addDays(1)) {
    std::optional<DayFileRead> file;
    try {
      file = files.Read(date);
    } catch (const FileError&) {
      continue;  // the file the day opens cannot be read
    }
    if (!file) continue;
    const QByteArrayView comment = ReadDayHits(file->bytes, hit);
    // comment is only a view, so its text is tested here and just the answer is kept.
    days.push_back(
        {date, CountDayStatistics(hit), CommentPartHoldsText(comment), file->path, file->stamp});
  }
  return days;
}
