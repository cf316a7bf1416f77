/*
 * Reads day files into RecordedDay or the lighter FiguresDay, singly or as a walk over a folder.
 * Both kinds share two templates: ReadDay turns one file into a day through the make function it
 * is given, and ReadEachDayAs filters the folder's listing by date and hands each day read to the
 * visitor. An unreadable file gives nullopt in the first and a skipped name in the second, so one
 * bad file does not stop the walk.
 */
#include "practice/day_reading.h"

#include "practice/day_file.h"
#include "practice/day_files.h"
#include "practice/file_error.h"

namespace {

// The day in the day file at path, as make(record, commentPart) builds it; nullopt when the
// file cannot be read.
template <typename Make>
auto ReadDay(const QString& path, FileStamp* stamp, DayParts parts, Make make)
    -> std::optional<decltype(make(DayRecord(), QByteArrayView()))> {
  try {
    const QByteArray bytes = ReadFileBytes(path, stamp);
    DayRecord record;
    // With ResultsOnly just the Hit array is passed on, so the positions stay at NoPosition, as a
    // new DayRecord has them.
    const QByteArrayView commentPart = parts == DayParts::ResultsOnly
                                           ? ReadDayHits(bytes, record.Hit)
                                           : ReadDayArrows(bytes, record);
    // commentPart is a view that owns nothing, so make must copy what it keeps before this
    // function returns.
    return make(record, commentPart);
  } catch (const FileError&) {
    return std::nullopt;
  }
}

// read(path, date) reads one day.
template <typename Day, typename Read>
DayReading ReadEachDayAs(const QString& dataFolder, QDate first, QDate last, Read read,
                         const std::function<void(const Day&)>& visit) {
  const DayFileListing listing = ListDayFiles(dataFolder);
  DayReading reading{{}, listing.error};
  QDate lastRead;
  for (const DayFileName& file : listing.files) {
    // lastRead moves only after a successful read. Of two files with one date, an unreadable first
    // is reported and the second tried; a readable first makes the second pass unreported. This
    // relies on files of one date being neighbours in the listing.
    if (file.date == lastRead) continue;  // a file before holds the day
    // Tested before reading, so a file outside the range is neither opened nor reported as
    // skipped.
    if ((first.isValid() && file.date < first) || (last.isValid() && file.date > last)) continue;
    if (const std::optional<Day> day = read(dataFolder + file.name, file.date)) {
      lastRead = file.date;
      visit(*day);
    } else {
      reading.skippedFileNames.append(file.name);
    }
  }
  return reading;
}

}  // namespace

std::optional<RecordedDay> ReadRecordedDay(const QString& path, QDate date, FileStamp* stamp) {
  return ReadDay(path, stamp, DayParts::ResultsAndPositions,
                 [date](const DayRecord& record, QByteArrayView commentPart) {
                   return RecordedDay(date, record, commentPart.toByteArray());
                 });
}

std::optional<FiguresDay> ReadFiguresDay(const QString& path, QDate date, DayParts parts) {
  return ReadDay(path, nullptr, parts, [date](const DayRecord& record, QByteArrayView) {
    return FiguresDay(date, record);
  });
}

DayReading ReadEachDay(const QString& dataFolder, QDate first, QDate last,
                       const DayVisitor& visit) {
  return ReadEachDayAs(
      dataFolder, first, last,
      [](const QString& path, QDate date) { return ReadRecordedDay(path, date); }, visit);
}

DayReading ReadEachFiguresDay(const QString& dataFolder, QDate first, QDate last, DayParts parts,
                              const std::function<void(const FiguresDay&)>& visit) {
  return ReadEachDayAs(
      dataFolder, first, last,
      [parts](const QString& path, QDate date) { return ReadFiguresDay(path, date, parts); },
      visit);
}

DaySource SourceOf(std::span<const RecordedDay> days) {
  return [days](const DayVisitor& visit) {
    for (const RecordedDay& day : days) visit(day);
  };
}
