#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <optional>

// Backups of a record: its day files and Setting.ini, whole, in one zip archive. Every
// write of the program is an atomic rename, so each file read is whole even while a window
// writes beside the backup.

// Whether a name is one of the files a backup holds: a day file (its day key and ".kyd" in
// any letter case) or "Setting.ini".
bool IsRecordFileName(QStringView name);

// The names of the record's files in dataFolder (ending with "/"): its day files by date,
// then Setting.ini. Throws FileError when the folder cannot be listed.
QStringList ListRecordFiles(const QString& dataFolder);

// Asked before each file of a backup; true ends the backup.
using BackupCancelled = std::function<bool()>;
// What a cancelled backup throws: it wrote nothing.
struct BackupAbandoned {};

struct BackupSummary {
  QString path;         // of the archive
  int days = 0;         // the day files in it
  QStringList skipped;  // day files that could not be read and were left out
};

// Writes the record of dataFolder (ending with "/") into a zip archive at path, atomically:
// a temporary file beside it becomes the archive only when whole, so that a failure or a
// cancel at any point leaves no archive, or the one already at path, as it was. Throws
// FileError when the folder cannot be listed or the archive cannot be written.
BackupSummary WriteBackup(const QString& dataFolder, const QString& path,
                          const BackupCancelled& cancelled = {});

// A backup into the record's backups folder (BackupFolder, made when missing), named after
// now; then the rotation of that folder.
BackupSummary BackUpRecord(const QString& dataFolder, const QDateTime& now,
                           const BackupCancelled& cancelled = {});

// The day's backup: BackUpRecord unless the backups folder holds an archive of now's day
// already or the record has no file to keep. nullopt when it made none.
std::optional<BackupSummary> BackUpIfNoneToday(const QString& dataFolder, const QDateTime& now,
                                               const BackupCancelled& cancelled = {});

// The number of day files in an archive. Throws FileError when it cannot be read.
int DaysInArchive(const QString& path);
