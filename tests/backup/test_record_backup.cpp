/*
 * Makes backups of small hand-made records with fixed times and checks the archives with the unzip
 * command and by reading the folders back. A Record lays out the files, WriteBackup or
 * BackUpIfNoneToday packs them, and FilesIn or Unzip shows what came out. Failure is brought about
 * by a file size limit and by a cancel callback, and in both cases the folder is then compared as
 * a whole. The default backup folder follows XDG_DATA_HOME, which initTestCase points at a
 * temporary folder first.
 */
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "backup/backup_folder.h"
#include "backup/record_backup.h"
#include "common/backup/archives.h"
#include "common/file_size_limit.h"
#include "common/files.h"
#include "common/recorded_days.h"
#include "practice/file_error.h"

namespace {

const QDateTime Now(QDate(2026, 12, 15), QTime(9, 30, 12));

// A data folder with two day files (one named in capitals), Setting.ini, a folder named like
// a day file, and files that are no part of the record.
struct Record {
  // dir has to stay declared before folder: members are initialised in this order, and folder is
  // built from dir's path.
  QTemporaryDir dir;
  QString folder = dir.path() + QStringLiteral("/data/");
  // Holds just what a backup should contain, keyed by name, so a test can compare it directly with
  // FilesIn of an extracted archive.
  QMap<QString, QByteArray> files{
      {"20261201.kyd", HandMadeDay("○×○").Comment({"一日"}).File()},
      {"20261215.KYD", HandMadeDay("○○○○").Comment({"十五日"}).Shot(0, QPoint(164, 110)).File()},
      {"Setting.ini", "[Print]\r\nShowComment=0\r\n"},
  };

  Record() {
    // mkpath also creates the data folder itself on the way, which the writes below depend on.
    QDir().mkpath(folder + QStringLiteral("20261210.kyd"));
    for (auto file = files.begin(); file != files.end(); ++file)
      WriteWholeFile(folder + file.key(), file.value());
    for (const char* other : {"Print.htm", "kazenoki.lock", "notes.txt", "20261215.kyd.AbCdEf"})
      WriteWholeFile(folder + QString::fromLatin1(other), "other");
  }
};

void SetModified(const QString& path, const QDateTime& time) {
  // Append opens the file for writing without emptying it; setFileTime needs an open file.
  QFile file(path);
  if (!file.open(QIODevice::Append) || !file.setFileTime(time, QFileDevice::FileModificationTime))
    qFatal("cannot set the time of %s", qPrintable(path));
}

}  // namespace

class RecordBackupTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void backupHoldsTheRecordAndOpensInUnzip();
  void aFailedBackupLeavesTheArchiveBefore();
  void aCancelledBackupLeavesNothing();
  void onceADay();
  void backupFolderOfEachRecord();
  void leftoversAreRemovedOnceOld();
};

void RecordBackupTest::initTestCase() {
  // Static, so that the folder outlives this method and is still there for the later tests; it is
  // removed when the program exits.
  static const QTemporaryDir home;
  qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
}

void RecordBackupTest::backupHoldsTheRecordAndOpensInUnzip() {
  const Record record;
  const QString path = record.dir.filePath("backup.zip");
  const BackupSummary summary = WriteBackup(record.folder, path);
  QCOMPARE(summary.path, path);
  QCOMPARE(summary.days, 2);
  // The folder named like a day is reported as skipped and not counted, which leaves the two real
  // day files as days.
  QCOMPARE(summary.skipped, QStringList{"20261210.kyd"});

  // The archive ends with the end of its directory, as readers look for it.
  QVERIFY(ReadWholeFile(path).right(22).startsWith("PK\x05\x06"));
  const UnzipRun test = Unzip({"-t", path});
  QCOMPARE(test.status, 0);
  QVERIFY2(test.out.contains("No errors detected"), test.out.constData());
  // -Z1 prints bare names, one to a line, in archive order. The exact match therefore checks the
  // order and also that the lock file, the notes and the other extras stayed out.
  QCOMPARE(Unzip({"-Z1", path}).out, "20261201.kyd\n20261215.KYD\nSetting.ini\n");
  const QString extracted = record.dir.filePath("extracted");
  QCOMPARE(Unzip({"-q", path, "-d", extracted}).status, 0);
  QCOMPARE(FilesIn(extracted), record.files);
  // Each file keeps its time, to the second.
  SetModified(record.folder + "20261201.kyd", Now);
  WriteBackup(record.folder, path);
  // -o overwrites the files of the first extraction without asking; otherwise unzip would stop to
  // prompt for each one.
  QCOMPARE(Unzip({"-qo", path, "-d", extracted}).status, 0);
  QCOMPARE(QFileInfo(extracted + "/20261201.kyd").lastModified(), Now);
}

