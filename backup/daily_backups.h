#pragma once

#include <QString>
#include <map>
#include <memory>

#include "backup/daily_backup.h"

// The day's backup (DailyBackup) of each record a window writes into, where it writes into
// more than one: a club's window writes into its open member's record and into each record
// a 立 goes to. Each record's archives go to its own backups folder (BackupFolder), named
// after its data folder.
class DailyBackups {
 public:
  // Starts dataFolder's (ending with "/") backup of the day in a worker thread unless it
  // has been seen to for today already (DailyBackup::BackUpIfNoneToday). Returns at once.
  void BackUpIfNoneToday(const QString& dataFolder);

 private:
  std::map<QString, std::unique_ptr<DailyBackup>> backups_;  // by data folder
};
