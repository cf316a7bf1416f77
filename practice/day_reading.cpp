#include "practice/day_reading.h"

#include "practice/day_file.h"
#include "practice/day_files.h"
#include "practice/file_error.h"

std::optional<RecordedDay> ReadRecordedDay(const QString& path, QDate date, FileStamp* stamp) {
  try {
    const QByteArray bytes = ReadFileBytes(path, stamp);
    DayRecord record;
    const QByteArrayView commentPart = ReadDayArrows(bytes, record);
    return RecordedDay(date, record, commentPart.toByteArray());
  } catch (const FileError&) {
    return std::nullopt;
  }
}

DayReading ReadEachDay(const QString& dataFolder, QDate first, QDate last,
                       const DayVisitor& visit) {
  const DayFileListing listing = ListDayFiles(dataFolder);
  DayReading reading{{}, listing.error};
  QDate lastRead;
  for (const DayFileName& file : listing.files) {
    if (file.date == lastRead) continue;  // a file before holds the day
    if ((first.isValid() && file.date < first) || (last.isValid() && file.date > last)) continue;
    if (const std::optional<RecordedDay> day = ReadRecordedDay(dataFolder + file.name, file.date)) {
      lastRead = file.date;
      visit(*day);
    } else {
      reading.skippedFileNames.append(file.name);
    }
  }
  return reading;
}

DaySource SourceOf(std::span<const RecordedDay> days) {
  return [days](const DayVisitor& visit) {
    for (const RecordedDay& day : days) visit(day);
  };
}
