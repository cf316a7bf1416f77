#pragma once

#include <QDate>
#include <QFuture>
#include <QString>

// The day's backup of a record, made in a worker thread that nobody waits for: at the first
// start of a calendar day, and at the first write of a day the program has run into past
// midnight. Ending the program abandons a backup under way: it stops before its next file
// and removes its temporary file, and no archive is left half written.
class DailyBackup {
 public:
  // dataFolder ends with "/".
  explicit DailyBackup(QString dataFolder);
  // Abandons a backup under way, without waiting for it.
  ~DailyBackup();
  DailyBackup(const DailyBackup&) = delete;
  DailyBackup& operator=(const DailyBackup&) = delete;

  // Starts the day's backup in a worker thread unless it has been seen to for today
  // already: the backups folder holds an archive of today, or the record has no file. Costs
  // nothing after the first call of a day. Returns at once.
  void BackUpIfNoneToday();

  // The backup last started, for those who want to see it end.
  QFuture<void> running() const { return running_; }

 private:
  QString dataFolder_;
  QDate checked_;
  QFuture<void> running_;
};
