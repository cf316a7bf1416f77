/*
 * Writes day files into a temporary folder and checks which of them ReadDayResults returns for a
 * range of dates, in what order and with what counts. Each returned day is flattened into one line
 * of text, so a single comparison covers date, counts, rate and comment flag.
 */
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "common/files.h"
#include "common/recorded_days.h"
#include "practice/day_file.h"
#include "practice/day_results.h"

class DayResultsTest : public QObject {
  Q_OBJECT
 private slots:
  void readsTheDaysFilesAlone();
};

void DayResultsTest::readsTheDaysFilesAlone() {
  QTemporaryDir dir;
  const QString folder = dir.path() + u'/';
  // Four arrows count, as ・ is a square without a result: 2 hits of 4 give 50%, and 失 is the one
  // fault.
  WriteWholeFile(folder + "20261201.kyd", HandMadeDay("○×失・○").File());
  WriteWholeFile(folder + "20261215.kyd", HandMadeDay("").File());
  WriteWholeFile(folder + "20261216.kyd", HandMadeDay("").Comment({"雨"}).File());
  // Blank and empty comment lines alone do not make the day commented.
  WriteWholeFile(folder + "20261217.kyd", HandMadeDay("").Comment({" ", ""}).File());
  WriteWholeFile(folder + "20261231.kyd", HandMadeDay("○○○○").File());
  WriteWholeFile(folder + "20261130.kyd", HandMadeDay("○").File());  // the months around it
  WriteWholeFile(folder + "20270101.kyd", HandMadeDay("○").File());
  WriteWholeFile(folder + "20261220.KYD",
                 HandMadeDay("○×").File());  // the day's, as the window opens it
  QDir(folder).mkdir("20261210.kyd");        // cannot be read

  QStringList days;
  for (const DayResults& day : ReadDayResults(folder, QDate(2026, 12, 1), QDate(2026, 12, 31)))
    days.append(QStringLiteral("%1: %2 %3 %4 %5%%6")
                    .arg(day.date.day())
                    .arg(day.results.arrows)
                    .arg(day.results.hits)
                    .arg(day.results.faults)
                    .arg(day.results.rate())
                    .arg(day.commented ? " commented" : ""));
  QCOMPARE(days, (QStringList{"1: 4 2 1 50%", "15: 0 0 0 0%", "16: 0 0 0 0% commented",
                              "17: 0 0 0 0%", "20: 2 1 0 50%", "31: 4 4 0 100%"}));
  // Both ends of the range are included: December's six days plus 30 November and 1 January.
  QCOMPARE(ReadDayResults(folder, QDate(2026, 11, 30), QDate(2027, 1, 1)).size(), size_t(8));
  QVERIFY(ReadDayResults(folder + "missing/", QDate(2026, 12, 1), QDate(2026, 12, 31)).empty());
}

QTEST_GUILESS_MAIN(DayResultsTest)
#include "test_day_results.moc"
