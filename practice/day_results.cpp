/*
 * Tallies the day files of a span of dates, one date at a time, passing over days without a
 * readable file.
 */
#include "practice/day_results.h"

#include "practice/day_file.h"
#include "practice/day_files.h"
#include "practice/day_statistics.h"
#include "practice/file_error.h"

std::optional<DayResults> ReadResultsOfDay(const DayFileFinder& files, QDate date) {
  std::optional<DayFileRead> file;
  try {
    file = files.Read(date);
  } catch (const FileError&) {
    return std::nullopt;  // the file the day opens cannot be read
  }
  if (!file) return std::nullopt;
  std::array<std::int32_t, ArrowCount> hit;
  // The view owns no bytes, so file must stay alive until the comment has been checked.
  const QByteArrayView comment = ReadDayHits(file->bytes, hit);
  return DayResults{date, CountDayStatistics(hit), CommentPartHoldsText(comment),
                    std::move(file->path), file->stamp};
}

std::vector<DayResults> ReadDayResults(const QString& dataFolder, QDate first, QDate last) {
  std::vector<DayResults> days;
  // One finder serves the whole span, since its count of misses decides when listing the folder
  // becomes cheaper.
  const DayFileFinder files(dataFolder);
  // Both ends are included; first after last gives no days.
  for (QDate date = first; date <= last; date = date.addDays(1))
    if (std::optional<DayResults> day = ReadResultsOfDay(files, date))
      days.push_back(std::move(*day));
  return days;
}
