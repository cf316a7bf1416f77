/*
 * Checks the days that a ClubRecord holds for the members of a club. Read() fills the record from
 * the members' folders, for all dates or for a period; SetDay(), ReadDay() and ReadMember() then
 * replace parts of it. Tests that read files start from TwoMembers, a temporary club with one
 * entry that cannot be read. The others check the arithmetic of periods and rates, and that
 * reading results alone leads to the same tallies as reading whole days.
 */
#include <QDir>
#include <QTest>

#include "common/files.h"
#include "common/recorded_days.h"
#include "practice/club_record.h"
#include "practice/day_files.h"
#include "practice/file_error.h"

namespace {

QDate December(int day) { return QDate(2026, 12, day); }

QList<QDate> DatesOf(std::span<const FiguresDay> days) {
  QList<QDate> dates;
  for (const FiguresDay& day : days) dates.append(day.date());
  return dates;
}

// Two members' folders: a with days 1, 5 and 9 of December, b with a day 3 that cannot be
// read (a folder) and a day 7.
struct TwoMembers {
  TwoMembers() {
    // The order matters: the tests address a as member 0 and b as member 1.
    for (const char* name : {"a", "b"}) {
      QDir(club.path()).mkdir(QString::fromUtf8(name));
      members.push_back({QString::fromUtf8(name), QString::fromUtf8(name), true,
                         club.path() + u'/' + QString::fromUtf8(name) + u'/'});
    }
    for (int day : {1, 5, 9})
      WriteWholeFile(DayFilePath(members[0].dataFolder, December(day)), HandMadeDay("○×").File());
    // A folder under the name of a day's file cannot be read as a file by any user, whereas
    // missing permissions would not stop an administrator.
    QDir().mkdir(DayFilePath(members[1].dataFolder, December(3)));
    WriteWholeFile(DayFilePath(members[1].dataFolder, December(7)), HandMadeDay("○○○").File());
  }
  // Removed with the struct, so the paths in members are good only as long as this object lives.
  QTemporaryDir club;
  std::vector<ClubMember> members;
};

}  // namespace

class ClubRecordTest : public QObject {
  Q_OBJECT
 private slots:
  void readsEveryMembersDays();
  void readsAPeriod();
  void openDayTakesThePlaceOfItsFile();
  void memberFolderThatCannotBeListedThrows();
  void previousPeriodAndRateChange();
  void resultsAloneCountAsTheWholeDay_data();
  void resultsAloneCountAsTheWholeDay();
};

void ClubRecordTest::readsEveryMembersDays() {
  TwoMembers club;
  ClubRecord record(club.members, DayParts::ResultsAndPositions);
  record.Read();
  QCOMPARE(DatesOf(record.Days(0)), (QList<QDate>{December(1), December(5), December(9)}));
  QCOMPARE(DatesOf(record.Days(1)), QList<QDate>{December(7)});
  // Both ends of the period belong to it: the 9th is included.
  QCOMPARE(DatesOf(record.Days(0, December(2), December(9))),
           (QList<QDate>{December(5), December(9)}));
  QCOMPARE(record.Days(1)[0].figures().results.hits, 3);
  // An unreadable day does not fail the reading. It is left out of the days, listed with its full
  // path and counted for its own member.
  QCOMPARE(record.skippedFiles(), QStringList{club.members[1].dataFolder + "20261203.kyd"});
  QCOMPARE(record.SkippedFilesOf(0), 0);
  QCOMPARE(record.SkippedFilesOf(1), 1);
  QCOMPARE(record.firstDate(), December(1));
  QCOMPARE(record.lastDate(), December(9));
}

void ClubRecordTest::readsAPeriod() {
  TwoMembers club;
  ClubRecord record(club.members, DayParts::ResultsAndPositions);
  record.Read(December(4), December(8));
  QCOMPARE(DatesOf(record.Days(0)), QList<QDate>{December(5)});
  QCOMPARE(record.skippedFiles(), QStringList());  // day 3 is not asked for
}

void ClubRecordTest::openDayTakesThePlaceOfItsFile() {
  TwoMembers club;
  ClubRecord record(club.members, DayParts::ResultsAndPositions);
  record.Read();
  // The 5th is already there and is replaced in its place, index 1. The 15th has no file and is
  // added after the 7th, so the days stay in order of date.
  record.SetDay(0, FiguresDay(HandMadeDay("○○○○").Recorded(December(5))));
  record.SetDay(1, FiguresDay(HandMadeDay("×").Recorded(December(15))));
  QCOMPARE(DatesOf(record.Days(0)), (QList<QDate>{December(1), December(5), December(9)}));
  QCOMPARE(record.Days(0)[1].figures().results.hits, 4);
  QCOMPARE(DatesOf(record.Days(1)), (QList<QDate>{December(7), December(15)}));
  // A day read again from its file, or gone with it.
  WriteWholeFile(DayFilePath(club.members[1].dataFolder, December(7)), HandMadeDay("×").File());
  // The file now holds a single miss, so the 3 hits read at first give way to 0.
  record.ReadDay(1, December(7));
  QCOMPARE(record.Days(1)[0].figures().results.hits, 0);
  // This day came from SetDay() and has no file: reading it again takes it out of the record.
  record.ReadDay(1, December(15));
  QCOMPARE(DatesOf(record.Days(1)), QList<QDate>{December(7)});
  // Read again, the member's files count once more.
  record.ReadMember(0);
  // The 4 hits set for the 5th are gone and the file's "○×" gives 1 again. Reading member 0 leaves
  // the count of skipped files of member 1 as it was.
  QCOMPARE(record.Days(0)[1].figures().results.hits, 1);
  QCOMPARE(record.SkippedFilesOf(1), 1);
}

