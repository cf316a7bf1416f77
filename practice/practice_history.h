#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <span>
#include <vector>

#include "practice/day_record.h"
#include "practice/file_io.h"
#include "practice/recorded_day.h"

// Every recorded day of a data folder, in memory. A day file is named by its day key and
// ".kyd" in any letter case (20261213.kyd, 20261213.KYD); other names are not day files,
// and a name of eight digits that are no date (20260230.kyd) is a file that cannot be read. Where
// one day has several such files, the exact lower-case name is tried first, then the others by
// name: the first that can be read holds the day.
//
// Nothing is read until the first Refresh(), which reads every day file. After that the
// day cycle keeps the history current (DayWritten, DayErased), the window tells it the
// open day's entries that are not yet written (DayEdited), and later calls of Refresh()
// take in what other programs changed.
//
// The spans and pointers handed out stay valid until the history next changes.
class PracticeHistory {
 public:
  // dataFolder ends with "/".
  explicit PracticeHistory(QString dataFolder);

  // Brings the history up to date with the folder. The first call reads every day file;
  // later calls read only the files that are new or whose size or modification time
  // changed, and drop the days whose files are gone. An unwritten day (DayEdited) stays
  // as told, with or without a file, and its file is not read. A file that cannot be read
  // (a folder named like a day file, a failing read) is skipped and counted, and tried
  // again next time. When the folder cannot be listed, folderError() says why and the days
  // stay as they were.
  void Refresh();
  // Becomes the history of another data folder (ending with "/"), which holds no day until
  // the next Refresh(). The revision goes on growing.
  void MoveTo(QString dataFolder);

  // The day cycle wrote the day file of date with these arrows and comment (which the file
  // could hold, so it encodes). Takes them as they are, without reading the file. Does
  // nothing before the first Refresh().
  void DayWritten(QDate date, const DayRecord& record, const QStringList& comment);
  // The day cycle erased the day file of date. Does nothing before the first Refresh().
  void DayErased(QDate date);
  // The window's open day of date was edited and is not yet written: these arrows and
  // comment count as the day's, as if written, until the day cycle writes or erases it.
  // Telling what the history holds for the day already (told before, or written) changes
  // nothing. Does nothing before the first Refresh().
  void DayEdited(QDate date, const DayRecord& record, const QStringList& comment);

  // Ends with "/".
  const QString& dataFolder() const { return dataFolder_; }
  // Whether Refresh() has run: before that, the history holds no day.
  bool isFilled() const { return filled_; }
  // Every recorded day, in date order.
  std::span<const RecordedDay> AllDays() const { return days_; }
  // The recorded days from first to last, both included, in date order.
  std::span<const RecordedDay> Days(QDate first, QDate last) const;
  // The day of date; nullptr when it has no day file and is not an unwritten day.
  const RecordedDay* Day(QDate date) const;
  // Day files that the last Refresh() could not read, and their names in the folder.
  int skippedFiles() const { return int(skippedFileNames_.size()); }
  const QStringList& skippedFileNames() const { return skippedFileNames_; }
  // The system's message when the last Refresh() could not list the folder; else empty.
  const QString& folderError() const { return folderError_; }
  // Grows with every change of what the history holds (a day read, written, edited, erased
  // or dropped, skippedFiles(), folderError()), so that what is worked out from it can tell
  // whether it is still current.
  std::uint64_t revision() const { return revision_; }
  // The revision at which the day AllDays()[index] was last read, written or edited: what
  // keeps a day's worked-out form knows from it whether that one day changed.
  std::uint64_t DayRevision(size_t index) const { return sources_[index].revision; }

 private:
  // The file a day was read from, as it was then; none for an unwritten day.
  struct Source {
    QDate date;
    QString name;
    FileStamp stamp;
    std::uint64_t revision;
    bool unwritten = false;
  };

  // The index of the first day not before date.
  size_t IndexOf(QDate date) const;
  // Puts the day in its place, in place of the day of its date if there is one.
  void Put(RecordedDay day, Source source);

  QString dataFolder_;
  bool filled_ = false;
  std::vector<RecordedDay> days_;  // date order
  std::vector<Source> sources_;    // those of days_, index for index
  QStringList skippedFileNames_;
  QString folderError_;
  std::uint64_t revision_ = 0;
};
