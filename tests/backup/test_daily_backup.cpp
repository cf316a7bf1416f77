/*
 * Runs the once-a-day backup in the background against temporary record folders and looks at the
 * archives it leaves. Both tests start it through a DailyBackup and then wait, either on what
 * running() returns or on the global thread pool, before they read the backup folder. That folder
 * lies below XDG_DATA_HOME, so initTestCase has to redirect the variable before the first backup
 * starts.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include "backup/backup_folder.h"
#include "backup/daily_backup.h"
#include "backup/record_backup.h"
#include "common/backup/archives.h"
#include "common/files.h"
#include "common/recorded_days.h"
#include "practice/day_file.h"
#include "practice/day_files.h"

class DailyBackupTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void makesTheDaysBackupOnce();
  void endingAbandonsTheBackupUnderWay();

 private:
  QTemporaryDir home_;
};

void DailyBackupTest::initTestCase() { qputenv("XDG_DATA_HOME", QFile::encodeName(home_.path())); }

void DailyBackupTest::makesTheDaysBackupOnce() {
  const QTemporaryDir dir;
  const QString data = dir.path() + u'/';
  WriteWholeFile(data + "20261201.kyd", HandMadeDay("○").File());
  DailyBackup daily(data);
  daily.BackUpIfNoneToday();
  daily.running().waitForFinished();
  const std::vector<BackupArchive> archives = ListBackups(BackupFolder(data));
  QCOMPARE(archives.size(), size_t(1));
  QCOMPARE(archives[0].made.date(), QDate::currentDate());
  QCOMPARE(DaysInArchive(archives[0].path), 1);

  // Later the same day, from this copy or another one: none more.
  daily.BackUpIfNoneToday();
  daily.running().waitForFinished();
  DailyBackup other(data);
  other.BackUpIfNoneToday();
  other.running().waitForFinished();
  QCOMPARE(ListBackups(BackupFolder(data)).size(), size_t(1));
}

// The program ends while the day's backup of a long record is under way: it leaves either no
// archive or a whole one, and no temporary file.
void DailyBackupTest::endingAbandonsTheBackupUnderWay() {
  const QTemporaryDir dir;
  const QString data = dir.path() + u'/';
  const QByteArray day = HandMadeDay("○×○○").Comment({"コメント"}).File();
  // Three thousand consecutive days, going back from 2026-12-15, give the backup enough to do that
  // it can still be running when the scope below closes.
  for (int back = 0; back < 3000; ++back)
    WriteWholeFile(DayFilePath(data, QDate(2026, 12, 15).addDays(-back)), day);
  {
    // The inner scope destroys daily right after the start, which plays the part of the program
    // ending.
    DailyBackup daily(data);
    daily.BackUpIfNoneToday();
  }
  // Work on the pool has to be over before the folder is listed, or files could still come and go
  // during the checks.
  QThreadPool::globalInstance()->waitForDone();
  const QString folder = BackupFolder(data);
  const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
  QVERIFY2(left.size() <= 1, qPrintable(left.join(u' ')));
  for (const QString& name : left) {
    QVERIFY2(name.endsWith(".zip"), qPrintable(name));
    QCOMPARE(Unzip({"-tq", folder + name}).status, 0);
  }
}

QTEST_GUILESS_MAIN(DailyBackupTest)
#include "test_daily_backup.moc"
