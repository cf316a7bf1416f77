/*
 * Checks the figures a club gets for a period when the recorded days of its members are counted
 * together. Expected totals are written as sums with one term for each day that has arrows, in the
 * order the days are listed, so that a wrong total can be traced to its day.
 */
#include <QTest>

#include "common/recorded_days.h"
#include "practice/club_figures.h"

namespace {

QDate December(int day) { return QDate(2026, 12, day); }

}  // namespace

class ClubFiguresTest : public QObject {
  Q_OBJECT
 private slots:
  void allMembersArrowsTogether();
  void noMemberNoFigures();
};

void ClubFiguresTest::allMembersArrowsTogether() {
  const std::vector<RecordedDay> first{
      HandMadeDay("○○○○ ××").Shot(0, {100, 100}).Recorded(December(1)),
      HandMadeDay("○×").Recorded(December(3))};
  const std::vector<RecordedDay> second{
      HandMadeDay("○○○○ ○○○○").Shot(1, {200, 200}).Recorded(December(1)),
      HandMadeDay("×").Recorded(December(2))};
  const std::vector<RecordedDay> third{
      HandMadeDay("失○○○ ○○○○ ○").Recorded(December(2)),
      HandMadeDay().Comment({QStringLiteral("見学")}).Recorded(December(4))};

  const PeriodFigures club = ClubFiguresOfPeriod(December(1), December(31), {first, second, third});
  QCOMPARE(club.first, December(1));
  QCOMPARE(club.last, December(31));
  QCOMPARE(club.results.arrows, 6 + 2 + 8 + 1 + 9);
  // A fault counts as an arrow but not as a hit: the third member's nine arrows give 8 hits.
  QCOMPARE(club.results.hits, 4 + 1 + 8 + 0 + 8);
  QCOMPARE(club.results.faults, 1);
  // The first arrow of each round of four. Nine arrows begin three rounds, with arrows 1, 5 and 9;
  // the first of these is the fault, so they give 3 arrows and 2 hits.
  QCOMPARE(club.byArrow[0].arrows, 2 + 1 + 2 + 1 + 3);
  QCOMPARE(club.byArrow[0].hits, 1 + 1 + 2 + 0 + 2);
  // Only full rounds of four count: 6 arrows make 1 round, 8 and 9 make 2, and the days of one or
  // two arrows make none.
  QCOMPARE(club.rounds(), 1 + 2 + 2);
  QCOMPARE(club.allHitRounds(), 1 + 2 + 1);
  // The dates on which anyone practised: not the day of a comment alone.
  QCOMPARE(club.practiceDays, 3);
  // Eight in a row on the 1st and on the 2nd: the earlier holds it.
  QCOMPARE(club.longestRun.hits, 8);
  QCOMPARE(club.longestRun.date, December(1));
  QCOMPARE(club.positions.all.count, 2);
  // Shots of different members are pooled: (100, 100) and (200, 200) have their centre midway.
  QCOMPARE(club.positions.all.centre, QPointF(150, 150));
}

// Members without any day must give zeros, and a longest run without a date, as there is no day it
// could belong to.
void ClubFiguresTest::noMemberNoFigures() {
  const std::vector<RecordedDay> none;
  const PeriodFigures club = ClubFiguresOfPeriod(December(1), December(31), {none, none});
  QCOMPARE(club.results.arrows, 0);
  QCOMPARE(club.practiceDays, 0);
  QVERIFY(!club.longestRun.date.isValid());
}

QTEST_GUILESS_MAIN(ClubFiguresTest)
#include "test_club_figures.moc"
