#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <vector>

#include "practice/file_io.h"

class FolderEntry;

// What a day file is named, and the day files of a data folder. A day's file is named by
// its day key and ".kyd": 20261215.kyd. Files copied from a disk that ignores case may be
// named 20261215.KYD: any entry named by a day key and ".kyd" with these three letters in
// either case is a day file, and the day's own name is the one in lower case.

// The day key YYYYMMDD, which names the day's file.
QString DayKey(QDate date);

// dataFolder ends with "/": dataFolder + YYYYMMDD + ".kyd", the day's own name.
QString DayFilePath(const QString& dataFolder, QDate date);

// Whether name is a day file's: eight digits and ".kyd" in any letter case, whether or not
// the digits are a date. One whose digits are no date (20260230.kyd) is the file of no
// day: the program never writes it, and a listing names it as a file it cannot read.
bool IsDayFileName(QStringView name);
// The day that a day file's name stands for; invalid for any other name and for eight
// digits that are no date.
QDate DateOfDayFileName(QStringView name);

// An entry of a data folder named like a day file. A folder so named is one too; reading
// it fails.
struct DayFileName {
  QDate date;
  QString name;
};

struct DayFileListing {
  // By date; for one date, the day's own name first, then the others by name.
  std::vector<DayFileName> files;
  // Names of eight digits that are no date (20260230.kyd), by name: no day's file, but
  // named as one, so a file that cannot be read.
  QStringList undated;
  // The system's message when the folder could not be listed; else empty.
  QString error;
};

// The day files of dataFolder (ending with "/").
DayFileListing ListDayFiles(const QString& dataFolder);

// The file of a day as DayFileFinder finds it, and its bytes.
struct DayFileRead {
  QString path;
  QByteArray bytes;
  FileStamp stamp;  // of the file read
};

// The day files of a data folder (ending with "/"), looked up day by day. A day's file is
// the entry named by its day key and ".kyd" in any letter case, a folder so named included
// (reading it then fails). Of several, the day's own name comes first, then the others in
// ascending order of their names' bytes (20261213.KYD before 20261213.Kyd). A day costs
// eight look-ups of a name within the folder at most, however many files the folder holds;
// a finder asked for many days without a file of their own name, as a year of the calendar
// can be, lists the folder once and looks names up in that listing from then on. A finder
// is used by one thread, for the moment it takes.
class DayFileFinder {
 public:
  explicit DayFileFinder(QString dataFolder);
  ~DayFileFinder();
  DayFileFinder(const DayFileFinder&) = delete;
  DayFileFinder& operator=(const DayFileFinder&) = delete;

  // The path of the day's file; nullopt when there is none.
  std::optional<QString> Find(QDate date) const;
  // Reads the day's file, in one read where it has the day's own name, as it mostly has.
  // nullopt when the day has no file; throws FileError when its file cannot be read.
  std::optional<DayFileRead> Read(QDate date) const;
  // The stamp of the folder's entry of this name as it is now; nullopt when there is none.
  std::optional<FileStamp> StampOf(const QByteArray& name) const;

 private:
  // Whether the folder may hold an entry of this name: it is open, and the name is in its
  // listing, once there is one.
  bool MayExist(QByteArrayView name) const;
  // Whether the listing holds a name of the day key in any letter case; once listed.
  bool ListingHoldsKey(QByteArrayView key) const;
  // Whether it holds one: it may, and looking the name up finds it.
  bool Exists(const char* name) const;
  // A day without a file of its own name; lists the folder at the miss that makes listing
  // cheaper than looking up.
  void CountMiss() const;
  // The day's file with a name other than its own.
  std::optional<QString> FindInOtherCase(QDate date) const;

  QString dataFolder_;
  int folder_;  // open, for looking names up in it; -1 when it cannot be opened
  mutable int ownNamesMissed_ = 0;
  mutable int missesBeforeListing_ = 0;  // known from the first miss on
  // The folder's names of a day key and the extension in any letter case, sorted, once
  // listed.
  mutable std::optional<std::vector<QByteArray>> listedNames_;
};

// The file of one day: DayFileFinder(dataFolder).Find(date).
std::optional<QString> FindDayFile(const QString& dataFolder, QDate date);

// A copy of a day file that a synchronising tool kept where two computers changed the day
// each its own way: Syncthing's "20261201.sync-conflict-20261205-173636-ABCDEFG.kyd",
// Nextcloud's and ownCloud's "20261201 (conflicted copy 2026-12-05 173636).kyd", Dropbox's
// "20261201 (Taro's conflicted copy 2026-12-05).kyd", in any letter case. It is no day file
// of its own: its day's entries wait in it to be merged into the day's file.
struct ConflictCopy {
  QDate date;
  QString name;
};

// The day that a conflict copy's name stands for; invalid for any other name.
QDate DateOfConflictCopyName(QStringView name);

// The conflict copy that an entry of a data folder is; nullopt for any other entry.
std::optional<ConflictCopy> ConflictCopyOf(const FolderEntry& entry);
// Puts copies in order: by date, then by name.
void SortConflictCopies(std::vector<ConflictCopy>& copies);

// The conflict copies of dataFolder (ending with "/"), by date, then by name; none when the
// folder cannot be listed.
std::vector<ConflictCopy> ListConflictCopies(const QString& dataFolder);
