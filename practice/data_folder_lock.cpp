#include "practice/data_folder_lock.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include "practice/day_rescue.h"
#include "practice/file_error.h"
#include "practice/written_files.h"

namespace {

QString LockFolder() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
    return runtime + QStringLiteral("/kazenoki/");
  return RescueFolder() + QStringLiteral("locks/");
}

// A copy stays open for hours: a lock is stale only when its process is gone, never because
// of its age.
std::unique_ptr<QLockFile> LockFileAt(const QString& path) {
  auto lock = std::make_unique<QLockFile>(path);
  lock->setStaleLockTime(0);
  return lock;
}

// The lock an earlier version kept in the data folder itself.
void RemoveLockLeftInFolder(const QString& dataFolder) {
  const QString path = dataFolder + RecordLockName;
  if (!QFileInfo(path).isFile()) return;
  const std::unique_ptr<QLockFile> left = LockFileAt(path);
  if (left->tryLock(0)) return;  // its copy is gone: taken over, removed as it goes
  qint64 pid = 0;
  QString host;
  QString application;
  if (left->error() == QLockFile::LockFailedError && left->getLockInfo(&pid, &host, &application) &&
      host == QSysInfo::machineHostName())
    throw FileError(DataFolderInUseMessage(dataFolder));
  // Another computer's, brought by the synchronising tool: it keeps nothing from this one.
  QFile::remove(path);
}

}  // namespace

QString DataFolderInUseMessage(const QString& dataFolder) {
  return QCoreApplication::translate("DataFolderLock",
                                     "記録 %1 はすでに別のカゼノキのウィンドウで開かれています。")
      .arg(QDir::toNativeSeparators(dataFolder));
}

QString DataFolderLockPath(const QString& dataFolder) {
  const QByteArray canonical = QFileInfo(dataFolder).canonicalFilePath().toUtf8();
  const QByteArray key =
      QCryptographicHash::hash(canonical, QCryptographicHash::Sha256).toHex().left(32);
  return LockFolder() + QStringLiteral("record-%1.lock").arg(QString::fromLatin1(key));
}

std::unique_ptr<QLockFile> LockDataFolder(const QString& dataFolder) {
  QDir().mkpath(LockFolder());
  std::unique_ptr<QLockFile> lock = LockFileAt(DataFolderLockPath(dataFolder));
  if (!lock->tryLock()) {
    if (lock->error() == QLockFile::LockFailedError)
      throw FileError(DataFolderInUseMessage(dataFolder));
    lock.reset();
  }
  RemoveLockLeftInFolder(dataFolder);
  return lock;
}
