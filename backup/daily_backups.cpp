/*
 * Keeps one DailyBackup for each data folder path, made on first use and then reused, since it
 * remembers the day already checked.
 */
#include "backup/daily_backups.h"

void DailyBackups::BackUpIfNoneToday(const QString& dataFolder) {
  std::unique_ptr<DailyBackup>& backup = backups_[dataFolder];
  if (!backup) backup = std::make_unique<DailyBackup>(dataFolder);
  backup->BackUpIfNoneToday();
}
