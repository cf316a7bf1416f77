#include <QTest>

#include "common/files.h"
#include "practice/day_files.h"

namespace {

const QDate Day(2026, 12, 13);

}  // namespace

class DayFileLookupTest : public QObject {
  Q_OBJECT
 private slots:
  void findsTheDaysFileInAnyLetterCase_data();
  void findsTheDaysFileInAnyLetterCase();
};

void DayFileLookupTest::findsTheDaysFileInAnyLetterCase_data() {
  QTest::addColumn<QStringList>("entries");
  QTest::addColumn<QString>("found");  // empty: none
  QTest::newRow("none") << QStringList{"20261212.kyd", "20261214.KYD", "20261213.kyd.bak",
                                       "x20261213.kyd", "20261213.kydx"}
                        << "";
  QTest::newRow("its own name") << QStringList{"20261213.kyd"} << "20261213.kyd";
  QTest::newRow("capitals") << QStringList{"20261213.KYD"} << "20261213.KYD";
  QTest::newRow("mixed") << QStringList{"20261213.kYd"} << "20261213.kYd";
  QTest::newRow("its own name before others")
      << QStringList{"20261213.KYD", "20261213.kyd", "20261213.Kyd"} << "20261213.kyd";
  QTest::newRow("the others by name")
      << QStringList{"20261213.kyD", "20261213.Kyd"} << "20261213.Kyd";
  QTest::newRow("a folder so named") << QStringList{"20261213.KYD/"} << "20261213.KYD";
}

void DayFileLookupTest::findsTheDaysFileInAnyLetterCase() {
  QFETCH(QStringList, entries);
  QFETCH(QString, found);
  const FolderOfEntries folder(entries);
  const std::optional<QString> path = FindDayFile(folder.path(), Day);
  QCOMPARE(path.value_or(folder.path()), folder.path() + found);
}

QTEST_GUILESS_MAIN(DayFileLookupTest)
#include "test_day_files.moc"
