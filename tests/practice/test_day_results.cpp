#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "common/files.h"
#include "common/recorded_days.h"
#include "practice/day_file.h"
#include "practice/month_results.h"

class MonthResultsTest : public QObject {
  Q_OBJECT
 private slots:
  void readsTheMonthsDayFilesAlone();
};

void MonthResultsTest::readsTheMonthsDayFilesAlone() {
  QTemporaryDir dir;
  const QString folder = dir.path() + u'/';
  WriteWholeFile(folder + "20261201.kyd", DayFileOf("○×失・○"));
  WriteWholeFile(folder + "20261215.kyd", DayFileOf(""));
  WriteWholeFile(folder + "20261231.kyd", DayFileOf("○○○○"));
  WriteWholeFile(folder + "20261130.kyd", DayFileOf("○"));  // the months around it
  WriteWholeFile(folder + "20270101.kyd", DayFileOf("○"));
  WriteWholeFile(folder + "20261220.KYD", DayFileOf("○"));  // the day cycle never opens it
  QDir(folder).mkdir("20261210.kyd");                       // cannot be read

  QStringList days;
  for (const DayResults& day : ReadMonthResults(folder, 2026, 12))
    days.append(QStringLiteral("%1: %2 %3 %4 %5%")
                    .arg(day.date.day())
                    .arg(day.results.arrows)
                    .arg(day.results.hits)
                    .arg(day.results.faults)
                    .arg(day.results.rate()));
  QCOMPARE(days, (QStringList{"1: 4 2 1 50%", "15: 0 0 0 0%", "31: 4 4 0 100%"}));
  QVERIFY(ReadMonthResults(folder, 2026, 11).size() == 1);
  QVERIFY(ReadMonthResults(folder + "missing/", 2026, 12).empty());
}

QTEST_GUILESS_MAIN(MonthResultsTest)
#include "test_month_results.moc"
