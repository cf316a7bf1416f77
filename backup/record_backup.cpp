/*
 * Copies a record's day files and settings file into one zip archive. BackUpIfNoneToday decides
 * whether a backup is due, BackUpRecord prepares the folder and rotates it afterwards, and
 * WriteBackup does the copying. ListRecordFiles supplies the names for both the decision and the
 * copy. Failures travel as exceptions, which skip the steps that would follow.
 */
#include "backup/record_backup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

#include "backup/backup_folder.h"
#include "backup/backup_rotation.h"
#include "backup/zip_archive.h"
#include "practice/day_files.h"
#include "practice/file_error.h"
#include "practice/file_io.h"
#include "practice/written_files.h"

QStringList ListRecordFiles(const QString& dataFolder) {
  const DayFileListing listing = ListDayFiles(dataFolder);
  if (!listing.error.isEmpty())
    throw FileError(
        QCoreApplication::translate("RecordBackup", "データフォルダ %1 を読めません：%2")
            .arg(dataFolder, listing.error));
  QStringList names;
  for (const DayFileName& file : listing.files) names.append(file.name);
  if (QFileInfo::exists(dataFolder + SettingsFileName)) names.append(SettingsFileName);
  return names;
}

bool IsRecordFileName(QStringView name) {
  return name == SettingsFileName || DateOfDayFileName(name).isValid();
}

BackupSummary WriteBackup(const QString& dataFolder, const QString& path,
                          const BackupCancelled& cancelled) {
  // The list is taken once, before the output opens: a day file created later is not in this
  // archive.
  const QStringList names = ListRecordFiles(dataFolder);
  BackupSummary summary{path, 0, {}};
  QSaveFile file(path);
  // Unbuffered, so that a short write (a full disk) is seen as it happens.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    throw FileError(CannotCreateMessage(path));
  ZipWriter zip(file, path);
  for (const QString& name : names) {
    // An abandoned QSaveFile removes its temporary file.
    if (cancelled && cancelled()) throw BackupAbandoned();
    FileStamp stamp;
    QByteArray bytes;
    // Only the read is guarded. A failure in zip.Add below ends the whole backup instead of
    // counting the file as skipped.
    try {
      bytes = ReadFileBytes(dataFolder + name, &stamp);
    } catch (const FileError&) {
      summary.skipped.append(name);
      continue;
    }
    // The stamp is in nanoseconds and Add takes seconds: 1'700'000'000'500'000'000 becomes
    // 1'700'000'000.
    zip.Add(name, bytes, stamp.modified / 1'000'000'000);
    if (name != SettingsFileName) ++summary.days;
  }
  // Must come before the commit, since it still writes to the file.
  zip.Finish();
  if (!file.commit()) throw FileError(CannotCreateMessage(path));
  return summary;
}

BackupSummary BackUpRecord(const QString& dataFolder, const QDateTime& now,
                           const BackupCancelled& cancelled) {
  const QString folder = BackupFolder(dataFolder);
  if (!QDir().mkpath(folder)) throw FileError(CannotCreateMessage(folder));
  RemoveBackupLeftovers(folder, now);
  BackupSummary summary = WriteBackup(dataFolder, NewBackupPath(folder, now), cancelled);
  // Reached only once the new archive is in place, so a failed or cancelled backup rotates
  // nothing.
  RotateBackups(folder);
  return summary;
}

std::optional<BackupSummary> BackUpIfNoneToday(const QString& dataFolder, const QDateTime& now,
                                               const BackupCancelled& cancelled) {
  // An archive of the day settles it without listing the data folder.
  if (HasBackupOf(BackupFolder(dataFolder), now.date()) || ListRecordFiles(dataFolder).isEmpty())
    return std::nullopt;
  return BackUpRecord(dataFolder, now, cancelled);
}

int DaysInArchive(const QString& path) {
  const std::vector<ZipEntry> entries = ReadZipArchive(path, false);
  return int(std::count_if(entries.begin(), entries.end(), [](const ZipEntry& entry) {
    // A folder or link named like a day file is not counted, nor is the settings file, whose name
    // gives no date.
    return entry.regularFile && DateOfDayFileName(entry.name).isValid();
  }));
}
