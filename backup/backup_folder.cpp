/*
 * Decides where a record's archives live, and names, lists and tidies them. ArchiveName() writes
 * the time into the file name and ListBackups() reads it back through the same TimeFormat, so the
 * name, not the file's own timestamp, tells when a backup was made. HasBackupOf() builds on that
 * list.
 */
#include "backup/backup_folder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>

namespace {

const QString TimeFormat = QStringLiteral("yyyy-MM-dd-HHmmss");

// A folder as one path, whether it exists (links resolved) or not yet.
QString PathOfFolder(const QString& folder) {
  // canonicalFilePath() is empty for a path that does not exist, hence the fallback. Both forms
  // drop a trailing slash, which BackupFolder() needs: fileName() of a path ending in "/" is
  // empty.
  const QFileInfo info(folder);
  const QString canonical = info.canonicalFilePath();
  return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

QString ArchiveName(const QDateTime& made, int number) {
  const QString stem = QStringLiteral("kazenoki-") + made.toString(TimeFormat);
  return number == 1 ? stem + QStringLiteral(".zip") : stem + QStringLiteral("-%1.zip").arg(number);
}

}  // namespace

QString BackupFolder(const QString& dataFolder) {
  const QString home = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                       QStringLiteral("/kazenoki/");
  const QString folder = home + QStringLiteral("backups/");
  const QString data = PathOfFolder(dataFolder);
  // Both sides go through PathOfFolder(), so a link to the installed program's data folder counts
  // as that folder.
  if (data == PathOfFolder(home + QStringLiteral("data"))) return folder;
  const QByteArray digest = QCryptographicHash::hash(data.toUtf8(), QCryptographicHash::Sha1);
  // The folder's name keeps the result readable; the first eight hex digits of the digest tell
  // apart folders of the same name in different places.
  return folder + QFileInfo(data).fileName() + u'-' + QString::fromLatin1(digest.toHex().left(8)) +
         u'/';
}

std::vector<BackupArchive> ListBackups(const QString& folder) {
  // Anchored at both ends, so a temporary file, with a dot and letters after ".zip", does not
  // count as a backup.
  static const QRegularExpression name(
      QStringLiteral("^kazenoki-(\\d{4}-\\d\\d-\\d\\d-\\d{6})(-\\d+)?\\.zip$"));
  std::vector<BackupArchive> archives;
  for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::Files)) {
    const QRegularExpressionMatch match = name.match(entry.fileName());
    if (!match.hasMatch()) continue;
    const QDateTime made = QDateTime::fromString(match.captured(1), TimeFormat);
    // The pattern checks digits only; a name with month 13 matches it but gives no valid time and
    // is dropped here.
    if (made.isValid()) archives.push_back({entry.filePath(), made});
  }
  std::sort(archives.begin(), archives.end(), [](const BackupArchive& a, const BackupArchive& b) {
    return a.made != b.made ? a.made > b.made : a.path > b.path;
  });
  return archives;
}

bool HasBackupOf(const QString& folder, QDate day) {
  const auto archives = ListBackups(folder);
  return std::any_of(archives.begin(), archives.end(),
                     [day](const BackupArchive& archive) { return archive.made.date() == day; });
}

// Tries the plain name first, then "-2", "-3" and so on until no such file exists.
QString NewBackupPath(const QString& folder, const QDateTime& made) {
  for (int number = 1;; ++number) {
    const QString path = folder + ArchiveName(made, number);
    if (!QFileInfo::exists(path)) return path;
  }
}

void RemoveBackupLeftovers(const QString& folder, const QDateTime& now) {
  // Qt names a temporary file after the file it becomes, a dot and six letters.
  static const QRegularExpression leftover(QStringLiteral("^kazenoki-.*\\.zip\\.[A-Za-z]{6}$"));
  for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
    // Links are left alone. A file exactly 3600 seconds old stays, and so does one whose
    // modification time lies ahead of now, as its age comes out negative.
    if (leftover.match(entry.fileName()).hasMatch() && !entry.isSymLink() &&
        entry.lastModified().secsTo(now) > 3600)
      QFile::remove(entry.filePath());
  }
}
