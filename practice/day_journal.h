#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <functional>
#include <optional>

#include "practice/day_record.h"

class OpenDay;

// What the recovery journal of a data folder holds: the open day's entries as they were
// when it was last written, not yet kept in the day's file, and what that file held when
// the day was opened or last written (the base), so that a restore can tell which side
// changed what.
struct JournaledDay {
  QString dataFolder;  // ends with "/"
  DayRecord record;    // its date is the day's; not modified
  QStringList comment;
  std::optional<QByteArray> base;  // nullopt when the day had no file
  QDateTime written;               // the journal file's modification time
};

// The journal's file of a data folder: in the user's state folder (never in the data
// folder, which a sync tool may copy to another computer), named after the data folder's
// canonical path, so that two data folders never share one. "…/kazenoki/journal-<16 hex>.json"
QString DayJournalPath(const QString& dataFolder);

// The journal left for a data folder, nullopt when there is none or it cannot be read as
// one (a file of another data folder, a damaged file): it is then left where it is.
std::optional<JournaledDay> ReadDayJournal(const QString& dataFolder);
// Removes the data folder's journal; true when none is left.
bool RemoveDayJournal(const QString& dataFolder);

// The recovery journal of an open day, as editors keep swap files: a moment after an edit
// the day's entries, with the comment that commentLines gives, are written atomically to
// the data folder's journal; once the day settles (opened, cleared, written, erased or
// rescued) the journal is removed. A crash, a lost display or a power cut then loses at
// most the last moment's typing. Writes at most once per Delay, however fast the edits
// come. A journal that cannot be written is said on standard error; the day goes on.
class DayJournal {
 public:
  static constexpr std::chrono::milliseconds Delay{1000};

  // Attaches to day, which must outlive the journal. The data folder's journal left by an
  // earlier run is not touched until this one is written.
  DayJournal(OpenDay& day, std::function<QStringList()> commentLines);
  ~DayJournal();
  DayJournal(const DayJournal&) = delete;
  DayJournal& operator=(const DayJournal&) = delete;

  // The journal an earlier run left was restored into the day: from now on it is this
  // run's, replaced at the next write and removed when the day settles.
  void TakeOverLeftJournal() { written_ = true; }

 private:
  void Write();
  void Remove();

  OpenDay& day_;
  std::function<QStringList()> commentLines_;
  QTimer timer_;
  bool written_ = false;  // this run's journal is on disk
  bool failing_ = false;  // the last write failed, and was said
};
