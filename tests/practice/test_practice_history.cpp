/*
 * Runs a practice history against real day files in a temporary folder. A test writes, touches or
 * removes files, then calls Refresh to compare the folder with what is held, or tells the history
 * of a single day through DayWritten, DayEdited or DayErased. Contents are compared as short text
 * lines, and revisions as numbers that must grow on a change and stand still without one. The
 * order of calls matters: what is told before the first Refresh is not kept, and a file is written
 * or removed before the history hears of it. ReadEachDay, which reads a folder without a history,
 * is held to the same rules.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "common/files.h"
#include "common/recorded_days.h"
#include "practice/day_file.h"
#include "practice/day_files.h"
#include "practice/day_reading.h"
#include "practice/file_io.h"
#include "practice/practice_history.h"

namespace {

// The days of these tests lie in December 2026, so D(3) is the day of the file 20261203.kyd.
QDate D(int day) { return QDate(2026, 12, day); }

// A day whose first `hits` arrows hit.
HandMadeDay Hits(int hits) { return HandMadeDay(QString(hits, u'○')); }

// Its file, with a one-line comment.
QByteArray DayFileOf(int hits, const QString& comment) {
  // The date of the day comes from the name the bytes are written under, not from the bytes: equal
  // contents may stand for different days.
  return Hits(hits).Comment({comment}).File();
}

// The folder is deleted with its contents when the object goes out of scope, so a test declares it
// before the history that reads from it.
class DataFolder {
 public:
  // The closing slash is needed: file names are appended to this path as they are, here and in the
  // tests.
  QString path() const { return dir.path() + u'/'; }
  void Write(const QString& name, const QByteArray& bytes) const {
    WriteWholeFile(path() + name, bytes);
  }
  // Sets a file's modification time, so that a rewrite within the same tick still shows.
  void Touch(const QString& name, qint64 seconds) const {
    // The first entry is the access time and the second the modification time. Both are whole
    // seconds, so the same number set twice gives exactly the same stamp.
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    // A failure ends the whole run, because QVERIFY would only return from this helper and the
    // test would go on with a wrong time.
    if (::utimensat(AT_FDCWD, QFile::encodeName(path() + name).constData(), times, 0) != 0)
      qFatal("cannot touch %s", qPrintable(name));
  }

  QTemporaryDir dir;
};

// A day as "date:hits:comment".
QString Line(const RecordedDay& day) {
  // One call of arg fills the three places at once, so a "%1" inside a comment would stay as it
  // is. A day of one hit gives "2026-12-01:1:first"; a day with no comment ends in the second
  // colon.
  return QStringLiteral("%1:%2:%3")
      .arg(day.date().toString(Qt::ISODate), QString::number(day.figures().results.hits),
           day.comment().join(u'|'));
}

// Each day of the history.
QStringList Summary(const PracticeHistory& history) {
  // The order of AllDays is kept, so comparing a summary also checks that the days come in order
  // of date.
  QStringList days;
  for (const RecordedDay& day : history.AllDays()) days.append(Line(day));
  return days;
}

}  // namespace

// QTest calls the private slots in the order declared here, and a slot ending in _data supplies
// the rows for the one of the same name. Each test makes its own folder and history, so none
// depends on another.
class PracticeHistoryTest : public QObject {
  Q_OBJECT
 private slots:
  void fillsFromDayFilesOnly();
  void refreshRereadsOnlyChangedFiles();
  void dayCycleKeepsItCurrentWithoutReading();
  void unwrittenDayStaysAsToldUntilWrittenOrErased_data();
  void unwrittenDayStaysAsToldUntilWrittenOrErased();
  void revisionsTellWhatChanged();
  void periodsAndDays();
  void folderThatCannotBeListed();
  void revisionGrowsWithEveryChangeAlone();
  void readsEachDayAsTheHistoryHoldsIt_data();
  void readsEachDayAsTheHistoryHoldsIt();
};

void PracticeHistoryTest::fillsFromDayFilesOnly() {
  DataFolder folder;
  folder.Write("20261201.kyd", DayFileOf(1, "first"));
  folder.Write("20261202.KYD", DayFileOf(2, "upper case"));
  // Written before its lower-case twin, so the order of writing cannot be what makes the
  // lower-case name win.
  folder.Write("20261203.Kyd", DayFileOf(9, "mixed case, second"));
  folder.Write("20261203.kyd", DayFileOf(3, "lower case wins"));
  // Near misses of a day's name: seven digits, nine digits, a letter or dot in front, a further
  // ending, another ending. They must be passed over silently, neither read as days nor counted as
  // skipped.
  for (const char* odd : {"2026120.kyd", "202612040.kyd", "x20261205.kyd", "20261206.kyd.bak",
                          "20261207.txt", "Setting.ini", ".20261208.kyd"})
    folder.Write(odd, DayFileOf(5, "not a day"));
  // A folder with a day's name is listed but cannot be read as a file, whatever rights the user
  // running the test has.
  QDir(folder.path()).mkdir("20261209.kyd");
  // Named as a day file, but no day's: a file that cannot be read.
  folder.Write("20260230.kyd", DayFileOf(5, "no such day"));
  // There is no month 13. The upper-case ending shows that such names are also matched without
  // regard to case.
  folder.Write("20261332.KYD", DayFileOf(5, "no such day"));

  PracticeHistory history(folder.path());
  // Making a history reads nothing: the files are already there, yet it stays empty until Refresh.
  QVERIFY(!history.isFilled());
  QVERIFY(history.AllDays().empty());
  history.Refresh();
  QVERIFY(history.isFilled());
  QCOMPARE(Summary(history), (QStringList{"2026-12-01:1:first", "2026-12-02:2:upper case",
                                          "2026-12-03:3:lower case wins"}));
  // The three are the folder and the two impossible dates. The mixed-case file of the 3rd is not
  // among them: another file holds its day, but nothing failed.
  QCOMPARE(history.skippedFiles(), 3);
  // This is not the order of the names, in which 20260230 would come first: the unreadable entry
  // of a real date goes before the impossible dates.
  QCOMPARE(history.skippedFileNames(),
           (QStringList{"20261209.kyd", "20260230.kyd", "20261332.KYD"}));
  // Entries that cannot be read are no error of the folder, which itself was listed.
  QCOMPARE(history.folderError(), QString());
}

void PracticeHistoryTest::refreshRereadsOnlyChangedFiles() {
  DataFolder folder;
  folder.Write("20261201.kyd", DayFileOf(1, "unchanged"));
  folder.Write("20261202.kyd", DayFileOf(2, "to change"));
  folder.Write("20261203.kyd", DayFileOf(3, "to remove"));
  // A fixed time, so that the later rewrite can be given the same one again.
  folder.Touch("20261201.kyd", 1'700'000'000);
  // Counts as one skipped file now, so that its removal below must bring the count back to 0.
  QDir(folder.path()).mkdir("20261204.kyd");
  PracticeHistory history(folder.path());
  history.Refresh();
  QCOMPARE(history.skippedFiles(), 1);

  // Same size and time: a refresh must not read it, so the garbage never shows.
  folder.Write("20261201.kyd", QByteArray(DayFileOf(1, "unchanged").size(), '?'));
  // The write has just set the present time. Without putting the old one back, the refresh would
  // see a change and read the garbage.
  folder.Touch("20261201.kyd", 1'700'000'000);
  folder.Write("20261202.kyd", DayFileOf(4, "changed"));
  QFile::remove(folder.path() + "20261203.kyd");
  folder.Write("20261205.kyd", DayFileOf(5, "new"));
  QDir(folder.path()).rmdir("20261204.kyd");
  history.Refresh();
  QCOMPARE(Summary(history),
           (QStringList{"2026-12-01:1:unchanged", "2026-12-02:4:changed", "2026-12-05:5:new"}));
  QCOMPARE(history.skippedFiles(), 0);

  // A new time is a change, even at the same size.
  folder.Touch("20261201.kyd", 1'700'000'001);
  history.Refresh();
  // The question marks are read at last. They make a day of no hits and no comment, not a skipped
  // file.
  QCOMPARE(Summary(history).first(), QStringLiteral("2026-12-01:0:"));
}

void PracticeHistoryTest::dayCycleKeepsItCurrentWithoutReading() {
  DataFolder folder;
  folder.Write("20261202.kyd", DayFileOf(2, "second"));
  folder.Write("20261203.kyd", DayFileOf(3, "third"));
  PracticeHistory history(folder.path());
  // Neither of these two days has a file, so if the history kept what it is told this early, the
  // summary after the refresh would show them.
  history.DayWritten(D(1), Hits(1).record(), {"before the first refresh"});
  history.DayEdited(D(4), Hits(4).record(), {"before the first refresh"});
  QVERIFY(history.AllDays().empty());
  history.Refresh();
  QCOMPARE(Summary(history), (QStringList{"2026-12-02:2:second", "2026-12-03:3:third"}));

  // The window writes or erases the file, then tells the history. Here the file written
  // and what the history is told differ, to show that it takes what it is told...
  folder.Write("20261201.kyd", DayFileOf(1, "on disk"));
  // The file says 1 hit and the call says 7, so the summary tells which of the two was taken.
  history.DayWritten(D(1), Hits(7).record(), {"told"});
  QFile::remove(folder.path() + "20261202.kyd");
  history.DayErased(D(2));
  QCOMPARE(Summary(history), (QStringList{"2026-12-01:7:told", "2026-12-03:3:third"}));
  // ...and that it took the file's stamp then: a refresh does not read the file again.
  history.Refresh();
  QCOMPARE(Summary(history), (QStringList{"2026-12-01:7:told", "2026-12-03:3:third"}));
}

void PracticeHistoryTest::unwrittenDayStaysAsToldUntilWrittenOrErased_data() {
  // An empty array in either file column means that no file is written at that point.
  QTest::addColumn<QByteArray>("fileBefore");     // the day's file when the day is opened
  QTest::addColumn<QByteArray>("fileByAnother");  // what another program then writes there
  QTest::addColumn<QString>("comment");
  QTest::addColumn<bool>("erased");
  QTest::newRow("no file yet, then written") << QByteArray() << QByteArray() << "typed" << false;
  QTest::newRow("no file yet, another program makes one, then erased")
      << QByteArray() << DayFileOf(7, "by another") << "typed" << true;
  QTest::newRow("file changed by another program, then written")
      << DayFileOf(1, "on disk") << DayFileOf(7, "by another") << "typed" << false;
  QTest::newRow("a comment that no file can hold, then erased")
      << DayFileOf(1, "on disk") << QByteArray() << "弓🏹" << true;
}

void PracticeHistoryTest::unwrittenDayStaysAsToldUntilWrittenOrErased() {
  QFETCH(QByteArray, fileBefore);
  QFETCH(QByteArray, fileByAnother);
  QFETCH(QString, comment);
  QFETCH(bool, erased);
  DataFolder folder;
  folder.Write("20261202.kyd", DayFileOf(2, "other day"));
  if (!fileBefore.isEmpty()) folder.Write("20261201.kyd", fileBefore);
  PracticeHistory history(folder.path());
  history.Refresh();

  // Taken after the first refresh, so that the growth checked next can come from the edit alone.
  std::uint64_t revision = history.revision();
  // Only told, not written. The 3 hits differ from those of the files in the rows, 1 and 7, so the
  // summary shows where the day came from.
  history.DayEdited(D(1), Hits(3).record(), {comment});
  QCOMPARE_GT(history.revision(), revision);
  revision = history.revision();
  // The same content told twice is no change, so a caller may repeat it without making readers of
  // the revision start again.
  history.DayEdited(D(1), Hits(3).record(), {comment});
  QCOMPARE(history.revision(), revision);
  const QStringList told{"2026-12-01:3:" + comment, "2026-12-02:2:other day"};
  QCOMPARE(Summary(history), told);

  // A refresh neither drops the day nor reads its file instead.
  if (!fileByAnother.isEmpty()) {
    folder.Write("20261201.kyd", fileByAnother);
    // A time far in the past, so the stamp surely differs from that of the file the first refresh
    // saw.
    folder.Touch("20261201.kyd", 1'700'000'000);
  }
  history.Refresh();
  QCOMPARE(Summary(history), told);
  QCOMPARE(history.revision(), revision);

  // The day cycle ends it: from then on the day is what its file holds.
  if (erased) {
    QFile::remove(folder.path() + "20261201.kyd");
    // Erasing also ends the unwritten state: if the typed day were still held, it would reappear
    // in the summary.
    history.DayErased(D(1));
    QCOMPARE(Summary(history), QStringList{"2026-12-02:2:other day"});
  } else {
    // With 4 hits instead of the 3 told before, the summary shows that the written day has
    // replaced the typed one.
    folder.Write("20261201.kyd", DayFileOf(4, "written"));
    history.DayWritten(D(1), Hits(4).record(), {"written"});
    QCOMPARE(Summary(history), (QStringList{"2026-12-01:4:written", "2026-12-02:2:other day"}));
    // Told again what it now holds as written, the day stays what its file holds.
    const std::uint64_t written = history.revision();
    // This edit must not mark the day as unwritten again. If it did, the last refresh of this test
    // would keep the 4 hits and not read the 9 of the later file.
    history.DayEdited(D(1), Hits(4).record(), {"written"});
    QCOMPARE(history.revision(), written);
  }
  QCOMPARE_GT(history.revision(), revision);
  folder.Write("20261201.kyd", DayFileOf(9, "later"));
  // Differs both from the time set above and from the present, so the refresh has to notice the
  // file.
  folder.Touch("20261201.kyd", 1'700'000'100);
  history.Refresh();
  QCOMPARE(Summary(history), (QStringList{"2026-12-01:9:later", "2026-12-02:2:other day"}));
}

void PracticeHistoryTest::revisionsTellWhatChanged() {
  DataFolder folder;
  for (int day : {1, 2, 3}) folder.Write(DayKey(D(day)) + ".kyd", DayFileOf(day, "c"));
  folder.Touch("20261201.kyd", 1'700'000'000);
  PracticeHistory history(folder.path());
  history.Refresh();
  // DayRevision takes a place in AllDays, not a date: 0 is the 1st here, and places shift once a
  // day before them goes.
  const auto dayRevisions = [&history] {
    QList<std::uint64_t> revisions;
    for (size_t i = 0; i < history.AllDays().size(); ++i) revisions.append(history.DayRevision(i));
    return revisions;
  };
  const QList<std::uint64_t> filled = dayRevisions();
  // The days filled by a single refresh still get three different revisions.
  QCOMPARE(QSet<std::uint64_t>(filled.begin(), filled.end()).size(), 3);

  std::uint64_t revision = history.revision();
  history.Refresh();
  QCOMPARE(history.revision(), revision);
  QCOMPARE(dayRevisions(), filled);

  // Each change grows the revision; only the changed day's own revision moves.
  folder.Write("20261201.kyd", DayFileOf(4, "changed"));
  folder.Touch("20261201.kyd", 1'700'000'001);
  history.Refresh();
  QCOMPARE_GT(history.revision(), revision);
  QCOMPARE_GT(dayRevisions()[0], filled[0]);
  // The 2nd and 3rd keep their revisions, so whatever was worked out from them can be kept too.
  QCOMPARE(dayRevisions().sliced(1), filled.sliced(1));

  revision = history.revision();
  history.DayWritten(D(2), Hits(5).record(), {"written"});
  QCOMPARE_GT(history.revision(), revision);
  // The day's new revision exceeds the whole history's former one. A reader who kept only that one
  // number can thus tell which days have changed since.
  QCOMPARE_GT(dayRevisions()[1], revision);
  QCOMPARE(dayRevisions()[2], filled[2]);

  revision = history.revision();
  history.DayErased(D(3));
  QCOMPARE_GT(history.revision(), revision);

  revision = history.revision();
  QFile::remove(folder.path() + "20261202.kyd");
  history.Refresh();
  QCOMPARE_GT(history.revision(), revision);
}

void PracticeHistoryTest::periodsAndDays() {
  DataFolder folder;
  // Each day has as many hits as its number, and the gaps between the days give periods without
  // any.
  for (int day : {1, 5, 6, 31}) folder.Write(DayKey(D(day)) + ".kyd", DayFileOf(day, "c"));
  PracticeHistory history(folder.path());
  history.Refresh();

  const auto dates = [&history](QDate first, QDate last) {
    QList<int> days;
    for (const RecordedDay& day : history.Days(first, last)) days.append(day.date().day());
    return days;
  };
  // Both ends belong to the period.
  QCOMPARE(dates(D(1), D(31)), (QList<int>{1, 5, 6, 31}));
  QCOMPARE(dates(D(5), D(6)), (QList<int>{5, 6}));
  QCOMPARE(dates(D(2), D(4)), (QList<int>{}));
  // A period whose end comes before its start is empty; the ends are not swapped.
  QCOMPARE(dates(D(6), D(5)), (QList<int>{}));
  // The ends need not be days of the record: this period starts a month before the first one.
  QCOMPARE(dates(QDate(2026, 11, 1), D(1)), (QList<int>{1}));
  QCOMPARE(history.Day(D(6))->figures().results.hits, 6);
  // A date without a day gives a null pointer, which callers must check before using the day.
  QVERIFY(history.Day(D(7)) == nullptr);
}

void PracticeHistoryTest::folderThatCannotBeListed() {
  DataFolder folder;
  // A plain file in place of the folder fails to list for any user, whereas withdrawn rights would
  // not stop an administrator.
  folder.Write("data", "a file where the folder should be");
  PracticeHistory history(folder.path() + "data/");
  history.Refresh();
  // Filled means that a refresh has been tried, not that it succeeded; folderError tells the two
  // apart.
  QVERIFY(history.isFilled());
  QVERIFY(history.AllDays().empty());
  QVERIFY(!history.folderError().isEmpty());
  // The empty dates leave the period open. The reading reports its failure in the result and must
  // not call the function for a day.
  const DayReading reading =
      ReadEachDay(folder.path() + "data/", {}, {}, [](const RecordedDay&) { QFAIL("a day read"); });
  QCOMPARE(reading.folderError, history.folderError());
}

void PracticeHistoryTest::revisionGrowsWithEveryChangeAlone() {
  DataFolder folder;
  folder.Write("20261201.kyd", DayFileOf(1, "first"));
  PracticeHistory history(folder.path());
  std::uint64_t seen = history.revision();
  // Each call also moves the mark forward, so it answers for the time since the previous call.
  // Calling it twice for one step would give false the second time.
  const auto changed = [&history, &seen] {
    const bool grown = history.revision() > seen;
    seen = history.revision();
    return grown;
  };
  history.DayWritten(D(2), Hits(2).record(), {"before the first refresh"});
  // What is told before the first refresh is dropped, so it must not count as a change either.
  QVERIFY(!changed());
  history.Refresh();
  QVERIFY(changed());
  history.Refresh();
  QVERIFY(!changed());
  // The window writes or erases the file, then tells the history.
  folder.Write("20261202.kyd", DayFileOf(2, "written"));
  history.DayWritten(D(2), Hits(2).record(), {"written"});
  QVERIFY(changed());
  // DayWritten has noted the file's stamp, so the refresh finds nothing new and the revision
  // stands still.
  history.Refresh();
  QVERIFY(!changed());
  history.DayErased(D(3));  // no such day
  QVERIFY(!changed());
  QFile::remove(folder.path() + "20261202.kyd");
  history.DayErased(D(2));
  QVERIFY(changed());
  history.Refresh();
  QVERIFY(!changed());
  // Another program adds a day, or a file that cannot be read.
  folder.Write("20261203.kyd", DayFileOf(3, "new"));
  history.Refresh();
  QVERIFY(changed());
  QDir(folder.path()).mkdir("20261204.kyd");
  history.Refresh();
  // No day changes here, but the list of skipped files does, and that counts as a change too.
  QVERIFY(changed());
  QCOMPARE(history.skippedFiles(), 1);
}

// Makes a main function with no graphical application, so the tests run without a display. The moc
// include belongs here because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_GUILESS_MAIN(PracticeHistoryTest)
#include "test_practice_history.moc"

void PracticeHistoryTest::readsEachDayAsTheHistoryHoldsIt_data() {
  QTest::addColumn<QDate>("first");  // invalid: open
  QTest::addColumn<QDate>("last");
  QTest::addColumn<QStringList>("days");
  QTest::addColumn<QStringList>("skipped");

  const QStringList all{"2026-12-01:1:first", "2026-12-03:3:lower case wins",
                        "2026-12-04:4:read after the folder"};
  // The 4th is both read and named: its lower-case entry is a folder, so the day comes from the
  // upper-case file.
  QTest::newRow("the whole record")
      << QDate() << QDate() << all << QStringList{"20261202.kyd", "20261204.kyd"};
  // The unreadable 2nd lies before the period and is therefore not named.
  QTest::newRow("from a day on") << D(3) << QDate() << all.sliced(1) << QStringList{"20261204.kyd"};
  // The last day belongs to the period, so the unreadable 2nd is named although it gives no day.
  QTest::newRow("up to a day") << QDate() << D(2) << all.first(1) << QStringList{"20261202.kyd"};
  QTest::newRow("between days") << D(5) << D(30) << QStringList() << QStringList();
}

// Day by day, by the history's rules: of several files of a date, the first that can be
// read holds the day, and those that cannot are named.
void PracticeHistoryTest::readsEachDayAsTheHistoryHoldsIt() {
  QFETCH(QDate, first);
  QFETCH(QDate, last);
  QFETCH(QStringList, days);
  QFETCH(QStringList, skipped);
  DataFolder folder;
  folder.Write("20261201.kyd", DayFileOf(1, "first"));
  QDir(folder.path()).mkdir("20261202.kyd");
  folder.Write("20261203.Kyd", DayFileOf(9, "mixed case, second"));
  folder.Write("20261203.kyd", DayFileOf(3, "lower case wins"));
  QDir(folder.path()).mkdir("20261204.kyd");
  // Tried after the lower-case name, which is a folder. A failure on one name must not lose the
  // day while another file of its date can be read.
  folder.Write("20261204.KYD", DayFileOf(4, "read after the folder"));

  QStringList read;
  const DayReading reading = ReadEachDay(folder.path(), first, last,
                                         [&](const RecordedDay& day) { read.append(Line(day)); });
  QCOMPARE(read, days);
  QCOMPARE(reading.skippedFileNames, skipped);
  QCOMPARE(reading.folderError, QString());

  PracticeHistory history(folder.path());
  history.Refresh();
  // The history takes no period, so its full summary matches only the row with both ends open.
  if (!first.isValid() && !last.isValid()) QCOMPARE(Summary(history), days);
}
