/*
 * Runs the day's backup in a worker thread, at most one at a time for each object. The future is
 * the link between the two: cancelling it in the destructor makes the worker's check of
 * isCanceled() true.
 */
#include "backup/daily_backup.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>
#include <cstdio>
#include <utility>

#include "backup/record_backup.h"
#include "practice/file_error.h"

DailyBackup::DailyBackup(QString dataFolder) : dataFolder_(std::move(dataFolder)) {}

DailyBackup::~DailyBackup() { running_.cancel(); }

void DailyBackup::BackUpIfNoneToday() {
  const QDateTime now = QDateTime::currentDateTime();
  // While an earlier backup runs, checked_ keeps its old date, so a later call can still start
  // today's.
  if (checked_ == now.date() || running_.isRunning()) return;
  // Set before the outcome is known: this object does not retry a failed backup on the same day.
  checked_ = now.date();
  // The folder and the time are copied into the task, which may outlive this object.
  running_ = QtConcurrent::run([folder = dataFolder_, now](QPromise<void>& promise) {
    try {
      ::BackUpIfNoneToday(folder, now, [&promise] { return promise.isCanceled(); });
    } catch (const FileError& error) {
      // Nobody to show it to in the middle of the day's work; the next start tries again.
      std::fprintf(
          stderr, "%s\n",
          qPrintable(
              QCoreApplication::translate("DailyBackup", "カゼノキ: %1").arg(error.message())));
    } catch (const BackupAbandoned&) {
    }
  });
}
