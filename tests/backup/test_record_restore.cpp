/*
 * Restores archives into temporary record folders and checks both the plan and the files that
 * result. PlanRestore compares an archive with a folder and sorts the names into added, changed,
 * left and refused without writing; CarryOutRestore then acts on that plan, backs up the existing
 * record first and returns the path of that backup. Archives come from WriteBackup where a real
 * one is wanted, and from WriteRawZip where the entries must be chosen freely. Tests that expect
 * no change compare the folder's contents before and after. Backups go below the XDG_DATA_HOME set
 * in initTestCase.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "backup/backup_folder.h"
#include "backup/record_backup.h"
#include "backup/record_restore.h"
#include "common/backup/archives.h"
#include "common/file_size_limit.h"
#include "common/files.h"
#include "common/recorded_days.h"
#include "practice/file_error.h"

namespace {

const QDateTime Now(QDate(2026, 12, 15), QTime(9, 30, 12));

using Files = QMap<QString, QByteArray>;

// Keeps the order of the plan, so comparisons with it check the order as well as the names.
QStringList Names(const std::vector<RestoredFile>& files) {
  QStringList names;
  for (const RestoredFile& file : files) names.append(file.name);
  return names;
}

// Everything in a folder and below it, sorted, links marked; for "nothing else changed".
QStringList Tree(const QString& folder) {
  // Inner entries carry their folder's name as a prefix, so a folder shows only through what it
  // holds and an empty one adds no entry.
  QStringList entries;
  for (const QFileInfo& entry :
       QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
    // Links are tested first because isDir() follows them: a link to a folder would otherwise be
    // walked as if its contents lay here.
    if (entry.isSymLink())
      entries.append(entry.fileName() + " -> " + entry.symLinkTarget());
    else if (entry.isDir())
      for (const QString& inner : Tree(entry.filePath()))
        entries.append(entry.fileName() + '/' + inner);
    else
      entries.append(entry.fileName() + ": " + ReadWholeFile(entry.filePath()));
  }
  // Sorted once more at the end, since the prefixed names from subfolders arrive in the order of
  // the walk.
  entries.sort();
  return entries;
}

}  // namespace

class RecordRestoreTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void aBackupRestoredIntoAnEmptyFolderIsTheRecordByteForByte();
  void planAndRestore();
  void theRecordBeforeIsBackedUpFirst();
  void aDayNamedInCapitalsIsRestoredIntoItsFile();
  void aLinkInTheFolderIsReplacedNotFollowed();
  void entriesThatNoBackupHoldsAreRefused_data();
  void entriesThatNoBackupHoldsAreRefused();
  void aFullDiskChangesNoFile();

 private:
  QTemporaryDir dir_;
};

void RecordRestoreTest::initTestCase() {
  qputenv("XDG_DATA_HOME", QFile::encodeName(dir_.filePath("home")));
}

void RecordRestoreTest::aBackupRestoredIntoAnEmptyFolderIsTheRecordByteForByte() {
  const QTemporaryDir dir;
  const QString data = dir.filePath("data/");
  // The third file is no valid day and no valid text, to show that bytes are carried over unread.
  // Its length is given explicitly: 11 for "hand-edited", 2 for the line end and 3 raw bytes make
  // 16.
  const Files record{
      {"20261201.kyd", HandMadeDay("○×○失").Comment({"一日", ""}).File()},
      {"20261215.KYD", HandMadeDay("○○○○").Comment({"十五日"}).Shot(0, QPoint(164, 110)).File()},
      {"20261216.kyd", QByteArray("hand-edited\r\n\x81\x60\xFF", 16)},
      {"Setting.ini", "[Print]\r\nShowComment=0\r\n"}};
  QDir().mkpath(data);
  for (auto file = record.begin(); file != record.end(); ++file)
    WriteWholeFile(data + file.key(), file.value());
  const QString archive = dir.filePath("backup.zip");
  WriteBackup(data, archive);

  const QString empty = dir.filePath("empty/");
  QDir().mkpath(empty);
  const RestorePlan plan = PlanRestore(archive, empty);
  // QMap returns its keys in ascending order, and the plan is expected to list the files in that
  // order too.
  QCOMPARE(Names(plan.added), record.keys());
  QVERIFY(plan.changed.empty() && plan.left.isEmpty() && plan.refused.isEmpty());
  QCOMPARE(CarryOutRestore(plan, archive, empty, Now), QString());  // nothing to back up
  QCOMPARE(FilesIn(empty), record);
  QVERIFY(!QFileInfo::exists(BackupFolder(empty)));
}

// The folder: a day the archive changes, one it holds as it is, one it lacks, and Setting.ini
// it changes; the archive adds a day.
void RecordRestoreTest::planAndRestore() {
  const QTemporaryDir dir;
  const QString data = dir.path() + u'/';
  WriteWholeFile(data + "20261201.kyd", HandMadeDay("○").File());
  WriteWholeFile(data + "20261202.kyd", HandMadeDay("××").File());
  WriteWholeFile(data + "20261203.kyd", HandMadeDay("失").File());
  WriteWholeFile(data + "Setting.ini", "[Print]\r\n");
  WriteWholeFile(data + "notes.txt", "mine");
  const QString archive = dir_.filePath("plan.zip");
  // The empty third field is the link target, which makes each entry a regular file.
  WriteRawZip(archive, {{"20261130.kyd", HandMadeDay("○○").File(), {}},
                        {"20261201.kyd", HandMadeDay("○○○").File(), {}},
                        {"20261202.kyd", HandMadeDay("××").File(), {}},
                        {"Setting.ini", "[Print]\r\nShowComment=0\r\n", {}}});

  const RestorePlan plan = PlanRestore(archive, data);
  QCOMPARE(Names(plan.added), QStringList{"20261130.kyd"});
  QCOMPARE(Names(plan.changed), (QStringList{"20261201.kyd", "Setting.ini"}));
  // Two different cases end up in left: the 2nd, which is the same on both sides, and the 3rd,
  // which the archive lacks. notes.txt is no part of a record and appears in no list.
  QCOMPARE(plan.left, (QStringList{"20261202.kyd", "20261203.kyd"}));
  QVERIFY(plan.refused.isEmpty());
  CarryOutRestore(plan, archive, data, Now);
  QCOMPARE(FilesIn(data), (Files{{"20261130.kyd", HandMadeDay("○○").File()},
                                 {"20261201.kyd", HandMadeDay("○○○").File()},
                                 {"20261202.kyd", HandMadeDay("××").File()},
                                 {"20261203.kyd", HandMadeDay("失").File()},
                                 {"Setting.ini", "[Print]\r\nShowComment=0\r\n"},
                                 {"notes.txt", "mine"}}));
  // Restoring it again writes nothing, and needs no backup.
  const RestorePlan again = PlanRestore(archive, data);
  QVERIFY(again.writesNothing());
  // The five are the four files of the archive, now identical in the folder, and 20261203.kyd,
  // which the archive lacks.
  QCOMPARE(again.left.size(), 5);
}

// The restore can be undone: the archive made first holds the record as it was.
void RecordRestoreTest::theRecordBeforeIsBackedUpFirst() {
  const QTemporaryDir dir;
  const QString data = dir.path() + u'/';
  WriteWholeFile(data + "20261201.kyd", HandMadeDay("○").Comment({"前"}).File());
  const QString archive = dir_.filePath("undo.zip");
  WriteRawZip(archive, {{"20261201.kyd", HandMadeDay("×").Comment({"後"}).File(), {}}});
  // The returned path is the only handle on the old record once its file has been overwritten.
  const QString before = CarryOutRestore(PlanRestore(archive, data), archive, data, Now);
  QCOMPARE(before, BackupFolder(data) + "kazenoki-2026-12-15-093012.zip");
  QCOMPARE(ReadWholeFile(data + "20261201.kyd"), HandMadeDay("×").Comment({"後"}).File());
  // The plan is made afresh because the folder has changed since the first one; the backup now
  // plays the part of the archive.
  CarryOutRestore(PlanRestore(before, data), before, data, Now);
  QCOMPARE(ReadWholeFile(data + "20261201.kyd"), HandMadeDay("○").Comment({"前"}).File());
}

// The day's file in the folder is 20261201.KYD: the archive's 20261201.kyd goes into it, not
// beside it. Of the archive's two files of the 2nd, the lower-case one is the day's.
void RecordRestoreTest::aDayNamedInCapitalsIsRestoredIntoItsFile() {
  const QTemporaryDir dir;
  const QString data = dir.path() + u'/';
  WriteWholeFile(data + "20261201.KYD", HandMadeDay("○").File());
  const QString archive = dir_.filePath("case.zip");
  WriteRawZip(archive, {{"20261201.kyd", HandMadeDay("××").File(), {}},
                        {"20261202.KYD", HandMadeDay("失").File(), {}},
                        {"20261202.kyd", HandMadeDay("○○").File(), {}}});
  CarryOutRestore(PlanRestore(archive, data), archive, data, Now);
  // The comparison covers the whole folder, so it also shows that no 20261201.kyd appeared beside
  // the capitals and that 20261202.KYD was dropped.
  QCOMPARE(FilesIn(data), (Files{{"20261201.KYD", HandMadeDay("××").File()},
                                 {"20261202.kyd", HandMadeDay("○○").File()}}));
}

void RecordRestoreTest::aLinkInTheFolderIsReplacedNotFollowed() {
  const QTemporaryDir dir;
  const QString data = dir.filePath("data/");
  QDir().mkpath(data);
  WriteWholeFile(dir.filePath("elsewhere.kyd"), "someone else's file");
  QVERIFY(QFile::link(dir.filePath("elsewhere.kyd"), data + "20261201.kyd"));
  const QString archive = dir_.filePath("link.zip");
  WriteRawZip(archive, {{"20261201.kyd", HandMadeDay("○").File(), {}}});
  const RestorePlan plan = PlanRestore(archive, data);
  // The link counts as the day's present file, so the day is planned as changed and not as added.
  QCOMPARE(Names(plan.changed), QStringList{"20261201.kyd"});
  CarryOutRestore(plan, archive, data, Now);
  // Writing through the link would have altered this file outside the data folder; instead a
  // regular file takes the link's place.
  QCOMPARE(ReadWholeFile(dir.filePath("elsewhere.kyd")), "someone else's file");
  QVERIFY(!QFileInfo(data + "20261201.kyd").isSymLink());
  QCOMPARE(ReadWholeFile(data + "20261201.kyd"), HandMadeDay("○").File());
}

// Qt Test runs the test of the same name once for each row here. The first four rows are refused
// for their names, the last for its type although its name is a valid day.
void RecordRestoreTest::entriesThatNoBackupHoldsAreRefused_data() {
  QTest::addColumn<QString>("name");  // OUT stands for a folder beside the data folder
  QTest::addColumn<QString>("linkTarget");
  QTest::addColumn<QString>("refused");
  QTest::newRow("out of the folder") << "../x.kyd"
                                     << ""
                                     << "../x.kyd";
  QTest::newRow("an absolute path") << "OUT/x.kyd"
                                    << ""
                                    << "OUT/x.kyd";
  QTest::newRow("into a folder") << "sub/20261201.kyd"
                                 << ""
                                 << "sub/20261201.kyd";
  QTest::newRow("another file") << "kazenoki.lock"
                                << ""
                                << "kazenoki.lock";
  // The refusal of a link adds a remark to the name, saying that the entry is not a file.
  QTest::newRow("a link named like a day") << "20261202.kyd"
                                           << "OUT/x.kyd"
                                           << "20261202.kyd（ファイルではない項目）";
}

// A day the archive could restore is in it too: nothing at all is written, in the folder or
// out of it.
void RecordRestoreTest::entriesThatNoBackupHoldsAreRefused() {
  QFETCH(QString, name);
  QFETCH(QString, linkTarget);
  QFETCH(QString, refused);
  const QTemporaryDir dir;
  const QString out = dir.filePath("out");
  QDir().mkpath(out);
  const QString data = dir.filePath("data/");
  QDir().mkpath(data);
  WriteWholeFile(data + "20261201.kyd", HandMadeDay("○").File());
  // The real path of the folder is known only at run time, so it is put into all three texts, the
  // expected refusal included.
  for (QString* text : {&name, &linkTarget, &refused}) text->replace("OUT", out);
  const QString archive = dir.filePath("bad.zip");
  // The bad entry stands between two good ones. If entries were written as they are met, the 1st
  // would already have changed by the time the bad one is reached.
  WriteRawZip(archive, {{"20261201.kyd", HandMadeDay("××").File(), {}},
                        {name, "written", linkTarget},
                        {"20261203.kyd", HandMadeDay("失").File(), {}}});
  // Taken after bad.zip is written, since the archive lies in the same tree. The tree starts at
  // dir and not at data because ../x.kyd would land there.
  const QStringList before = Tree(dir.path());

  const RestorePlan plan = PlanRestore(archive, data);
  QCOMPARE(plan.refused, QStringList{refused});
  // A plain try is used because the message is checked as well as the type; QFAIL leaves the test
  // if nothing is thrown.
  try {
    CarryOutRestore(plan, archive, data, Now);
    QFAIL("the archive was restored");
  } catch (const FileError& error) {
    QCOMPARE(error.message(), RefusedEntriesMessage(archive, {refused}));
    QVERIFY(error.message().endsWith("復元できません：\n" + refused));
  }
  QCOMPARE(Tree(dir.path()), before);
  // The refusal comes before the backup step, so no backup folder has been made either.
  QVERIFY(!QFileInfo::exists(BackupFolder(data)));
}

// The backup made first fits, the second file does not: the first is not written either, and
// no temporary file is left.
void RecordRestoreTest::aFullDiskChangesNoFile() {
  const QTemporaryDir dir;
  const QString data = dir.filePath("data/");
  QDir().mkpath(data);
  WriteWholeFile(data + "20261201.kyd", "a");
  WriteWholeFile(data + "20261202.kyd", "b");
  const QString archive = dir_.filePath("large.zip");
  // Under the limit of 1000 bytes the 5 bytes of "small" fit and the 4096 of the second file do
  // not. The plan is made before the limit is set, so the failure falls within the restore.
  WriteRawZip(archive,
              {{"20261201.kyd", "small", {}}, {"20261202.kyd", QByteArray(4096, 'x'), {}}});
  const RestorePlan plan = PlanRestore(archive, data);
  {
    const FileSizeLimit limit(1000);
    QVERIFY_THROWS_EXCEPTION(FileError, CarryOutRestore(plan, archive, data, Now.addSecs(1)));
  }
  // FilesIn lists hidden files too, so a temporary file with a leading dot would fail this
  // comparison.
  QCOMPARE(FilesIn(data), (Files{{"20261201.kyd", "a"}, {"20261202.kyd", "b"}}));
}

QTEST_GUILESS_MAIN(RecordRestoreTest)
#include "test_record_restore.moc"
