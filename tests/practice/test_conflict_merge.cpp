/*
 * Checks how a synchronisation conflict copy of a day is merged into that day's file.
 * ReadCopyMerge() finds the file and works out the merge; WriteCopyMerge() then writes the result
 * it is given and moves the copy to the trash. The home and data folders are set to a temporary
 * one before the tests run, so the trash is the test's own.
 */
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "common/files.h"
#include "common/recorded_days.h"
#include "practice/conflict_merge.h"
#include "practice/day_file.h"

namespace {

// The day comes first in the name. The second date, 20261205, is not the day to merge into.
const QString CopyName = QStringLiteral("20261201.sync-conflict-20261205-173636-ABCDEFG.kyd");

}  // namespace

class ConflictMergeTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void copyIsMergedIntoItsDayAndTrashed();
  void copyOfADayWithoutAFile();

 private:
  QTemporaryDir home;
};

void ConflictMergeTest::initTestCase() {
  qputenv("HOME", QFile::encodeName(home.path()));
  qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/share"));
}

void ConflictMergeTest::copyIsMergedIntoItsDayAndTrashed() {
  QTemporaryDir folder;
  const QString data = folder.path() + '/';
  WriteWholeFile(data + "20261201.KYD", HandMadeDay("○○").Comment({"道場"}).File());
  // The copy leaves open the two arrows that the file has and records the next two. No arrow has a
  // result on both sides, so nothing disagrees and the merge is "○○××".
  WriteWholeFile(data + CopyName, HandMadeDay("・・××").Comment({"家"}).File());
  const ConflictCopy copy{QDate(2026, 12, 1), CopyName};

  const CopyMerge merge = ReadCopyMerge(data, copy);
  // The day's file is found with its ending in upper case, and that name is kept instead of a
  // second file being made.
  QCOMPARE(merge.dayFile, data + "20261201.KYD");
  QVERIFY(merge.merge.disagreements.empty());
  WriteCopyMerge(data, copy, merge, merge.merge.merged);

  DayRecord record;
  QCOMPARE(ReadDayFile(ReadWholeFile(data + "20261201.KYD"), record),
           (QStringList{"道場", CommentSeparator, "家"}));
  QCOMPARE(record.Hit, Results("○○××"));
  QVERIFY(!QFileInfo::exists(data + CopyName));
  QVERIFY(QFileInfo::exists(home.path() + "/share/Trash/files/" + CopyName));
}

void ConflictMergeTest::copyOfADayWithoutAFile() {
  QTemporaryDir folder;
  const QString data = folder.path() + '/';
  WriteWholeFile(data + CopyName, HandMadeDay("×").File());
  const CopyMerge merge = ReadCopyMerge(data, {QDate(2026, 12, 1), CopyName});
  // With no file for the day, the merge goes to the usual lower-case name and holds what the copy
  // holds.
  QCOMPARE(merge.dayFile, data + "20261201.kyd");
  QCOMPARE(merge.merge.merged.record.Hit, Results("×"));
}

QTEST_GUILESS_MAIN(ConflictMergeTest)
#include "test_conflict_merge.moc"
