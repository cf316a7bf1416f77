#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

#include "backup/backup_folder.h"
#include "backup/record_backup.h"
#include "common/files.h"
#include "common/recorded_days.h"

// The program as the archer starts it, installed with its data folder beside it.
class ProgramStartTest : public QObject {
  Q_OBJECT
 private slots:
  void startMakesTheDaysBackupInTheBackground();
};

void ProgramStartTest::startMakesTheDaysBackupInTheBackground() {
  const QTemporaryDir installed;
  const QString program = installed.filePath("kazenoki");
  QVERIFY(QFile::copy(KAZENOKI_PROGRAM, program));
  const QString data = installed.filePath("data/");
  QDir().mkpath(data);
  WriteWholeFile(data + "20261201.kyd", HandMadeDay("○×").File());
  WriteWholeFile(data + "20261202.kyd", HandMadeDay("○○").File());

  const QTemporaryDir home;
  qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
  // Where the start-up looks for what earlier runs left: the test's own, so that no box
  // about another run's rescued day waits for an answer.
  qputenv("XDG_STATE_HOME", QFile::encodeName(home.path() + "/state"));
  qputenv("TMPDIR", QFile::encodeName(home.path()));
  qunsetenv("XDG_RUNTIME_DIR");
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  process.setProcessEnvironment(environment);
  process.start(program, {});
  QVERIFY(process.waitForStarted());
  const QString folder = BackupFolder(data);
  QTRY_COMPARE_WITH_TIMEOUT(ListBackups(folder).size(), size_t(1), 20'000);
  ::kill(pid_t(process.processId()), SIGTERM);
  QVERIFY(process.waitForFinished(20'000));
  QCOMPARE(process.exitCode(), 0);

  const BackupArchive archive = ListBackups(folder).front();
  QCOMPARE(archive.made.date(), QDate::currentDate());
  QCOMPARE(DaysInArchive(archive.path), 2);
  // Once a day: a second start makes none.
  process.start(program, {});
  QVERIFY(process.waitForStarted());
  QTest::qWait(1000);
  ::kill(pid_t(process.processId()), SIGTERM);
  QVERIFY(process.waitForFinished(20'000));
  QCOMPARE(ListBackups(folder).size(), size_t(1));
}

QTEST_GUILESS_MAIN(ProgramStartTest)
#include "test_program_start.moc"
