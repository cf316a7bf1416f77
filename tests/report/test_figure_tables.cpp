/*
 * Turns small sets of hand-made days into the tables of a period and compares the cells with
 * literal display texts. TablesOf chains the two steps, figures first and tables from them. Marks
 * are typed in shooting order, four to a round, so a mark's place in its string also decides which
 * of the rows 1本目 to 4本目 it counts in. The cases are a mixed period, an empty one and one with
 * counts in the thousands.
 */
#include <QTest>

#include "common/recorded_days.h"
#include "report/figure_tables.h"

namespace {

// The period is fixed here, so the days a test passes in are to be dated in December 2026.
FigureTables TablesOf(const std::vector<RecordedDay>& days) {
  return TablesOfFigures(FiguresOfPeriod(QDate(2026, 12, 1), QDate(2026, 12, 31), days));
}

}  // namespace

class FigureTablesTest : public QObject {
  Q_OBJECT
 private slots:
  void smallPeriod();
  void emptyPeriod();
  void largeCountsAreGrouped();
};

void FigureTablesTest::smallPeriod() {
  // A 皆中 and a run of four; a 失; a day without entered arrows; a partial round. A hit
  // 100 pixels above the centre (18 cm, 12 o'clock) and a miss 100 to its right.
  const FigureTables tables = TablesOf(
      {HandMadeDay("○○○○×○失○").Shot(0, {164, 60}).Shot(4, {264, 160}).Recorded(QDate(2026, 12, 1)),
       HandMadeDay().Recorded(QDate(2026, 12, 3)),
       HandMadeDay("○○××○").Recorded(QDate(2026, 12, 5))});

  QCOMPARE(tables.results.heads, (QStringList{"", "本数", "的中", "的中率"}));
  // Rates are cut, not rounded: 9 of 13 is 69.2, and the 2 of 3 in the 4本目 row is 66.7, shown as
  // 66％.
  QCOMPARE(tables.results.rows, (QList<QStringList>{{"全体", "13", "9", "69％"},
                                                    {"1本目", "4", "3", "75％"},
                                                    {"2本目", "3", "3", "100％"},
                                                    {"3本目", "3", "1", "33％"},
                                                    {"4本目", "3", "2", "66％"}}));
  QCOMPARE(tables.summary.heads, QStringList());
  // The 失 is also one of the 4 misses (13 - 9). The day without arrows is no practice day, and 皆中率
  // is 1 of the 3 complete rounds.
  QCOMPARE(tables.summary.rows, (QList<QStringList>{{"練習日数", "2日"},
                                                    {"外れ数", "4本"},
                                                    {"失", "1本"},
                                                    {"皆中率", "33％"},
                                                    {"最長連続的中", "4中 2026/12/01"}}));
  QCOMPARE(tables.rounds.heads, (QStringList{"", "計", "0中", "1中", "2中", "3中", "皆中"}));
  // ×○失○ and ○○×× are the two rounds of two hits; the single ○ after them fills no round.
  QCOMPARE(tables.rounds.rows, (QList<QStringList>{{"立", "3", "0", "0", "2", "0", "1"}}));
  // Both together: centred 50 pixels right of and above the target's centre, halfway
  // between 1 and 2 o'clock, which counts as 2.
  QCOMPARE(tables.positions.heads, (QStringList{"", "本数", "中心のずれ", "ばらつき"}));
  // The mean is 50 pixels right and 50 up, 70.7 pixels off; at 0.18 cm a pixel that is 12.7 cm.
  // Both shots lie as far from it, hence the same ばらつき.
  QCOMPARE(tables.positions.rows, (QList<QStringList>{{"全体", "2", "2時 12.7cm", "12.7cm"},
                                                      {"的中", "1", "12時 18.0cm", "0.0cm"},
                                                      {"外れ", "1", "3時 18.0cm", "0.0cm"},
                                                      {"1本目", "2", "2時 12.7cm", "12.7cm"},
                                                      {"2本目", "0", "—", "—"},
                                                      {"3本目", "0", "—", "—"},
                                                      {"4本目", "0", "—", "—"}}));
  // Month by month, the one month of them all.
  const FigureTable months = TableOfMonths(PositionsByMonth(std::vector{
      HandMadeDay("○○○○×").Shot(0, {164, 60}).Shot(4, {264, 160}).Recorded(QDate(2026, 12, 1))}));
  QCOMPARE(months.heads, tables.positions.heads);
  QCOMPARE(months.rows, (QList<QStringList>{{"2026/12", "2", "2時 12.7cm", "12.7cm"}}));
}

void FigureTablesTest::emptyPeriod() {
  const FigureTables tables = TablesOf({});
  // No arrow, no rate.
  QCOMPARE(tables.results.rows.first(), (QStringList{"全体", "0", "0", "—"}));
  QCOMPARE(tables.summary.rows.first(), (QStringList{"練習日数", "0日"}));
  QCOMPARE(tables.summary.rows.last(), (QStringList{"最長連続的中", "—"}));
  QCOMPARE(tables.rounds.rows.first(), (QStringList{"立", "0", "0", "0", "0", "0", "0"}));
  QCOMPARE(tables.positions.rows.first(), (QStringList{"全体", "0", "—", "—"}));
  // A group right on the centre has no direction.
  const FigureTables centred =
      TablesOf({HandMadeDay("○").Shot(0, {164, 160}).Recorded(QDate(2026, 12, 1))});
  QCOMPARE(centred.positions.rows.first(), (QStringList{"全体", "1", "0.0cm", "0.0cm"}));
  QCOMPARE(centred.results.rows[2], (QStringList{"2本目", "0", "0", "—"}));
}

void FigureTablesTest::largeCountsAreGrouped() {
  const QString fullDay(200, u'○');
  std::vector<RecordedDay> days;
  for (int day = 1; day <= 31; ++day)
    days.push_back(HandMadeDay(fullDay).Recorded(QDate(2026, 12, day)));
  // 31 days of 200 hits are 6,200 arrows in 1,550 rounds. The longest run stays at 200, so it ends
  // with its day, and among equal runs the earliest is named.
  const FigureTables tables = TablesOf(days);
  QCOMPARE(tables.results.rows.first(), (QStringList{"全体", "6,200", "6,200", "100％"}));
  QCOMPARE(tables.summary.rows.last(), (QStringList{"最長連続的中", "200中 2026/12/01"}));
  QCOMPARE(tables.rounds.rows.first(), (QStringList{"立", "1,550", "0", "0", "0", "0", "1,550"}));
}

QTEST_MAIN(FigureTablesTest)
#include "test_figure_tables.moc"
