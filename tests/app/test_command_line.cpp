#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "practice/day_file.h"

namespace {

struct Result {
  int status;
  QByteArray out;
  QByteArray err;
};

// Runs the program without any display to show a window on.
Result Run(const QString& program, const QStringList& arguments, const QString& output = {}) {
  QProcess process;
  if (!output.isEmpty()) process.setStandardOutputFile(output);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    environment.remove(QString::fromLatin1(name));
  process.setProcessEnvironment(environment);
  process.start(program, arguments);
  if (!process.waitForFinished(30'000) || process.exitStatus() != QProcess::NormalExit)
    qFatal("%s did not end normally", qPrintable(program));
  return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

void WriteDay(const QString& folder, QDate date, std::initializer_list<int> results,
              QPoint firstPosition = {-1, -1}) {
  DayRecord record;
  record.ClearArrows();
  std::copy(results.begin(), results.end(), record.Hit.begin());
  record.HittingX[0] = firstPosition.x();
  record.HittingY[0] = firstPosition.y();
  record.HittingShow[0] = true;
  QFile file(DayFilePath(folder + u'/', date));
  const QByteArray bytes = ComposeDayFile({}, record, {QStringLiteral("コメント")});
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
    qFatal("cannot write a day file");
}

// Two days, 1 and 15 December 2026, and a folder named like a day file.
void WriteRecord(const QString& folder) {
  QDir().mkpath(folder);
  WriteDay(folder, QDate(2026, 12, 1), {arHit, arHit, arMiss});
  WriteDay(folder, QDate(2026, 12, 15), {arHit, arHit, arHit, arHit}, {164, 110});
  QDir(folder).mkdir(QStringLiteral("20261210.kyd"));
}

const QByteArray WholeRecord =
    R"({"from": "2026-12-01", "to": "2026-12-15", "days": 2, "arrows": 7, "hits": 6, )"
    R"("misses": 1, "faults": 0, "rate": 85, "by_arrow": [)"
    R"({"arrows": 2, "hits": 2, "rate": 100}, {"arrows": 2, "hits": 2, "rate": 100}, )"
    R"({"arrows": 2, "hits": 1, "rate": 50}, {"arrows": 1, "hits": 1, "rate": 100}], )"
    R"("rounds": 1, "rounds_by_hits": [0, 0, 0, 0, 1], "all_hit_rounds": 1, )"
    R"("longest_run": {"hits": 4, "date": "2026-12-15"}, )"
    R"("positions": {"count": 1, "centre": {"x": 164.0, "y": 110.0}, "offset_px": 50.0, )"
    R"("offset_cm": 9.0, "clock": 12, "spread_px": 0.0, "spread_cm": 0.0}, )"
    R"("skipped_files": 1})"
    "\n";

}  // namespace

class CommandLineTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void commands_data();
  void commands();
  void dataFolderBesideTheProgram();
  void outputThatCannotBeWrittenFails();

 private:
  QTemporaryDir dir_;
};

void CommandLineTest::initTestCase() {
  WriteRecord(dir_.filePath("data"));
  QDir(dir_.path()).mkdir("empty");
  QFile file(dir_.filePath("file"));
  QVERIFY(file.open(QIODevice::WriteOnly));
}

void CommandLineTest::commands_data() {
  QTest::addColumn<QStringList>("arguments");  // DIR stands for the test's folder
  QTest::addColumn<int>("status");
  QTest::addColumn<QByteArray>("out");  // how standard output begins
  QTest::addColumn<QByteArray>("err");  // a part of standard error

  const QByteArray usage = "Usage: kazenoki stats [--data DIR]";
  QTest::newRow("the whole record")
      << QStringList{"stats", "--data", "DIR/data", "--json"} << 0 << WholeRecord << QByteArray();
  QTest::newRow("from a day on: to the last recorded day")
      << QStringList{"stats", "--json", "--data", "DIR/data/", "--from", "2026-12-10"} << 0
      << QByteArray(R"({"from": "2026-12-10", "to": "2026-12-15", "days": 1, "arrows": 4, )")
      << QByteArray();
  QTest::newRow("up to a day before the record")
      << QStringList{"stats", "--data", "DIR/data", "--to", "2026-11-30", "--json"} << 0
      << QByteArray(R"({"from": "2026-11-30", "to": "2026-11-30", "days": 0, "arrows": 0, )")
      << QByteArray();
  QTest::newRow("a folder without days: no period")
      << QStringList{"stats", "--data", "DIR/empty", "--json"} << 0
      << QByteArray(R"({"from": null, "to": null, "days": 0, "arrows": 0, )") << QByteArray();
  QTest::newRow("--help lists the commands")
      << QStringList{"--help"} << 0 << QByteArray("Usage: kazenoki [COMMAND [OPTIONS]]")
      << QByteArray();
  QTest::newRow("a command's help") << QStringList{"stats", "--help"} << 0 << usage << QByteArray();

  QTest::newRow("a date that does not exist")
      << QStringList{"stats", "--data", "DIR/data", "--from", "2026-02-30", "--json"} << 2
      << QByteArray() << usage;
  QTest::newRow("a date in another form")
      << QStringList{"stats", "--data", "DIR/data", "--to", "2026/12/01", "--json"} << 2
      << QByteArray() << usage;
  QTest::newRow("from after to") << QStringList{"stats", "--from",     "2026-12-02",
                                                "--to",  "2026-12-01", "--json"}
                                 << 2 << QByteArray() << usage;
  QTest::newRow("an unknown option")
      << QStringList{"stats", "--data", "DIR/data", "--json", "--csv"} << 2 << QByteArray()
      << usage;
  QTest::newRow("without --json") << QStringList{"stats", "--data", "DIR/data"} << 2 << QByteArray()
                                  << usage;
  QTest::newRow("an unknown command")
      << QStringList{"statistics"} << 2 << QByteArray() << QByteArray("unknown command");

  QTest::newRow("a file in place of the data folder")
      << QStringList{"stats", "--data", "DIR/file", "--json"} << 1 << QByteArray()
      << QByteArray("Not a directory");
  QTest::newRow("no data folder") << QStringList{"stats", "--data", "DIR/none", "--json"} << 1
                                  << QByteArray() << QByteArray("No such file or directory");
}

void CommandLineTest::commands() {
  QFETCH(QStringList, arguments);
  QFETCH(int, status);
  QFETCH(QByteArray, out);
  QFETCH(QByteArray, err);

  arguments.replaceInStrings(QStringLiteral("DIR"), dir_.path());
  const Result result = Run(KAZENOKI_PROGRAM, arguments);
  QCOMPARE(result.status, status);
  QCOMPARE(result.out.left(out.size()), out);
  QVERIFY2(result.err.contains(err), result.err.constData());
  QCOMPARE(result.err.isEmpty(), err.isEmpty());
}

void CommandLineTest::dataFolderBesideTheProgram() {
  QTemporaryDir installed;
  const QString program = installed.filePath("kazenoki");
  QVERIFY(QFile::copy(KAZENOKI_PROGRAM, program));
  WriteRecord(installed.filePath("data"));
  const Result result = Run(program, {"stats", "--json"});
  QCOMPARE(result.status, 0);
  QCOMPARE(result.out, WholeRecord);
}

void CommandLineTest::outputThatCannotBeWrittenFails() {
  const Result result =
      Run(KAZENOKI_PROGRAM, {"stats", "--data", dir_.filePath("data"), "--json"}, "/dev/full");
  QCOMPARE(result.status, 1);
  QVERIFY2(result.err.contains("No space left on device"), result.err.constData());
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_command_line.moc"
