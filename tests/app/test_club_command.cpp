/*
 * Runs the program's club command as a separate process on a small generated club and checks its
 * status, output and messages. Each test builds its own GeneratedClub in a temporary folder and
 * passes that path to Run, which hands back the exit code and both output streams. The expected
 * figures follow from the members' fixed daily patterns, so a change to a pattern or an interval
 * changes the numbers in several tests. The member figures are also compared with what the stats
 * command says of the same folder.
 */
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "common/files.h"
#include "common/recorded_days.h"
#include "practice/day_files.h"

namespace {

struct Result {
  int status;
  QByteArray out;
  QByteArray err;
};

// Waits at most 30 seconds. A program that does not start, hangs or crashes ends the whole test
// run through qFatal, so a Result always carries the exit code of a normal end.
Result Run(const QStringList& arguments) {
  QProcess process;
  process.start(QStringLiteral(KAZENOKI_PROGRAM), arguments);
  if (!process.waitForFinished(30'000) || process.exitStatus() != QProcess::NormalExit)
    qFatal("kazenoki did not end normally");
  return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// Text that is not a JSON object gives an empty object, whose values read as 0 or empty, so the
// comparisons with expected figures fail rather than crash.
QJsonObject JsonOf(const QByteArray& text) { return QJsonDocument::fromJson(text).object(); }

// A club of three members who hit at different rates over a fortnight of December, one of
// them with a day file that cannot be read, and a club.ini that puts the last first.
class GeneratedClub {
 public:
  // The members come first, since mkdir creates only the last folder of a path and needs 鈴木's to
  // exist.
  GeneratedClub() {
    // Each member shoots on every day, second or third day, rounds of 4 with this pattern.
    Member(QStringLiteral("yamada"), 1, QStringLiteral("○○○× ○○○○"));
    // Every second day from the 1st gives the odd dates only, which leaves the 8th free for the
    // folder made below.
    Member(QStringLiteral("鈴木"), 2, QStringLiteral("○××× ○×○×"));
    // The 失 counts among the 8 arrows of the day but not as a hit: 1 hit and 1 fault a day.
    Member(QStringLiteral("abe"), 3, QStringLiteral("××失× ○×××"));
    QDir().mkdir(folder("鈴木/20261208.kyd"));  // a folder named like a day file
    WriteWholeFile(folder("club.ini"), "[鈴木]\nname=鈴木 花子\n");
  }
  QString path() const { return dir.path(); }
  QString folder(const QString& name) const { return dir.path() + u'/' + name; }

 private:
  // Writes the same results on the 1st and every every-th day after it up to the 14th: 14 days for
  // 1, 7 for 2, 5 for 3. One arrow a day gets a position, which moves with the date.
  void Member(const QString& name, int every, const QString& results) {
    QDir(dir.path()).mkdir(name);
    for (int day = 1; day <= 14; day += every)
      WriteWholeFile(DayFilePath(folder(name) + u'/', QDate(2026, 12, day)),
                     HandMadeDay(results).Shot(0, {100 + day, 150}).File());
  }

  // Deletes the folder when the club goes out of scope, so the club has to outlive every Run that
  // reads it.
  QTemporaryDir dir;
};

}  // namespace

class ClubCommandTest : public QObject {
  Q_OBJECT
 private slots:
  void membersAreTheirOwnStats_data();
  void membersAreTheirOwnStats();
  void clubFiguresAreAllArrowsTogether();
  void csvHasARowForEachMember();
  void errors_data();
  void errors();
};

void ClubCommandTest::membersAreTheirOwnStats_data() {
  QTest::addColumn<QStringList>("period");
  QTest::newRow("whole record") << QStringList();
  QTest::newRow("from and to") << QStringList{"--from", "2026-12-04", "--to", "2026-12-10"};
  QTest::newRow("from alone") << QStringList{"--from", "2026-12-09"};
}

// The same period goes to both commands. Once the name is taken out, a member's object must equal
// the whole output of stats for that folder, so a figure added to only one of the two commands
// fails here.
void ClubCommandTest::membersAreTheirOwnStats() {
  QFETCH(QStringList, period);
  GeneratedClub club;
  const Result result = Run(QStringList{"club", "--club", club.path(), "--json"} + period);
  QCOMPARE(result.status, 0);
  const QJsonArray members = JsonOf(result.out)[QStringLiteral("members")].toArray();
  QCOMPARE(members.size(), 3);
  const QStringList folders{"鈴木", "abe", "yamada"};  // club.ini's first, then by code point
  const QStringList names{"鈴木 花子", "abe", "yamada"};
  for (int m = 0; m < 3; ++m) {
    QJsonObject member = members[m].toObject();
    QCOMPARE(member.take(QStringLiteral("name")).toString(), names[m]);
    const Result stats =
        Run(QStringList{"stats", "--data", club.folder(folders[m]), "--json"} + period);
    // An unreadable day is no failure: 鈴木's folder holds one within the first two periods, and 0
    // is still expected.
    QCOMPARE(stats.status, 0);
    QCOMPARE(member, JsonOf(stats.out));
  }
  // The members' rates differ, as generated.
  QVERIFY(members[2][QStringLiteral("rate")].toInt() > members[0][QStringLiteral("rate")].toInt());
  // A member's days are all alike, so the rates are the same in each period: 7 of 8 is 87, 3 of 8
  // is 37 and 1 of 8 is 12.
  QVERIFY(members[0][QStringLiteral("rate")].toInt() > members[1][QStringLiteral("rate")].toInt());
}

void ClubCommandTest::clubFiguresAreAllArrowsTogether() {
  GeneratedClub club;
  const Result result = Run({"club", "--club", club.path(), "--json"});
  QCOMPARE(result.status, 0);
  const QJsonObject json = JsonOf(result.out);
  const QJsonObject figures = json[QStringLiteral("club")].toObject();
  // yamada shoots on 14 days, 鈴木 on 7 (and has a file that cannot be read), abe on 5; 8
  // arrows a day.
  QCOMPARE(figures[QStringLiteral("from")].toString(), QStringLiteral("2026-12-01"));
  QCOMPARE(figures[QStringLiteral("to")].toString(), QStringLiteral("2026-12-14"));
  QCOMPARE(figures[QStringLiteral("arrows")].toInt(), (14 + 7 + 5) * 8);
  // Hits a day times days: 98 for yamada, 21 for 鈴木 and 5 for abe, 124 of 208 arrows.
  QCOMPARE(figures[QStringLiteral("hits")].toInt(), 14 * 7 + 7 * 3 + 5 * 1);
  QCOMPARE(figures[QStringLiteral("faults")].toInt(), 5);
  QCOMPARE(figures[QStringLiteral("days")].toInt(), 14);  // the dates on which anyone shot
  // Only yamada's second round is all hits, once a day.
  QCOMPARE(figures[QStringLiteral("all_hit_rounds")].toInt(), 14);
  // Four in a row: yamada's from the first day on, the earliest.
  QCOMPARE(figures[QStringLiteral("longest_run")].toObject(),
           (QJsonObject{{"hits", 4}, {"date", "2026-12-01"}}));
  QCOMPARE(figures[QStringLiteral("positions")][QStringLiteral("count")].toInt(), 14 + 7 + 5);
  QCOMPARE(figures[QStringLiteral("skipped_files")].toInt(), 1);
  QVERIFY(result.err.contains("20261208.kyd"));
}

// Covers the 8th to the 14th, where 鈴木 shoots on 3 days, abe on 2 and yamada on 7. Rates are cut,
// not rounded: 9 of 24 is 37.5 and stands as 37. The club's first arrows hit 14 + 6 + 2 of 24
// times, which gives 91. Its last column is the change from the seven days before: 64 of 112 is
// 57, and 62 - 57 = 5, though no member's own rate moved.
void ClubCommandTest::csvHasARowForEachMember() {
  GeneratedClub club;
  QTemporaryDir out;
  const QString path = out.filePath(QStringLiteral("部_2026-12.csv"));
  const Result result = Run({"club", "--club", club.path(), "--from", "2026-12-08", "--to",
                             "2026-12-14", "--csv", "-o", path});
  QCOMPARE(result.status, 0);
  const QByteArray bytes = ReadWholeFile(path);
  // The file opens with the three bytes of the UTF-8 byte order mark, which the comparison below
  // skips.
  QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
  QCOMPARE(SplitCrLf(bytes.sliced(3)),
           (QList<QByteArray>{
               "部員,期間の初日,期間の最終日,練習日数,本数,的中,的中率,1本目,2本目,3本目,4本目,"
               "皆中,最長連続,前期間比",
               "鈴木 花子,2026-12-08,2026-12-14,3,24,9,37,100,0,50,0,0,1,0",
               "abe,2026-12-08,2026-12-14,2,16,2,12,50,0,0,0,0,1,0",
               "yamada,2026-12-08,2026-12-14,7,56,49,87,100,100,100,50,7,4,0",
               "部,2026-12-08,2026-12-14,7,96,60,62,91,58,70,29,7,4,5",
           }));
}

// Status 2 stands for a command line that is incomplete or malformed, 1 for a club folder that
// cannot be used. "CLUB" is a placeholder, as no club exists yet when the rows are made.
void ClubCommandTest::errors_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<int>("status");
  QTest::newRow("no club folder") << QStringList{"club", "--json"} << 2;
  QTest::newRow("neither json nor csv") << QStringList{"club", "--club", "CLUB"} << 2;
  QTest::newRow("csv without a file") << QStringList{"club", "--club", "CLUB", "--csv"} << 2;
  QTest::newRow("bad date") << QStringList{"club",   "--club",     "CLUB",
                                           "--from", "2026-13-01", "--json"}
                            << 2;
  QTest::newRow("club folder missing")
      << QStringList{"club", "--club", "CLUB/nowhere", "--json"} << 1;
  QTest::newRow("a file for a club folder")
      << QStringList{"club", "--club", "CLUB/club.ini", "--json"} << 1;
}

void ClubCommandTest::errors() {
  QFETCH(QStringList, arguments);
  QFETCH(int, status);
  GeneratedClub club;
  // The replacement is case-sensitive, so the command word "club" and the option "--club" are left
  // alone.
  arguments.replaceInStrings(QStringLiteral("CLUB"), club.path());
  const Result result = Run(arguments);
  QCOMPARE(result.status, status);
  // A failed command keeps standard output empty, so a caller reading JSON from it never gets half
  // a result; the message goes to standard error.
  QVERIFY(result.out.isEmpty());
  QVERIFY(result.err.startsWith("kazenoki club: "));
}

// Needs no display: the main it defines sets up a QCoreApplication. The .moc include after it
// supplies the meta-object code for a Q_OBJECT class declared in a .cpp file.
QTEST_GUILESS_MAIN(ClubCommandTest)
#include "test_club_command.moc"
