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
#include "practice/data_folder_lock.h"

// The program as the archer starts it, installed with its data folder beside it.
class ProgramStartTest : public QObject {
  Q_OBJECT
 private slots:
  void startMakesTheDaysBackupInTheBackground();
  void clubStartsOnAMemberAndIsRemembered();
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
  qputenv("XDG_CACHE_HOME", QFile::encodeName(home.path() + "/cache"));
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

void ProgramStartTest::clubStartsOnAMemberAndIsRemembered() {
  const QTemporaryDir installed;
  const QString program = installed.filePath("kazenoki");
  QVERIFY(QFile::copy(KAZENOKI_PROGRAM, program));
  QDir().mkpath(installed.filePath("data"));
  const QTemporaryDir club;
  for (const char* member : {"b", "a"}) QDir(club.path()).mkdir(QString::fromUtf8(member));
  WriteWholeFile(club.filePath("club.ini"), "[b]\n");

  const QTemporaryDir home;
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
  environment.insert("XDG_DATA_HOME", home.filePath("share"));
  environment.insert("XDG_CACHE_HOME", home.filePath("cache"));
  environment.insert("XDG_RUNTIME_DIR", home.filePath("runtime"));
  process.setProcessEnvironment(environment);
  // The locks live on this computer, outside the synchronised folders.
  QDir().mkpath(home.filePath("runtime"));
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.filePath("runtime")));
  const QString memberLock = DataFolderLockPath(club.filePath("b") + u'/');
  const QString ownLock = DataFolderLockPath(installed.filePath("data") + u'/');
  // The first member in 立順 is opened, locked as one archer's record is; the data folder
  // beside the program is not touched.
  for (const QStringList& arguments : {QStringList{"--club", club.path()}, QStringList{"--club"}}) {
    process.start(program, arguments);
    QVERIFY(process.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(memberLock), 20'000);
    QVERIFY(!QFile::exists(ownLock));
    QTest::qWait(1000);  // the window shown, its end on a signal set up
    ::kill(pid_t(process.processId()), SIGTERM);
    QVERIFY(process.waitForFinished(20'000));
    QCOMPARE(process.exitCode(), 0);
    QVERIFY(!QFile::exists(memberLock));
  }
  QVERIFY(!QDir(home.filePath("share/kazenoki/backups")).exists());
}

QTEST_GUILESS_MAIN(ProgramStartTest)
#include "test_program_start.moc"
