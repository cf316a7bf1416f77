#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <vector>

// Where the backups of a record live: $XDG_DATA_HOME/kazenoki/backups/ (by default
// ~/.local/share/kazenoki/backups/), outside a synchronised data folder, for the installed
// program's record in $XDG_DATA_HOME/kazenoki/data/. Any other data folder (a copy built
// elsewhere, a command's --data) has a folder of its own inside it, named after the data
// folder and a digest of its path ("data-1f2e3d4c/"), so that one record's archives never
// stand in for another's today or push them out of the rotation. dataFolder and the result
// end with "/".
QString BackupFolder(const QString& dataFolder);

// An archive in a backups folder, named after the time it was made:
// "kazenoki-2026-12-15-093012.zip", or "kazenoki-2026-12-15-093012-2.zip" for a second one
// made in the same second.
struct BackupArchive {
  QString path;
  QDateTime made;
};

// The archives of a backups folder, newest first. Other files are no archives; a folder that
// cannot be read holds none.
std::vector<BackupArchive> ListBackups(const QString& folder);

// Whether folder holds an archive made on day.
bool HasBackupOf(const QString& folder, QDate day);

// The path of a new archive made at made, a name that no archive in folder has.
QString NewBackupPath(const QString& folder, const QDateTime& made);

// Removes the temporary files of archives whose writing a killed program left behind, once
// they are an hour old: a backup under way in another copy writes to one as well.
void RemoveBackupLeftovers(const QString& folder, const QDateTime& now);
