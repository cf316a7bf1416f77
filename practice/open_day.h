#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QLockFile>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <set>

#include "practice/conflict_copy_list.h"
#include "practice/day_merge.h"
#include "practice/day_record.h"
#include "practice/practice_history.h"

// A day's file as this program last read or wrote it.
struct DayOnDisk {
  QByteArray bytes;
  DayRecord record;  // its four arrays as they read
  QStringList comment;
};

// What another program (a synchronising tool, the file manager's trash) made of the open
// day's file since this program last read or wrote it.
struct DayFileChange {
  // What the file holds now, and its path (found in any letter case); nullopt when it is
  // gone.
  std::optional<DayOnDisk> file;
  QString path;
  // The file's version merged with the window's entries against what the file held before
  // (MergeDay). A file that is gone merges as the window's version, or the cleared day when
  // the window holds no change.
  DayMerge merge;
};

// The day being worked on, in a data folder: its record, its file, whether it holds changes
// not yet written (DayModified), and what the file held when it was read or last written.
// It keeps the data folder's practice history told of what it does to the day.
//
// The comment is no part of the record: it is the comment box's display lines, which only
// the box can tell. Whatever writes the day, or tells the history of it, is handed them.
//
// Every operation that fails throws FileError with the text the user is shown, and leaves
// the day as it was unless it says otherwise.
class OpenDay {
 public:
  // dataFolder ends with "/". The open day is date, cleared, with its own file name; nothing
  // is read before Start().
  OpenDay(QString dataFolder, QDate date);
  ~OpenDay();

  // The start-up: makes the data folder when it is missing, locks it against a second copy
  // of the program, removes what writes cut off by a crash left in it (only under the lock,
  // when no other copy can be writing), and takes the open day's file, found in any letter
  // case. Throws when the folder cannot be made or another copy holds it.
  void Start();
  // Moves the open day into another data folder, a club's member's: takes that folder as
  // Start() does (lock, leftovers; the folder is not made), then lets the old one's lock go.
  // The history is the new folder's, not yet read; the day keeps its date and is cleared,
  // not modified, with the file it has in the new folder (Open() reads it). Throws when the
  // folder is missing or another copy holds it: then nothing has changed. The folder the day
  // is in already changes nothing.
  void ChangeDataFolder(const QString& dataFolder);

  // Opens date: loads its file, found in any letter case, or clears the record when the day
  // has none; the day is not modified either way. Throws when the file exists but cannot be
  // read: the day open before stays open, untouched.
  void Open(QDate date);
  // Clears the record: every arrow not entered, without position, not shown; not modified.
  // The day keeps its date and its file.
  void Clear();
  // Writes the day's file: the record and comment composed over what the file holds now.
  // The record stays modified; the history is told. Throws when the file cannot be read
  // first or written: it is then as it was.
  void Save(const QStringList& comment);
  // Reads the day's file again and compares it with what this day last read or wrote;
  // nullopt when nobody else changed it. comment: the window's lines, used only when the
  // day is modified. Throws FileError when the file cannot be read.
  std::optional<DayFileChange> ReadFileChange(const QStringList& comment) const;
  // Takes the change in: the merged arrows and comment (with the user's picks made into
  // change.merge.merged) become the day's, and the file as it is now what it held. The day
  // is modified when it held changes of its own, and the history is told. Returns the comment
  // to show.
  QStringList TakeFileChange(DayFileChange change);

  // Writes a modified day where nobody can answer a box (the program is being ended): the
  // file's changes made elsewhere are merged in first; where both changed an arrow each
  // their own way, the file stays as it is and the window's version goes to a rescue file.
  // When its file cannot be written, the day goes to a rescue file in the user's state
  // folder (RescueDayFile) instead. Each message for the user (the write's error, where the
  // day went) is handed to tell. False when not even the rescue file could be written.
  bool SaveOrRescue(const QStringList& comment, const QDateTime& now,
                    const std::function<void(const QString&)>& tell);
  // Moves the day's file to the desktop's trash (deletes it where there is none), tells the
  // history and clears the record. Throws "ファイル %s を削除できません" when the file is
  // still there; then nothing has changed.
  void Erase();
  // Tells the history the day's entries when they are not yet written, so that what is
  // read from it counts them. Writes no file.
  void TellHistory(const QStringList& comment);

  // The edits of the arrows. Each but SetShown marks the day modified: showing or hiding a
  // position is no edit of the day.
  void SetResult(int arrow, std::int32_t result);
  void SetPosition(int arrow, ArrowPosition position);
  void SetShown(int arrow, bool shown);
  // An edit that the record does not hold, and that cannot be undone: a click on the grid
  // between its squares.
  void MarkModified() { Changed(otherChanged_); }
  // An edit of the comment, which is no part of the record.
  void CommentEdited() { Changed(commentChanged_); }
  // Every change of the arrows, or of the comment, since the day was opened or written has
  // been undone. When nothing else changed it, the day is what its file holds (or cleared,
  // without one): it is no longer modified, and the history forgets the edits it was told.
  void ArrowChangesUndone() { Undone(arrowsChanged_); }
  void CommentChangesUndone() { Undone(commentChanged_); }

  // What a change did to the day's entries: edited them, or settled them, so that nothing
  // of them is left unkept (the day was opened, cleared, written, erased or rescued, or
  // every change was undone).
  enum class Change { Edited, Settled };
  // The one listener told after every change; the recovery journal keeps what is unkept.
  void SetChangeListener(std::function<void(Change)> listener) { listener_ = std::move(listener); }

  const DayRecord& record() const { return record_; }
  QDate date() const { return record_.CurrentDate; }
  bool isModified() const { return record_.DayModified; }
  // The file that loading, saving and erasing act on: the one found when the day was
  // opened, whatever the letter case of its name, or the day's own name without one.
  const QString& dayFile() const { return dayFile_; }
  // What the day's file held when it was read or last written; nullopt when the day has
  // had no file since it was opened, or it was erased.
  const std::optional<DayOnDisk>& onDisk() const { return onDisk_; }

  // Ends with "/".
  const QString& dataFolder() const { return history_.dataFolder(); }
  // The data folder's conflict copies as it is now, by date, then by name. The listing that
  // took the folder serves as the first.
  const std::vector<ConflictCopy>& conflictCopies() { return copies_.Of(dataFolder()); }
  // Every recorded day of the data folder, kept current by what this day does.
  PracticeHistory& history() { return history_; }
  const PracticeHistory& history() const { return history_; }

 private:
  // Locks dataFolder against a second copy and removes what writes cut off there; every
  // data folder the day works in is taken so. What a cut-off write leaves is there before
  // the first lock: a folder is swept once, not at each return to it (a club's window
  // switches among its members' records).
  std::unique_ptr<QLockFile> TakeDataFolder(const QString& dataFolder);

  PracticeHistory history_;
  std::unique_ptr<QLockFile> lock_;
  std::set<QString> swept_;  // the data folders whose leftovers were removed
  ConflictCopyList copies_;
  DayRecord record_;
  QString dayFile_;
  std::optional<DayOnDisk> onDisk_;
  void Changed(bool& part);
  void Undone(bool& part);
  // What changed the day since it was opened or written; DayModified when any did.
  bool arrowsChanged_ = false;
  bool commentChanged_ = false;
  bool otherChanged_ = false;
  std::function<void(Change)> listener_;

  void Tell(Change change) const {
    if (listener_) listener_(change);
  }
};