// On a disk that fills up: the archive that was there stays, and nothing else is left.
void RecordBackupTest::aFailedBackupLeavesTheArchiveBefore() {
  const Record record;
  const QString folder = record.dir.filePath("backups");
  QDir().mkpath(folder);
  const QString path = folder + "/backup.zip";
  WriteWholeFile(path, "the good archive");
  {
    // The archive of these three files needs more than 100 bytes, so writing it fails part of the
    // way. The limit ends with this block.
    const FileSizeLimit limit(100);
    QVERIFY_THROWS_EXCEPTION(FileError, WriteBackup(record.folder, path));
  }
  QCOMPARE(FilesIn(folder), (QMap<QString, QByteArray>{{"backup.zip", "the good archive"}}));
}

void RecordBackupTest::aCancelledBackupLeavesNothing() {
  const Record record;
  const QString folder = record.dir.filePath("backups");
  QDir().mkpath(folder);
  int asked = 0;
  // The callback says no the first time and yes the second, so the backup is already under way
  // when it is called off. The count of 2 afterwards shows that it is not asked again once it has
  // said yes.
  QVERIFY_THROWS_EXCEPTION(BackupAbandoned, WriteBackup(record.folder, folder + "/backup.zip",
                                                        [&] { return ++asked == 2; }));
  QCOMPARE(asked, 2);
  QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
           QStringList());
}

void RecordBackupTest::onceADay() {
  const Record record;
  const QString folder = BackupFolder(record.folder);
  const std::optional<BackupSummary> first = BackUpIfNoneToday(record.folder, Now);
  QVERIFY(first);
  // The name carries the given time: 2026-12-15 at 09:30:12 becomes 2026-12-15-093012.
  QCOMPARE(first->path, folder + "kazenoki-2026-12-15-093012.zip");
  QCOMPARE(DaysInArchive(first->path), 2);
  // One hour later is 10:30:12 on the same date, so no second backup is made; a whole day later,
  // below, one is.
  QVERIFY(!BackUpIfNoneToday(record.folder, Now.addSecs(3600)));
  const std::optional<BackupSummary> next = BackUpIfNoneToday(record.folder, Now.addDays(1));
  QVERIFY(next);
  QCOMPARE(next->path, folder + "kazenoki-2026-12-16-093012.zip");
  // A backup made on demand in the same second takes a name of its own.
  QCOMPARE(BackUpRecord(record.folder, Now.addDays(1)).path,
           folder + "kazenoki-2026-12-16-093012-2.zip");
  QCOMPARE(ListBackups(folder).size(), size_t(3));

  // A folder without a record gives no backup, and not even its backup folder is created.
  const QTemporaryDir empty;
  QVERIFY(!BackUpIfNoneToday(empty.path() + u'/', Now));
  QVERIFY(!QFileInfo::exists(BackupFolder(empty.path() + u'/')));
}

void RecordBackupTest::backupFolderOfEachRecord() {
  const QString home = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  const QString backups = home + "/kazenoki/backups/";
  QDir().mkpath(home + "/kazenoki/data");
  // The record in the program's own data folder uses the plain backups folder; records elsewhere,
  // below, each get a subfolder of it.
  QCOMPARE(BackupFolder(home + "/kazenoki/data/"), backups);

  const QTemporaryDir dir;
  QDir().mkpath(dir.filePath("a/data"));
  QDir().mkpath(dir.filePath("b/data"));
  QFile::link(dir.filePath("a/data"), dir.filePath("link"));
  const QString a = BackupFolder(dir.filePath("a/data/"));
  // The 14 characters are "data-", taken from the record folder's own name, then 8 that tell
  // equally named folders apart, and the closing slash.
  QVERIFY2(a.startsWith(backups + "data-") && a.size() == backups.size() + 14, qPrintable(a));
  // A link to a record leads to the same backups as the record itself, while b/data, with the same
  // last name, does not.
  QCOMPARE(BackupFolder(dir.filePath("link/")), a);
  QVERIFY(BackupFolder(dir.filePath("b/data/")) != a);
}

void RecordBackupTest::leftoversAreRemovedOnceOld() {
  const QTemporaryDir dir;
  const QString folder = dir.path() + u'/';
  const QStringList names{"kazenoki-2026-12-15-093012.zip.AbCdEf",
                          "kazenoki-2026-12-15-093012.zip.GhIjKl", "kazenoki-2026-12-15-093012.zip",
                          "notes.txt.AbCdEf"};
  for (const QString& name : names) {
    WriteWholeFile(folder + name, "x");
    // The file ending in GhIjKl is ten minutes old and the others are two hours old. Only the old
    // leftover of an archive goes: the recent one may belong to a backup still being written, and
    // the finished archive and notes.txt.AbCdEf stay whatever their age.
    SetModified(folder + name, Now.addSecs(name.endsWith("GhIjKl") ? -600 : -7200));
  }
  RemoveBackupLeftovers(folder, Now);
  QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name),
           (QStringList{"kazenoki-2026-12-15-093012.zip", "kazenoki-2026-12-15-093012.zip.GhIjKl",
                        "notes.txt.AbCdEf"}));
}

QTEST_GUILESS_MAIN(RecordBackupTest)
#include "test_record_backup.moc"