void ClubRecordTest::memberFolderThatCannotBeListedThrows() {
  TwoMembers club;
  // A single unreadable day is skipped, but a folder that is gone would hide all of a member's
  // days, so this must throw.
  QDir(club.members[1].dataFolder).removeRecursively();
  ClubRecord record(club.members, DayParts::ResultsAndPositions);
  QVERIFY_THROWS_EXCEPTION(FileError, record.Read());
}

void ClubRecordTest::previousPeriodAndRateChange() {
  // The previous period has the same number of days and ends on the day before: 31 days back from
  // 30 November begin on 31 October, not on the 1st of the month.
  QCOMPARE(PreviousPeriod(December(1), December(31)),
           std::pair(QDate(2026, 10, 31), QDate(2026, 11, 30)));
  QCOMPARE(PreviousPeriod(December(15), December(15)), std::pair(December(14), December(14)));
  // The numbers are arrows, hits and faults; the change is in percentage points, from 50 to 70.
  QCOMPARE(RateChange({10, 5, 0}, {10, 7, 0}), std::optional(20));
  // The difference is rounded, not the two rates: 33.3 less 66.7 is -33, while 33 less 67 would be
  // -34.
  QCOMPARE(RateChange({3, 2, 0}, {3, 1, 0}), std::optional(-33));
  // Without arrows there is no rate to compare with, which is not the same as a change of 0.
  QCOMPARE(RateChange({0, 0, 0}, {10, 7, 0}), std::nullopt);
}

void ClubRecordTest::resultsAloneCountAsTheWholeDay_data() {
  QTest::addColumn<QByteArray>("file");
  QTest::newRow("as written") << HandMadeDay("○○×失 ○○○○ ○").Shot(0, {100, 120}).File();
  // The first [hit] section would make arrow 0 a miss (2); the later "[ Hit ]" replaces it with a
  // hit (1). Arrow 4 has no entry, so the results have a gap before arrow 5.
  QTest::newRow("by hand: any case, blanks, the last [Hit] counts") << QByteArray(
      "[HittingX]\r\n0=100\r\n[HittingY]\r\n0=100\r\n[HittingShow]\r\n0=1\r\n[hit]\r\n0=2\r\n"
      "[ Hit ]\r\n0 = 1\r\n1=1\r\n2=1\r\n3=3\r\n5=1\r\n[Comment]\r\n稽古\r\n");
}

// The club's table reads a day's results alone: its tallies are those of the whole day.
void ClubRecordTest::resultsAloneCountAsTheWholeDay() {
  QFETCH(QByteArray, file);
  TwoMembers club;
  WriteWholeFile(DayFilePath(club.members[0].dataFolder, December(5)), file);
  ClubRecord whole(club.members, DayParts::ResultsAndPositions);
  ClubRecord results(club.members, DayParts::ResultsOnly);
  whole.Read();
  results.Read();
  // Both records go through the same calculation, so a difference between the tallies comes from
  // what was read.
  const auto tallies = [](const ClubRecord& record) {
    return CompareWithPreviousPeriod(record, December(1), December(31)).now;
  };
  const ClubTallies a = tallies(whole);
  const ClubTallies b = tallies(results);
  // Without this check, two empty tallies would agree and prove nothing.
  QVERIFY(a.club.results.arrows > 0);
  for (size_t m = 0; m < a.members.size(); ++m) {
    QCOMPARE(b.members[m].results, a.members[m].results);
    QCOMPARE(b.members[m].byArrow, a.members[m].byArrow);
    QCOMPARE(b.members[m].roundsByHits, a.members[m].roundsByHits);
    QCOMPARE(b.members[m].practiceDays, a.members[m].practiceDays);
    QCOMPARE(b.members[m].longestRun.hits, a.members[m].longestRun.hits);
    QCOMPARE(b.members[m].longestRun.date, a.members[m].longestRun.date);
  }
  // Index 1 is the 5th, the day under test. Its positions are there in one record and absent from
  // the other, which shows that the two were really read in different ways.
  QCOMPARE(results.Days(0)[1].positions().all().size(), size_t(0));
  QVERIFY(!whole.Days(0)[1].positions().all().empty());
}

QTEST_GUILESS_MAIN(ClubRecordTest)
#include "test_club_record.moc"
