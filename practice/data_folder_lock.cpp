#include "practice/data_folder_lock.h"

#include <QDir>

#include "practice/file_error.h"
#include "practice/written_files.h"

QString DataFolderInUseMessage(const QString& dataFolder) {
  return QStringLiteral("記録 %1 はすでに別のカゼノキのウィンドウで開かれています。")
      .arg(QDir::toNativeSeparators(dataFolder));
}

std::unique_ptr<QLockFile> LockDataFolder(const QString& dataFolder) {
  auto lock = std::make_unique<QLockFile>(dataFolder + RecordLockName);
  // A copy stays open for hours: the lock is stale only when its process is gone, never
  // because of its age.
  lock->setStaleLockTime(0);
  if (lock->tryLock()) return lock;
  if (lock->error() == QLockFile::LockFailedError)
    throw FileError(DataFolderInUseMessage(dataFolder));
  return nullptr;
}
