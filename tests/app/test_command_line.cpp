/*
 * Runs the built kazenoki program as a separate process and checks what a user or a script would
 * see of it: exit status, standard output, standard error and the files it leaves. Run starts the
 * program with a prepared environment and hands back a Result, which the test functions compare
 * with expected texts. Helpers write a small record of two readable days and one unreadable entry,
 * and WholeHistory holds the figures expected of it. initTestCase builds one shared folder and
 * takes a snapshot of its record, against which the table-driven command rows are compared after
 * each run. Tests that change a record make a temporary folder of their own, so the shared one
 * stays as the snapshot has it.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "backup/backup_folder.h"
#include "common/backup/archives.h"
#include "common/drawing/pixel_count.h"
#include "common/files.h"
#include "common/recorded_days.h"
#include "practice/data_folder_lock.h"
#include "practice/day_file.h"
#include "practice/day_files.h"
#include "practice/file_error.h"
#include "practice/file_io.h"
#include "report/trend_chart.h"

namespace {

// What one finished run left behind. The bytes are kept undecoded, so that tests can compare byte
// order marks, line ends and UTF-8 exactly.
struct Result {
  int status;
  QByteArray out;
  QByteArray err;
};

// The test's environment, in the Japanese the tests read the program's texts in.
QProcessEnvironment JapaneseEnvironment() {
  // Starts from the variables of the test process itself, so that what initTestCase puts there,
  // such as XDG_DATA_HOME, reaches the program too.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("KAZENOKI_LANG"), QStringLiteral("ja"));
  return environment;
}

// Runs the program without any display to show a window on, and with a platform asked
// for that needs one.
Result Run(const QString& program, const QStringList& arguments, const QString& output = {},
           QProcessEnvironment environment = JapaneseEnvironment()) {
  // The environment is a copy, so the changes below do not reach the caller. They come after the
  // caller's own settings and win over them: no test can give the program a display through this
  // function.
  QProcess process;
  // With a file given, standard output goes there and the out of the Result stays empty. Only the
  // status and standard error then tell how the run went.
  if (!output.isEmpty()) process.setStandardOutputFile(output);
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
    environment.remove(QString::fromLatin1(name));
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  process.setProcessEnvironment(environment);
  // The output file and the environment have to be set before this call; changes made later do not
  // reach a process that has started.
  process.start(program, arguments);
  // A program that cannot be started, takes longer than 30 seconds or crashes ends the whole test
  // run. An exit code would mean nothing in these cases, so no caller has to check for them.
  if (!process.waitForFinished(30'000) || process.exitStatus() != QProcess::NormalExit)
    qFatal("%s did not end normally", qPrintable(program));
  return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// The test's environment with "NAME=value" settings of the locale's variables, "NAME=" to
// unset one; KAZENOKI_LANG only when set here.
QProcessEnvironment WithLocale(const QStringList& settings) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Removed before the settings are applied, so that a KAZENOKI_LANG among them is kept while one
  // inherited from the machine cannot decide the language. Variables that the settings do not name
  // keep their inherited values.
  environment.remove(QStringLiteral("KAZENOKI_LANG"));
  for (const QString& setting : settings) {
    // Splits at the first equals sign only: "LANG=ja_JP.UTF-8" gives LANG and ja_JP.UTF-8, and a
    // value with a further equals sign stays whole. "LC_ALL=" gives an empty value and so unsets
    // LC_ALL, rather than setting it to an empty string.
    const QString name = setting.section(u'=', 0, 0);
    const QString value = setting.section(u'=', 1);
    if (value.isEmpty())
      environment.remove(name);
    else
      environment.insert(name, value);
  }
  return environment;
}

// A day file with the results of its first arrows, arrow 1 shown at firstPosition.
void WriteDay(const QString& folder, QDate date, const QString& results,
              QPoint firstPosition = NoPlace) {
  // Shot counts arrows from 0, so index 0 is arrow 1. DayFilePath is given the folder with its
  // closing slash, which callers of this function leave out. The comment is the one the CSV of
  // days must show in its last column.
  WriteWholeFile(DayFilePath(folder + u'/', date),
                 HandMadeDay(results).Shot(0, firstPosition).Comment({"コメント"}).File());
}

// Two days, 1 and 15 December 2026, and a folder named like a day file.
void WriteRecord(const QString& folder) {
  // Makes the folder if need be, and the days are then written into it. The first day has three
  // arrows and so no full round of four; the second has one full round, all hit, and the record's
  // only position. The entry of 10 December has the name of a day file but, being a folder, cannot
  // be read as one, which lets the tests see how a command treats a day it must leave out.
  QDir().mkpath(folder);
  WriteDay(folder, QDate(2026, 12, 1), "○○×");
  WriteDay(folder, QDate(2026, 12, 15), "○○○○", {164, 110});
  QDir(folder).mkdir(QStringLiteral("20261210.kyd"));
}

// The figures of WriteRecord's two days. 6 hits of 7 arrows are 85.7 percent, given as 85: rates
// are cut down, not rounded. Arrow 3 was hit on one day of two, hence 50, and arrow 4 was shot on
// one day only. The three arrows of 1 December make no round, so rounds is 1, counted in the last
// place of rounds_by_hits, that for four hits. A single position has no spread. The folder named
// like a day file is the one skipped file.
const QByteArray WholeHistory =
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

// Qt Test runs the private slots in the order they are declared, initTestCase before the rest, and
// calls a test once for each row of the _data slot that shares its name. The tests share dir_, so
// one that writes there must keep out of its data folder and of the file named file, or later rows
// of commands fail.
class CommandLineTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void commands_data();
  void commands();
  void versionIsTheProjects();
  void defaultDataFolder_data();
  void defaultDataFolder();
  void languageOfTheLocale_data();
  void languageOfTheLocale();
  void everyTextInEnglish();
  void outputThatCannotBeWrittenFails();
  void exportWritesTheCsv_data();
  void exportWritesTheCsv();
  void exportWithoutDataLeavesTheFile();
  void reportWritesThePage();
  void backupThenRestore();
  void restoreRefusedWhileAWindowHasTheRecord();
  void checkThenMergeConflictCopies();

 private:
  // The data folder's files, and the one a link leads to.
  QMap<QString, QByteArray> RecordAsItIs() const;

  // Removed with all it holds when the test object goes. Its path takes the place of DIR in the
  // rows' arguments.
  QTemporaryDir dir_;
  // Taken once at the end of initTestCase and not changed afterwards; commands compares the files
  // with it after every row.
  QMap<QString, QByteArray> record_;
};

// Sets up what the rows refer to by name. DIR/none is left out on purpose: rows use it as the
// folder that does not exist.
void CommandLineTest::initTestCase() {
  // The backups folder of the commands the test runs.
  qputenv("XDG_DATA_HOME", QFile::encodeName(dir_.filePath("share")));
  // One item has a plain day file name and the other a path that leads out of the folder. The row
  // restoring this archive expects the second to be named and the restore to fail.
  WriteRawZip(dir_.filePath("bad.zip"), {{"20261201.kyd", "day", {}}, {"../x.kyd", "out", {}}});
  WriteRecord(dir_.filePath("data"));
  QDir(dir_.path()).mkdir("empty");
  QFile file(dir_.filePath("file"));
  QVERIFY(file.open(QIODevice::WriteOnly));
  // Two links to reach things by another name: linked leads to the data folder and link.csv to the
  // plain file. The rows use them to see that a link does not get an output past the checks on
  // where it may be written.
  QVERIFY(QFile::link(dir_.filePath("data"), dir_.filePath("linked")));
  QVERIFY(QFile::link(dir_.filePath("file"), dir_.filePath("link.csv")));
  // Has to come last, when the record and the linked file are in place; a snapshot taken earlier
  // would differ from the files in every row.
  record_ = RecordAsItIs();
}

QMap<QString, QByteArray> CommandLineTest::RecordAsItIs() const {
  QMap<QString, QByteArray> files;
  // Lists plain files, and with System also entries such as broken links. The folder 20261210.kyd
  // is not among them. A visible file that a command left in the data folder would appear as a
  // further key and make the comparison fail.
  for (const QString& name : QDir(dir_.filePath("data")).entryList(QDir::Files | QDir::System))
    files.insert(name, ReadWholeFile(dir_.filePath("data/" + name)));
  // link.csv leads to this file, so text written through the link would show here although nothing
  // in the data folder changed.
  files.insert("file", ReadWholeFile(dir_.filePath("file")));
  return files;
}

// Each row is one command line with the status expected of it: 0 for work done, 2 for arguments
// the command cannot accept, answered with its usage, and 1 for work that was refused or failed.
// An empty err column means that standard error must be empty, not that it goes unchecked.
void CommandLineTest::commands_data() {
  QTest::addColumn<QStringList>("arguments");  // DIR stands for the test's folder
  QTest::addColumn<int>("status");
  QTest::addColumn<QByteArray>("out");  // how standard output begins
  QTest::addColumn<QByteArray>("err");  // a part of standard error

  // Used for both ways the usage is shown: on standard output with status 0 when help is asked
  // for, and on standard error with status 2 after a mistake.
  const QByteArray usage = "Usage: kazenoki stats [--data DIR]";
  QTest::newRow("the whole record")
      << QStringList{"stats", "--data", "DIR/data", "--json"} << 0 << WholeHistory << QByteArray();
  // With no --to, the period ends at the last recorded day, 15 December. Only that day lies in it,
  // hence 1 day and 4 arrows. The data folder is given with a closing slash here and without one
  // in other rows; both must work.
  QTest::newRow("from a day on: to the last recorded day")
      << QStringList{"stats", "--json", "--data", "DIR/data/", "--from", "2026-12-10"} << 0
      << QByteArray(R"({"from": "2026-12-10", "to": "2026-12-15", "days": 1, "arrows": 4, )")
      << QByteArray();
  // With no --from and no day as early as --to, the period has no first recorded day to start
  // from. Both ends are then 2026-11-30, and the counts are 0 with status 0: an empty period is no
  // error.
  QTest::newRow("up to a day before the record")
      << QStringList{"stats", "--data", "DIR/data", "--to", "2026-11-30", "--json"} << 0
      << QByteArray(R"({"from": "2026-11-30", "to": "2026-11-30", "days": 0, "arrows": 0, )")
      << QByteArray();
  QTest::newRow("a folder without days: no period")
      << QStringList{"stats", "--data", "DIR/empty", "--json"} << 0
      << QByteArray(R"({"from": null, "to": null, "days": 0, "arrows": 0, )") << QByteArray();
  // Only the start of the output is compared, so the list may go on after restore without this row
  // failing.
  QTest::newRow("--help lists the commands")
      << QStringList{"--help"} << 0
      << QByteArray(
             "Usage: kazenoki [COMMAND [OPTIONS]]\nWithout a command, the record window "
             "opens.\n\nCommands:\n"
             "  stats      print the figures of a period as JSON\n"
             "  export     write the record of a period as CSV\n"
             "  report     write the report of a period as an HTML page\n"
             "  backup     save the record as a zip archive\n"
             "  restore    put the record back from a backup archive\n")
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
  // JSON is the only form stats prints, yet it has to be asked for: leaving --json out is a usage
  // error.
  QTest::newRow("without --json") << QStringList{"stats", "--data", "DIR/data"} << 2 << QByteArray()
                                  << usage;
  const QByteArray exportUsage = "Usage: kazenoki export --csv arrows|days";
  QTest::newRow("export: without --csv")
      << QStringList{"export", "--data", "DIR/data", "-o", "DIR/x.csv"} << 2 << QByteArray()
      << exportUsage;
  QTest::newRow("export: a table it does not know")
      << QStringList{"export", "--csv", "rounds", "--data", "DIR/data", "-o", "DIR/x.csv"} << 2
      << QByteArray() << exportUsage;
  QTest::newRow("export: without -o")
      << QStringList{"export", "--csv", "days", "--data", "DIR/data"} << 2 << QByteArray()
      << exportUsage;
  QTest::newRow("export: a date that does not exist")
      << QStringList{"export", "--csv", "days", "--to", "2026-13-01", "-o", "DIR/x.csv"} << 2
      << QByteArray() << exportUsage;
  const QByteArray reportUsage = "Usage: kazenoki report [--data DIR]";
  QTest::newRow("report: without -o")
      << QStringList{"report", "--data", "DIR/data"} << 2 << QByteArray() << reportUsage;
  QTest::newRow("report: from after to")
      << QStringList{"report", "--from", "2026-12-02", "--to", "2026-12-01", "-o", "DIR/r.htm"} << 2
      << QByteArray() << reportUsage;
  QTest::newRow("report: a command's help")
      << QStringList{"report", "--help"} << 0 << reportUsage << QByteArray();

  // From here on the arguments are well formed and the work itself fails, so the status is 1 and
  // the message tells the reason instead of the usage.
  QTest::newRow("export: a folder in place of the file")
      << QStringList{"export", "--csv", "days", "--data", "DIR/data", "-o", "DIR/empty"} << 1
      << QByteArray() << QByteArray("kazenoki export: Cannot create the file ");
  QTest::newRow("report: no folder for the page")
      << QStringList{"report", "--data", "DIR/data", "-o", "DIR/none/r.htm"} << 1 << QByteArray()
      << QByteArray("/none/r.htm (no such file or folder)");
  // The record's own files are never written over, however they are named or reached.
  const QByteArray recordFile = ": it is a file of the record\n";
  // Some of these files do not exist, such as 20261231.kyd and the lock, so the refusal has to go
  // by the name and the folder and not by whether something would be overwritten. The names in
  // other letter case count as the record's too. The last two reach the folder through ".." and
  // through a link, so comparing the paths as they are typed would not be enough.
  for (const char* output :
       {"DIR/data/20261201.kyd", "DIR/data/20261215.KYD", "DIR/data/20261231.kyd",
        "DIR/data/setting.INI", "DIR/data/kazenoki.lock",
        "DIR/data/20261215-rescued-20261216-093012.kyd", "DIR/empty/../data/20261201.kyd",
        "DIR/linked/20261201.kyd"})
    QTest::newRow(output) << QStringList{"export",   "--csv", "days", "--data",
                                         "DIR/data", "-o",    output}
                          << 1 << QByteArray() << recordFile;
  // Here the data folder is given through the link and the output directly, the reverse of the
  // last row above: both sides have to be resolved before they are compared.
  QTest::newRow("report: over the settings")
      << QStringList{"report", "--data", "DIR/linked", "-o", "DIR/data/Setting.ini"} << 1
      << QByteArray() << recordFile;
  // The link leads to a file outside the data folder, so it is the link itself that is refused.
  // The data folder is the empty one, and the file behind the link is covered by the snapshot.
  QTest::newRow("export: through a link")
      << QStringList{"export", "--csv", "days", "--data", "DIR/empty", "-o", "DIR/link.csv"} << 1
      << QByteArray() << QByteArray("link.csv (it is a symbolic link)");
  // The notice about the unreadable day goes to standard error, so that standard output holds
  // nothing but the CSV. The literal is split after the byte order mark because the D of Date is a
  // hexadecimal digit and would otherwise be read as part of the escape \xBF. X and Y are empty
  // for an arrow without a position.
  QTest::newRow("export: to standard output")
      << QStringList{"export", "--csv", "arrows", "--data", "DIR/data", "-o", "-"} << 0
      << QByteArray(
             "\xEF\xBB\xBF"
             "Date,Round,Arrow,Result,X,Y,Shown\r\n2026-12-01,1,1,hit,,,1\r\n")
      << QByteArray("20261210.kyd");
  // A page written to standard output has no place beside it for a folder of pictures, so the page
  // alone is expected, still with status 0.
  QTest::newRow("report: to /dev/stdout, without its pictures")
      << QStringList{"report", "--data", "DIR/data", "-o", "/dev/stdout"} << 0
      << QByteArray("<!DOCTYPE html>") << QByteArray("20261210.kyd");
  QTest::newRow("report: no data folder")
      << QStringList{"report", "--data", "DIR/none", "-o", "DIR/r.htm"} << 1 << QByteArray()
      << QByteArray("No such file or directory");
  const QByteArray backupUsage = "Usage: kazenoki backup [--data DIR] [-o FILE]\n";
  QTest::newRow("backup: a command's help")
      << QStringList{"backup", "--help"} << 0 << backupUsage << QByteArray();
  QTest::newRow("backup: -o without a file")
      << QStringList{"backup", "--data", "DIR/data", "-o"} << 2 << QByteArray() << backupUsage;
  QTest::newRow("backup: no data folder")
      << QStringList{"backup", "--data", "DIR/none", "-o", "DIR/b.zip"} << 1 << QByteArray()
      << QByteArray("/none/: No such file or directory");
  QTest::newRow("backup: over a day file")
      << QStringList{"backup", "--data", "DIR/data", "-o", "DIR/data/20261215.kyd"} << 1
      << QByteArray() << recordFile;
  QTest::newRow("backup: a folder in place of the archive")
      << QStringList{"backup", "--data", "DIR/data", "-o", "DIR/empty"} << 1 << QByteArray()
      << QByteArray("Cannot create the file ");
  const QByteArray restoreUsage = "Usage: kazenoki restore FILE [--data DIR] [--dry-run]\n";
  // The reason comes first and the usage after it, and the row checks the two as one piece.
  QTest::newRow("restore: without an archive")
      << QStringList{"restore", "--data", "DIR/data"} << 2 << QByteArray()
      << "kazenoki restore: FILE is required\n" + restoreUsage;
  // Neither archive exists, yet the status is 2: the number of arguments is judged before a file
  // is opened.
  QTest::newRow("restore: two archives")
      << QStringList{"restore", "DIR/a.zip", "DIR/b.zip"} << 2 << QByteArray() << restoreUsage;
  // DIR/file exists but is empty, so it is no zip archive. A dry run has to fail on it as well,
  // since it could not list what a restore would do.
  QTest::newRow("restore: no archive")
      << QStringList{"restore", "DIR/file", "--data", "DIR/data", "--dry-run"} << 1 << QByteArray()
      << QByteArray("/file");
  QTest::newRow("restore: an archive holding a path")
      << QStringList{"restore", "DIR/bad.zip", "--data", "DIR/empty"} << 1 << QByteArray()
      << QByteArray(
             "/bad.zip holds items that are not files of a record, so it cannot be restored:\n"
             "../x.kyd\n");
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

  // Replaces DIR wherever it stands in an argument, so rows must not use these capitals for
  // anything else.
  arguments.replaceInStrings(QStringLiteral("DIR"), dir_.path());
  const Result result = Run(KAZENOKI_PROGRAM, arguments, {}, WithLocale({"LANG=C.UTF-8"}));
  QCOMPARE(result.status, status);
  // Compares as many bytes as the row gives, so a row may state just the beginning. For an empty
  // out this holds whatever was printed.
  QCOMPARE(result.out.left(out.size()), out);
  QVERIFY2(result.err.contains(err), result.err.constData());
  // Needed beside the check above, because any text contains an empty one: without this line,
  // unexpected messages would pass in the rows that expect none.
  QCOMPARE(result.err.isEmpty(), err.isEmpty());
  // Holds for each row, those that succeed included: none of these commands may change, add or
  // remove a file of the record, whether it reads, is refused or fails.
  QCOMPARE(RecordAsItIs(), record_);
}

// The rows show which variable decides: KAZENOKI_LANG comes before LANG, LC_ALL before LANG, and
// LC_MESSAGES before LANG. Variables that would get in the way are unset with an empty value, so
// that the machine's own locale cannot change the outcome.
void CommandLineTest::languageOfTheLocale_data() {
  QTest::addColumn<QStringList>("locale");
  QTest::addColumn<QStringList>("arguments");  // DIR stands for the test's folder
  QTest::addColumn<int>("status");
  QTest::addColumn<QByteArray>("out");  // how standard output begins
  QTest::addColumn<QByteArray>("err");  // how standard error begins

  const QStringList japanese{"LANG=ja_JP.UTF-8", "LC_ALL=", "LC_MESSAGES="};
  QTest::newRow("LANG ja: the help")
      << japanese << QStringList{"--help"} << 0
      << QByteArray(
             "使い方: kazenoki [コマンド [オプション]]\n"
             "コマンドなしで起動すると、記録のウィンドウが開きます。")
      << QByteArray();
  QTest::newRow("LC_MESSAGES ja before LANG: a command's help")
      << QStringList{"LANG=C.UTF-8", "LC_ALL=", "LC_MESSAGES=ja_JP.UTF-8"}
      << QStringList{"export", "--help"} << 0
      << QByteArray(
             "使い方: kazenoki export --csv arrows|days [--data DIR] [--from YYYY-MM-DD] "
             "[--to YYYY-MM-DD] -o FILE\n期間の記録を CSV（UTF-8）で書き出します。\n"
             "  --data DIR          データフォルダ（既定: プログラムと同じ場所に data/ が\n")
      << QByteArray();
  QTest::newRow("LC_ALL before LANG ja: English")
      << QStringList{"LANG=ja_JP.UTF-8", "LC_ALL=C.UTF-8"} << QStringList{"--help"} << 0
      << QByteArray("Usage: kazenoki [COMMAND [OPTIONS]]\n") << QByteArray();
  QTest::newRow("ja: a usage error")
      << japanese << QStringList{"stats", "--data", "DIR/data"} << 2 << QByteArray()
      << QByteArray("kazenoki stats: --json を指定してください\n使い方: kazenoki stats ");
  // This text is from Qt's option parser and not from the program, so it turns Japanese only if
  // Qt's own translation is in use as well.
  QTest::newRow("ja: the option parser's own message")
      << japanese << QStringList{"stats", "--bogus"} << 2 << QByteArray()
      << QByteArray("kazenoki stats: 'bogus' は未知のオプションです。\n");
  QTest::newRow("ja: a command it does not know")
      << japanese << QStringList{"statistics"} << 2 << QByteArray()
      << QByteArray("kazenoki: 不明なコマンドです: statistics\n使い方: ");
  QTest::newRow("KAZENOKI_LANG=en before LANG ja")
      << QStringList{"LANG=ja_JP.UTF-8", "LC_ALL=", "KAZENOKI_LANG=en"} << QStringList{"--help"}
      << 0 << QByteArray("Usage: kazenoki [COMMAND [OPTIONS]]\n") << QByteArray();
  QTest::newRow("KAZENOKI_LANG=ja before LANG C")
      << QStringList{"LANG=C.UTF-8", "LC_ALL=", "KAZENOKI_LANG=ja"} << QStringList{"--help"} << 0
      << QByteArray("使い方: kazenoki [コマンド [オプション]]\n") << QByteArray();
  // The heads follow the language like the messages do. The literal is split after the byte order
  // mark for the same reason as in the row to standard output above; the Japanese heads need no
  // split, as their first character is no hexadecimal digit.
  QTest::newRow("en: the CSV's heads")
      << QStringList{"LANG=C.UTF-8", "LC_ALL=", "KAZENOKI_LANG=en"}
      << QStringList{"export", "--csv", "days", "--data", "DIR/data", "-o", "-"} << 0
      << QByteArray(
             "\xEF\xBB\xBF"
             "Date,Arrows,Hits,Misses,Faults,Hit rate,All four hit,Comment\r\n")
      << QByteArray("The files of these days could not be read and are left out:\n");
  QTest::newRow("ja: the CSV's heads")
      << japanese << QStringList{"export", "--csv", "arrows", "--data", "DIR/data", "-o", "-"} << 0
      << QByteArray("\xEF\xBB\xBF日付,立,本目,結果,X,Y,表示\r\n")
      << QByteArray("次の日のファイルは読めなかったため、含めていません：\n");
  // Compared with the same WholeHistory as the English row. Standard error is empty although one
  // day could not be read, because stats reports it as skipped_files in the JSON.
  QTest::newRow("ja: the JSON as in any language")
      << japanese << QStringList{"stats", "--data", "DIR/data", "--json"} << 0 << WholeHistory
      << QByteArray();
}

// The command line speaks Japanese where the locale's messages are Japanese: the texts only;
// the exit statuses and the JSON stay as they are.
void CommandLineTest::languageOfTheLocale() {
  QFETCH(QStringList, locale);
  QFETCH(QStringList, arguments);
  QFETCH(int, status);
  QFETCH(QByteArray, out);
  QFETCH(QByteArray, err);
  arguments.replaceInStrings(QStringLiteral("DIR"), dir_.path());
  const Result result = Run(KAZENOKI_PROGRAM, arguments, {}, WithLocale(locale));
  QCOMPARE(result.status, status);
  QCOMPARE(result.out.left(out.size()), out);
  QCOMPARE(result.err.left(err.size()), err);
  // The comparison above looks at no bytes when err is empty, so this one makes sure that nothing
  // was printed.
  if (err.isEmpty()) QCOMPARE(result.err, QByteArray());
}

// Elsewhere, every text of the command line's is English: its helps and its messages.
void CommandLineTest::everyTextInEnglish() {
  const QStringList english{"LANG=C.UTF-8", "LC_ALL=", "LC_MESSAGES="};
  // Requests for help and mistakes in the arguments, picked so that each prints a text of the
  // program without needing a record. The arguments are plain ASCII, so a message that repeats one
  // cannot bring in other characters.
  const QList<QStringList> runs{{"--help"},
                                {"stats", "--help"},
                                {"export", "--help"},
                                {"report", "--help"},
                                {"backup", "--help"},
                                {"restore", "--help"},
                                {"stats", "--from", "2026-12-40"},
                                {"stats", "--from", "2026-12-02", "--to", "2026-12-01"},
                                {"export", "-o", "x.csv"},
                                {"backup", "-o"},
                                {"restore", "a.zip", "b.zip"},
                                {"statistics"}};
  for (const QStringList& arguments : runs) {
    const Result result = Run(KAZENOKI_PROGRAM, arguments, {}, WithLocale(english));
    // Help goes to standard output and messages to standard error, so joining them lets one check
    // serve both.
    const QByteArray text = result.out + result.err;
    // Without this, a run that printed nothing would pass, as all_of is true for an empty text.
    QVERIFY2(!text.isEmpty(), qPrintable(arguments.join(u' ')));
    // Each byte of a non-ASCII character in UTF-8 has its top bit set, so a single Japanese
    // character left untranslated makes this fail and prints the whole text.
    QVERIFY2(std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; }),
             text.constData());
  }
}

void CommandLineTest::versionIsTheProjects() {
  const Result result = Run(KAZENOKI_PROGRAM, {"--version"});
  QCOMPARE(result.status, 0);
  // KAZENOKI_VERSION is a string literal set by the build and is joined to its neighbours when the
  // test is compiled, so the program and the test must be built with the same version.
  QCOMPARE(result.out, QByteArray("kazenoki " KAZENOKI_VERSION "\n"));
}

// In each row the record lies in just one of the places the program might look. A wrong choice
// finds no days and gives other figures, so comparing the output with WholeHistory is enough to
// tell which folder was used.
void CommandLineTest::defaultDataFolder_data() {
  QTest::addColumn<QString>("beside");    // what is named data beside the program
  QTest::addColumn<bool>("xdgDataHome");  // XDG_DATA_HOME is set to HOME/xdg
  QTest::addColumn<QString>("record");    // where the record is; the other folders are empty

  QTest::newRow("a data/ folder beside the program: a portable copy")
      << "folder" << true << "bin/data";
  QTest::newRow("none beside: $XDG_DATA_HOME/kazenoki/data") << "" << true << "xdg/kazenoki/data";
  QTest::newRow("none beside and no XDG_DATA_HOME: ~/.local/share/kazenoki/data")
      << "" << false << ".local/share/kazenoki/data";
  QTest::newRow("a file named data beside: no data folder")
      << "file" << true << "xdg/kazenoki/data";
}

// The program copied into a folder as a package or a user would install it, with a home
// of its own.
void CommandLineTest::defaultDataFolder() {
  QFETCH(QString, beside);
  QFETCH(bool, xdgDataHome);
  QFETCH(QString, record);
  QTemporaryDir home;
  const QDir folder(home.path());
  QVERIFY(folder.mkpath("bin"));
  const QString program = folder.filePath("bin/kazenoki");
  // Copied, since the choice depends on what lies beside the program: a data folder can be put
  // there without touching the build's own. QFile::copy keeps the permissions, so the copy can be
  // run.
  QVERIFY(QFile::copy(KAZENOKI_PROGRAM, program));
  // Both folders are made in every row, so the choice between them cannot come from one of them
  // being absent.
  for (const char* empty : {"xdg/kazenoki/data", ".local/share/kazenoki/data"})
    QVERIFY(folder.mkpath(empty));
  if (beside == "folder") QVERIFY(folder.mkpath("bin/data"));
  // Opening for writing is what creates the file, which stays empty. It has the name of the data
  // folder, so testing the name alone would take it for one.
  if (beside == "file") QVERIFY(QFile(folder.filePath("bin/data")).open(QIODevice::WriteOnly));
  WriteRecord(folder.filePath(record));

  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("HOME", home.path());
  // initTestCase has set this variable for the whole test process, so it is removed here first.
  // Otherwise the row without XDG_DATA_HOME would look in the shared folder and not below HOME.
  environment.remove("XDG_DATA_HOME");
  if (xdgDataHome) environment.insert("XDG_DATA_HOME", folder.filePath("xdg"));
  const Result result = Run(program, {"stats", "--json"}, {}, environment);
  QCOMPARE(result.status, 0);
  QCOMPARE(result.out, WholeHistory);
}

// On Linux, /dev/full can be opened but refuses every write as if the disk were full. Output may
// sit in a buffer until it is flushed, so the program has to notice a failure at that point too
// and must not end with 0 after losing its output.
void CommandLineTest::outputThatCannotBeWrittenFails() {
  const Result result =
      Run(KAZENOKI_PROGRAM, {"stats", "--data", dir_.filePath("data"), "--json"}, "/dev/full");
  QCOMPARE(result.status, 1);
  QVERIFY2(result.err.contains("No space left on device"), result.err.constData());
}

void CommandLineTest::exportWritesTheCsv_data() {
  QTest::addColumn<QString>("table");
  QTest::addColumn<QByteArray>("bytes");
  // Round and arrow count from 1. Only arrow 1 of 15 December has a position; the others leave X
  // and Y empty. The last column is 1 for the first arrow of each day, the one WriteDay passes to
  // Shot, even where it has no position.
  QTest::newRow("arrows") << "arrows"
                          << QByteArray(
                                 "\xEF\xBB\xBF日付,立,本目,結果,X,Y,表示\r\n"
                                 "2026-12-01,1,1,○,,,1\r\n"
                                 "2026-12-01,1,2,○,,,0\r\n"
                                 "2026-12-01,1,3,×,,,0\r\n"
                                 "2026-12-15,1,1,○,164,110,1\r\n"
                                 "2026-12-15,1,2,○,,,0\r\n"
                                 "2026-12-15,1,3,○,,,0\r\n"
                                 "2026-12-15,1,4,○,,,0\r\n");
  // 2 hits of 3 arrows are 66.6 percent, written as 66. The column before the comment counts
  // rounds with all four hit: none on the first day and one on the second.
  QTest::newRow("days") << "days"
                        << QByteArray(
                               "\xEF\xBB\xBF日付,総本数,的中数,外れ数,失,的中率,皆中,コメント\r\n"
                               "2026-12-01,3,2,1,0,66,0,コメント\r\n"
                               "2026-12-15,4,4,0,0,100,1,コメント\r\n");
}

// The whole record; the folder named like a day file is left out and named.
void CommandLineTest::exportWritesTheCsv() {
  QFETCH(QString, table);
  QFETCH(QByteArray, bytes);
  const QString path = dir_.filePath(table + ".csv");
  const Result result = Run(
      KAZENOKI_PROGRAM, {"export", "--csv", table, "--data", dir_.filePath("data"), "-o", path});
  // A day that cannot be read does not make the export fail: the rest is written, and the day is
  // named on standard error.
  QCOMPARE(result.status, 0);
  QCOMPARE(result.out, QByteArray());
  QCOMPARE(result.err, "次の日のファイルは読めなかったため、含めていません：\n20261210.kyd\n");
  QCOMPARE(ReadWholeFile(path), bytes);
}

// The rows go to the file as the days are read: a data folder that cannot be read leaves
// the file as it was.
void CommandLineTest::exportWithoutDataLeavesTheFile() {
  const QString path = dir_.filePath("kept.csv");
  // The old content shows whether the file was emptied or replaced before the data folder turned
  // out to be missing.
  WriteWholeFile(path, "old");
  const Result result = Run(
      KAZENOKI_PROGRAM, {"export", "--csv", "days", "--data", dir_.filePath("none"), "-o", path});
  QCOMPARE(result.status, 1);
  QVERIFY2(result.err.contains("No such file or directory"), result.err.constData());
  QCOMPARE(ReadWholeFile(path), "old");
}

// On a platform that needs a display the machine does not have, as a scheduled job might
// ask for one: the command draws offscreen all the same.
void CommandLineTest::reportWritesThePage() {
  const QString path = dir_.filePath("12月.htm");
  // The page carries the day it was made. Midnight may pass while the program runs, so the date
  // before the run and the date after it are both accepted below.
  const QDate before = QDate::currentDate();
  const Result result = Run(KAZENOKI_PROGRAM, {"report", "--data", dir_.filePath("data"), "--from",
                                               "2026-12-01", "--to", "2026-12-31", "-o", path});
  QCOMPARE(result.status, 0);
  QCOMPARE(result.err, "次の日のファイルは読めなかったため、含めていません：\n20261210.kyd\n");
  const QString page = QString::fromUtf8(ReadWholeFile(path));
  QVERIFY(page.startsWith("<!DOCTYPE html>"));
  const QString made = QStringLiteral("<p>期間：2026/12/01～2026/12/31　作成：%1</p>");
  QVERIFY(page.contains(made.arg(before.toString("yyyy/MM/dd"))) ||
          page.contains(made.arg(QDate::currentDate().toString("yyyy/MM/dd"))));
  QVERIFY(
      page.contains("<tr><th scope=\"row\">2026/12/01</th><td>3</td><td>2</td><td>66</td>"
                    "<td>0</td></tr>\n<tr><th scope=\"row\">2026/12/15</th><td>4</td><td>4</td>"
                    "<td>100</td><td>1</td></tr>\n"));
  // The pictures, drawn as the analysis page draws them, at a size to print.
  QVERIFY(page.contains("<img src=\"12%E6%9C%88.files/trend.png\" width=\"800\" height=\"360\""));
  QVERIFY(
      page.contains("<img src=\"12%E6%9C%88.files/positions.png\" width=\"400\" height=\"400\""));
  const QImage chart(dir_.filePath("12月.files/trend.png"));
  QCOMPARE(chart.size(), QSize(800, 360));
  // A white corner would also be found in an empty picture, so the next check asks for pixels in
  // the colour of the rate line as well.
  QCOMPARE(chart.pixel(0, 0), qRgb(255, 255, 255));
  QVERIFY(PixelsOf(chart, RateLineColour) > 20);
  QCOMPARE(QImage(dir_.filePath("12月.files/positions.png")).size(), QSize(400, 400));
}

// A backup, then a restore of it over a record that has changed since: the dry run lists what
// it would do and writes nothing; the restore does it, after a backup of the changed record.
void CommandLineTest::backupThenRestore() {
  // A folder of its own, because this test alters and removes day files, which must not happen to
  // the shared record.
  const QTemporaryDir dir;
  const QString data = dir.filePath("data");
  WriteRecord(data);
  WriteWholeFile(data + "/Setting.ini", "[Print]\r\n");
  const QString archive = dir.filePath("backup.zip");
  Result result = Run(KAZENOKI_PROGRAM, {"backup", "--data", data, "-o", archive});
  QCOMPARE(result.status, 0);
  QCOMPARE(result.out, archive.toUtf8() + '\n');
  QCOMPARE(result.err, "次の日のファイルは読めなかったため、含めていません：\n20261210.kyd\n");
  // unzip's own test of the archive, so that it is known to open with another program than the one
  // that wrote it.
  QCOMPARE(Unzip({"-tq", archive}).status, 0);

  // Kept before the day is changed, to compare with after the restore. The three edits below give
  // each kind of difference: a day changed, a day the archive does not have, and a day gone from
  // the folder.
  const QByteArray first = ReadWholeFile(DayFilePath(data + '/', QDate(2026, 12, 1)));
  WriteWholeFile(DayFilePath(data + '/', QDate(2026, 12, 1)), "changed");
  WriteWholeFile(DayFilePath(data + '/', QDate(2026, 12, 2)), "added since");
  QFile::remove(DayFilePath(data + '/', QDate(2026, 12, 15)));
  // 15 December was removed and comes back, and 1 December differs and is replaced. 2 December was
  // added after the backup and is left, as a restore removes nothing. The folder of 10 December is
  // not in the archive, and the settings have not changed since. Actions come in the order add,
  // change, leave, sorted by name within each.
  const QByteArray plan =
      "add 20261215.kyd\nchange 20261201.kyd\nleave 20261202.kyd\nleave 20261210.kyd\n"
      "leave Setting.ini\n";
  result = Run(KAZENOKI_PROGRAM, {"restore", archive, "--data", data, "--dry-run"});
  QCOMPARE(result.status, 0);
  QCOMPARE(result.out, plan);
  QCOMPARE(result.err, QByteArray());
  // The dry run listed this day as changed, and its content is still the edited one.
  QCOMPARE(ReadWholeFile(DayFilePath(data + '/', QDate(2026, 12, 1))), "changed");

  result = Run(KAZENOKI_PROGRAM, {"restore", archive, "--data", data});
  QCOMPARE(result.status, 0);
  QCOMPARE(result.out, plan);
  QCOMPARE(ReadWholeFile(DayFilePath(data + '/', QDate(2026, 12, 1))), first);
  QVERIFY(QFileInfo::exists(DayFilePath(data + '/', QDate(2026, 12, 15))));
  QCOMPARE(ReadWholeFile(DayFilePath(data + '/', QDate(2026, 12, 2))), "added since");
  // Asks for the backups in the test process itself, which finds the same folder as the program
  // because initTestCase set XDG_DATA_HOME for both. Exactly one is expected: a second would mean
  // that the dry run had made one too.
  const std::vector<BackupArchive> backups = ListBackups(BackupFolder(data + '/'));
  QCOMPARE(backups.size(), size_t(1));
  QCOMPARE(result.err,
           "kazenoki restore: 戻す前の記録は " + backups[0].path.toUtf8() + " にあります\n");
  // The automatic backup holds the day as it was just before the restore, not as the archive had
  // it, so the restore can be undone.
  QCOMPARE(Unzip({"-p", backups[0].path, "20261201.kyd"}).out, "changed");
}

void CommandLineTest::restoreRefusedWhileAWindowHasTheRecord() {
  const QTemporaryDir dir;
  const QString data = dir.path() + u'/';
  WriteWholeFile(data + "20261201.kyd", "mine");
  const QString archive = dir_.filePath("one.zip");
  WriteRawZip(archive, {{"20261201.kyd", "from the archive", {}}});
  // The test itself holds the lock that a window would hold. The pointer has to live until the
  // last run below, since destroying a QLockFile releases the lock and the restore would then go
  // ahead.
  const std::unique_ptr<QLockFile> window = LockDataFolder(data);
  QVERIFY(window);
  const Result result = Run(KAZENOKI_PROGRAM, {"restore", archive, "--data", data});
  QCOMPARE(result.status, 1);
  QCOMPARE(QString::fromUtf8(result.err),
           "kazenoki restore: " + DataFolderInUseMessage(data) + '\n');
  QCOMPARE(ReadWholeFile(data + "20261201.kyd"), "mine");
  // A dry run only looks.
  QCOMPARE(Run(KAZENOKI_PROGRAM, {"restore", archive, "--data", data, "--dry-run"}).out,
           "change 20261201.kyd\n");
}

void CommandLineTest::checkThenMergeConflictCopies() {
  const QTemporaryDir dir;
  const QString data = dir.path() + u'/';
  // Two forms of name that a conflict copy may have, one marked with dots and the other with
  // brackets. Both begin with the date of the day they are a copy of.
  const QString agreeing = "20261201.sync-conflict-20261205-173636-ABCDEFG.kyd";
  const QString differing = "20261202 (conflicted copy 2026-12-05 173636).kyd";
  // The first pair can be merged: the day has arrows 1 and 2, and its copy leaves these two blank
  // and has arrows 3 and 4. The second pair cannot, as arrow 1 is a hit in one and a miss in the
  // other.
  WriteWholeFile(data + "20261201.kyd", HandMadeDay("○○").Comment({"道場"}).File());
  WriteWholeFile(data + agreeing, HandMadeDay("・・××").Comment({"家"}).File());
  WriteWholeFile(data + "20261202.kyd", HandMadeDay("○").File());
  WriteWholeFile(data + differing, HandMadeDay("×").File());
  QDir().mkdir(data + "20261210.kyd");
  QDir().mkdir(data + "Print.files");
  WriteWholeFile(data + "Print.files/Hitting.bmp.~kazenoki-tmp-Ab3dE9", "cut off");

  // In English, as its lines are read here.
  const QProcessEnvironment english = WithLocale({"LANG=C.UTF-8"});
  const Result check = Run(KAZENOKI_PROGRAM, {"check", "--data", data}, {}, english);
  // Status 1 tells a script that something was found, though the check itself ran to its end.
  QCOMPARE(check.status, 1);
  const QList<QByteArray> lines = check.out.split('\n');
  // Four findings, and an empty last part, because the output ends with a line break.
  QCOMPARE(lines.size(), 5);
  QCOMPARE(lines[0], agreeing.toUtf8() + ": conflict copy of 2026-12-01");
  QCOMPARE(lines[1], differing.toUtf8() + ": conflict copy of 2026-12-02");
  QVERIFY(lines[2].startsWith("20261210.kyd: Cannot open the file " + data.toUtf8()));
  QCOMPARE(lines[3], "Print.files/Hitting.bmp.~kazenoki-tmp-Ab3dE9: leftover of a cut-off write");

  const Result merge = Run(KAZENOKI_PROGRAM, {"merge", "--data", data}, {}, english);
  // One copy was merged, but the other still needs a person to decide, so the status is 1 and not
  // 0.
  QCOMPARE(merge.status, 1);
  QCOMPARE(merge.out, agreeing.toUtf8() + ": merged into 20261201.kyd\n" + differing.toUtf8() +
                          ": arrows 1 differ: open the day in the window\n");
  DayRecord record;
  // ReadDayFile returns the comment's lines and fills in the record. Differing comments are both
  // kept, the day's own first, with a line of hyphens between them.
  QCOMPARE(ReadDayFile(ReadWholeFile(data + "20261201.kyd"), record),
           (QStringList{"道場", "----------", "家"}));
  // Arrows 1 and 2 are from the day itself and 3 and 4 from the copy. The copy is gone once its
  // content is in the day file.
  QCOMPARE(record.Hit, Results("○○××"));
  QVERIFY(!QFile::exists(data + agreeing));
  // Where the two disagree, the day's own file keeps its content: merge does not pick a side.
  QCOMPARE(ReadWholeFile(data + "20261202.kyd"), HandMadeDay("○").File());

  // Clears away what merge left: the copy that disagreed, the unreadable folder and the cut-off
  // file. Both commands must then end with 0. Only their statuses are compared, so these runs can
  // do without the English environment.
  QFile::remove(data + differing);
  QDir().rmdir(data + "20261210.kyd");
  QFile::remove(data + "Print.files/Hitting.bmp.~kazenoki-tmp-Ab3dE9");
  QCOMPARE(Run(KAZENOKI_PROGRAM, {"check", "--data", data}).status, 0);
  QCOMPARE(Run(KAZENOKI_PROGRAM, {"merge", "--data", data}).status, 0);
}

// Makes a main without a GUI application, so the test itself needs no display; QImage can read the
// report's pictures without one. The moc file is included below because the class with Q_OBJECT is
// defined in this source file and not in a header.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_command_line.moc"
