#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "common/files.h"
#include "common/recorded_days.h"
#include "practice/file_error.h"
#include "report/csv_export.h"
#include "report/skipped_files.h"

namespace {

const QPoint None(-1, -1);

// Three days: the first with every kind of arrow a row is made for or not, and a comment
// that needs quoting; the second with a round of four hits and no comment; the third with a
// comment alone.
const std::vector<RecordedDay> Period{
    MakeRecordedDay(QDate(2026, 12, 1),
                    {{0, arHit, {164, 160}, true},
                     {1, arMiss, None, false},
                     {2, arFault, {10, 20}, false},
                     {5, arNone, {0, 0}, true},  // a position only
                     {6, 7, {-1, 50}, true},     // neither entered nor placed: no row
                     {199, arMiss, {328, 328}, true}},
                    {"He said \"aim, then release\"", "二行目"}),
    MakeRecordedDay(QDate(2026, 12, 3), {{0, arHit}, {1, arHit}, {2, arHit}, {3, arHit}}, {}),
    MakeRecordedDay(QDate(2026, 12, 5), {}, {"休み"}),
};

const QByteArray Bom = "\xEF\xBB\xBF";

}  // namespace

class CsvExportTest : public QObject {
  Q_OBJECT
 private slots:
  void tables_data();
  void tables();
  void savedAtomically();
  void skippedFilesAreNamed();
};

void CsvExportTest::tables_data() {
  QTest::addColumn<CsvTable>("table");
  QTest::addColumn<size_t>("dayCount");  // of Period
  QTest::addColumn<QByteArray>("bytes");
  QTest::newRow("矢ごと") << CsvTable::Arrows << size_t(2)
                          << Bom +
                                 "日付,立,本目,結果,X,Y,表示\r\n"
                                 "2026-12-01,1,1,○,164,160,1\r\n"
                                 "2026-12-01,1,2,×,,,0\r\n"
                                 "2026-12-01,1,3,失,10,20,0\r\n"
                                 "2026-12-01,2,2,,0,0,1\r\n"
                                 "2026-12-01,50,4,×,328,328,1\r\n"
                                 "2026-12-03,1,1,○,,,1\r\n"
                                 "2026-12-03,1,2,○,,,1\r\n"
                                 "2026-12-03,1,3,○,,,1\r\n"
                                 "2026-12-03,1,4,○,,,1\r\n";
  // A day without arrows has no 的中率.
  QTest::newRow("日ごと") << CsvTable::Days << size_t(3)
                          << Bom +
                                 "日付,総本数,的中数,外れ数,失,的中率,皆中,コメント\r\n"
                                 "2026-12-01,4,1,3,1,25,0,\"He said \"\"aim, then release\"\"\n"
                                 "二行目\"\r\n"
                                 "2026-12-03,4,4,0,0,100,1,\r\n"
                                 "2026-12-05,0,0,0,0,,0,休み\r\n";
  QTest::newRow("no days") << CsvTable::Days << size_t(0)
                           << Bom + "日付,総本数,的中数,外れ数,失,的中率,皆中,コメント\r\n";
}

void CsvExportTest::tables() {
  QFETCH(CsvTable, table);
  QFETCH(size_t, dayCount);
  QFETCH(QByteArray, bytes);
  QCOMPARE(CsvBytes(table, std::span(Period).first(dayCount)), bytes);
}

void CsvExportTest::savedAtomically() {
  QTemporaryDir dir;
  const QString path = dir.filePath("記録.csv");
  WriteWholeFile(path, "old");
  SaveCsv(path, CsvTable::Days, Period);
  QCOMPARE(ReadWholeFile(path), CsvBytes(CsvTable::Days, Period));

  // A folder where the file should be: the error names it, and nothing else is left.
  const QString blocked = dir.filePath("blocked.csv");
  QVERIFY(QDir(dir.path()).mkdir("blocked.csv"));
  try {
    SaveCsv(blocked, CsvTable::Arrows, Period);
    QFAIL("no error");
  } catch (const FileError& error) {
    QCOMPARE(error.message(), QStringLiteral("ファイル %1 を作成できません").arg(blocked));
  }
  QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
           (QStringList{"blocked.csv", "記録.csv"}));
}

void CsvExportTest::skippedFilesAreNamed() {
  QCOMPARE(SkippedFilesMessage({}), QString());
  QCOMPARE(SkippedFilesMessage({"20261202.kyd", "20261209.KYD"}),
           QStringLiteral("次の日のファイルは読めなかったため、含めていません：\n"
                          "20261202.kyd\n20261209.KYD"));
}

QTEST_MAIN(CsvExportTest)
#include "test_csv_export.moc"
