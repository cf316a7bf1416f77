#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "common/files.h"
#include "common/recorded_days.h"
#include "practice/file_error.h"
#include "report/csv_export.h"
#include "report/skipped_files.h"

namespace {

// Three days: the first with every kind of arrow a row is made for or not, and a comment
// that needs quoting; the second with a round of four hits, shown without a place, and no
// comment; the third a comment of two lines alone, which needs quoting for its line break.
const std::vector<RecordedDay> Period{
    HandMadeDay("○×失・・・7")
        .Result(199, arMiss)
        .Shot(0, {164, 160})
        .Shot(2, {10, 20}, false)
        .Shot(5, {0, 0})    // a position only
        .Shot(6, {-1, 50})  // neither entered nor placed: no row
        .Shot(199, {328, 328})
        .Comment({"He said \"aim, then release\"", "二行目"})
        .Recorded(QDate(2026, 12, 1)),
    HandMadeDay("○○○○")
        .Shot(0, NoPlace)
        .Shot(1, NoPlace)
        .Shot(2, NoPlace)
        .Shot(3, NoPlace)
        .Recorded(QDate(2026, 12, 3)),
    HandMadeDay().Comment({"一行目", "二行目"}).Recorded(QDate(2026, 12, 5)),
};

const QByteArray Bom = "\xEF\xBB\xBF";

}  // namespace

class CsvExportTest : public QObject {
  Q_OBJECT
 private slots:
  void tables_data();
  void tables();
  void formulasStayText_data();
  void formulasStayText();
  void savedAtomically();
  void longPeriodSavedInPieces();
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
                                 "2026-12-05,0,0,0,0,,0,\"一行目\n二行目\"\r\n";
  QTest::newRow("no days") << CsvTable::Days << size_t(0)
                           << Bom + "日付,総本数,的中数,外れ数,失,的中率,皆中,コメント\r\n";
}

void CsvExportTest::tables() {
  QFETCH(CsvTable, table);
  QFETCH(size_t, dayCount);
  QFETCH(QByteArray, bytes);
  QCOMPARE(CsvBytes(table, std::span(Period).first(dayCount)), bytes);
}

void CsvExportTest::formulasStayText_data() {
  QTest::addColumn<QString>("comment");
  QTest::addColumn<QByteArray>("cell");
  QTest::newRow("=") << "=HYPERLINK(\"http://x\",\"y\")"
                     << QByteArray("\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\"");
  QTest::newRow("@") << "@SUM(A1)" << QByteArray("'@SUM(A1)");
  QTest::newRow("+") << "+1+1" << QByteArray("'+1+1");
  QTest::newRow("- and a digit") << "-2+3" << QByteArray("'-2+3");
  QTest::newRow("- and (") << "-(1)" << QByteArray("'-(1)");
  QTest::newRow("- and =") << "-=1" << QByteArray("'-=1");
  QTest::newRow("- and a letter") << "-A1" << QByteArray("'-A1");
  QTest::newRow("- and a kanji") << "-会" << QByteArray("'-会");
  QTest::newRow("a tab") << "\tx" << QByteArray("'\tx");
  QTest::newRow("- and a blank") << "- 会を長く" << QByteArray("- 会を長く");
  QTest::newRow("full-width minus") << "－１" << QByteArray("－１");
  QTest::newRow("- alone") << "-" << QByteArray("-");
  QTest::newRow("= later") << "a=1" << QByteArray("a=1");
}

// A comment that a spreadsheet would run begins with an apostrophe, which keeps it text.
void CsvExportTest::formulasStayText() {
  QFETCH(QString, comment);
  QFETCH(QByteArray, cell);
  const std::vector<RecordedDay> day{HandMadeDay().Comment({comment}).Recorded(QDate(2026, 12, 1))};
  QCOMPARE(CsvBytes(CsvTable::Days, day),
           Bom + "日付,総本数,的中数,外れ数,失,的中率,皆中,コメント\r\n2026-12-01,0,0,0,0,,0," +
               cell + "\r\n");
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
    QCOMPARE(error.message(),
             QStringLiteral("ファイル %1 を作成できません（同じ名前のフォルダがあります）")
                 .arg(blocked));
  }
  QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
           (QStringList{"blocked.csv", "記録.csv"}));
}

// Four years of days: rows beyond one block of the file, handed over a day at a time, as
// the export command reads them.
void CsvExportTest::longPeriodSavedInPieces() {
  std::vector<RecordedDay> years;
  for (int d = 0; d < 1500; ++d)
    years.push_back(HandMadeDay()
                        .Result(0, arHit)
                        .Shot(0, {d % 329, 7})
                        .Result(1, arMiss)
                        .Result(199, arFault)
                        .Comment({QStringLiteral("%1日目、\"弓返り\"").arg(d + 1)})
                        .Recorded(QDate(2026, 1, 1).addDays(d)));
  QTemporaryDir dir;
  for (const CsvTable table : {CsvTable::Arrows, CsvTable::Days}) {
    const QString path = dir.filePath("years.csv");
    int handedOver = 0;
    SaveCsv(path, table, [&](const DayVisitor& visit) {
      for (const RecordedDay& day : years) {
        ++handedOver;
        visit(day);
      }
    });
    QCOMPARE(handedOver, 1500);
    const QByteArray bytes = CsvBytes(table, years);
    QVERIFY(bytes.size() > 64 * 1024);
    QCOMPARE(ReadWholeFile(path), bytes);
  }
}

void CsvExportTest::skippedFilesAreNamed() {
  QCOMPARE(SkippedFilesMessage({}), QString());
  QCOMPARE(SkippedFilesMessage({"20261202.kyd", "20261209.KYD"}),
           QStringLiteral("次の日のファイルは読めなかったため、含めていません：\n"
                          "20261202.kyd\n20261209.KYD"));
}

QTEST_MAIN(CsvExportTest)
#include "test_csv_export.moc"
