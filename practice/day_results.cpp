#include "practice/day_results.h"

#include "practice/day_file.h"
#include "practice/file_error.h"
#include "practice/file_io.h"

std::vector<DayResults> ReadDayResults(const QString& dataFolder, QDate first, QDate last) {
  std::vector<DayResults> days;
  std::array<std::int32_t, ArrowCount> hit;
  for (QDate date = first; date <= last; date = date.addDays(1)) {
    QByteArray bytes;
    try {
      bytes = ReadFileBytes(DayFilePath(dataFolder, date));
    } catch (const FileError&) {
      continue;  // no file, or one that cannot be read
    }
    const QByteArrayView comment = ReadDayHits(bytes, hit);
    HitTally results;
    for (const std::int32_t result : hit) results.Count(result);
    days.push_back({date, results, CommentPartHoldsText(comment)});
  }
  return days;
}
