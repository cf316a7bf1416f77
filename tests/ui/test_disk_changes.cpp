#include <fcntl.h>
#include <sys/stat.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCharFormat>

#include "common/files.h"
#include "common/ui/window_fixture.h"
#include "practice/day_file.h"
#include "practice/day_merge.h"
#include "ui/day_calendar.h"

namespace {

const QDate Today(2026, 12, 15);
const QDate Other(2026, 12, 10);
const QDate Dec1(2026, 12, 1);

// Another program writes the day's file: a synchronising tool, the trash's restore.
void WriteElsewhere(const WindowFixture& fixture, const QString& results,
                    const QStringList& comment) {
  fixture.writeDay(Today, HandMadeDay(results).Comment(comment).File());
}

// What the window does when the user comes back to it.
void ActivateAgain(WindowFixture& fixture) {
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(fixture.form.get(), &activate);
}

// Dates path's last change an hour back, as a record's files are on most starts.
void AgeByAnHour(const QString& path) {
  const timespec anHourAgo{time(nullptr) - 3600, 0};
  const timespec times[] = {anHourAgo, anHourAgo};
  QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0);
}

DayRecord RecordIn(const WindowFixture& fixture, QStringList* comment = nullptr) {
  DayRecord record;
  const QStringList lines = ReadDayFile(fixture.readDay(Today), record);
  if (comment) *comment = lines;
  return record;
}

}  // namespace

class DiskChangesTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { PrepareGuiTestEnvironment(); }
  void idleWindowShowsTheFilesChange_data();
  void idleWindowShowsTheFilesChange();
  void editsOfBothSidesAreMergedBeforeTheWrite();
  void disagreementIsTheUsersChoice_data();
  void disagreementIsTheUsersChoice();
  void closingWritesTheMergedDay();
  void conflictCopyIsMarkedAndMergedOnOpening_data();
  void conflictCopyIsMarkedAndMergedOnOpening();
  void conflictCopyArrivingIsOffered_data();
  void conflictCopyArrivingIsOffered();
  void calendarFollowsLongUnchangedFolder_data();
  void calendarFollowsLongUnchangedFolder();
};

void DiskChangesTest::idleWindowShowsTheFilesChange_data() {
  QTest::addColumn<bool>("watched");  // else seen when the window is activated
  QTest::addColumn<bool>("erased");
  QTest::newRow("changed, seen by the watcher") << true << false;
  QTest::newRow("changed, seen on activation") << false << false;
  QTest::newRow("erased, seen on activation") << false << true;
}

void DiskChangesTest::idleWindowShowsTheFilesChange() {
  QFETCH(bool, watched);
  QFETCH(bool, erased);
  WindowFixture fixture(Today);
  fixture.writeDay(Today, HandMadeDay("○").Comment({"稽古"}).File());
  QVERIFY(fixture.Start());
  TForm1& form = *fixture.form;
  if (erased)
    QFile::remove(fixture.dayPath(Today));
  else
    WriteElsewhere(fixture, "○××", {"道場"});
  if (watched)
    QTRY_COMPARE(form.openDay().record().Hit, Results("○××"));
  else
    ActivateAgain(fixture);

  QCOMPARE(form.openDay().record().Hit, Results(erased ? "" : "○××"));
  QCOMPARE(form.TabSheet3->CommentLines(), erased ? QStringList() : QStringList{"道場"});
  QCOMPARE(form.Panel->AllLabel->text(), erased ? "総本数：0本" : "総本数：3本");
  QCOMPARE(form.Panel->Erase->isEnabled(), !erased);
  QVERIFY(!form.openDay().isModified());
  QCOMPARE(form.MonthCalendar->dateTextFormat(Today).toolTip().isEmpty(), erased);
  QVERIFY(fixture.desktop.errors.isEmpty());
}

void DiskChangesTest::editsOfBothSidesAreMergedBeforeTheWrite() {
  WindowFixture fixture(Today);
  fixture.writeDay(Today, HandMadeDay("").Comment({"稽古"}).File());
  fixture.StartWithFocusedGrid();
  fixture.PressKeys("1 1");  // arrows 1 and 2 a hit
  WriteElsewhere(fixture, "・・××", {"道場"});
  ActivateAgain(fixture);  // a window with changes of its own shows nothing yet
  QCOMPARE(fixture.form->openDay().record().Hit, Results("○○"));

  fixture.ClickDate(Other);

  QStringList comment;
  QCOMPARE(RecordIn(fixture, &comment).Hit, Results("○○××"));
  QCOMPARE(comment, QStringList{"道場"});
  QVERIFY(fixture.desktop.arrowChoices.empty());
  QCOMPARE(fixture.form->openDay().date(), Other);
}

void DiskChangesTest::disagreementIsTheUsersChoice_data() {
  QTest::addColumn<std::optional<bool>>("keepWindows");
  QTest::addColumn<QString>("written");
  QTest::newRow("the window's kept") << std::optional<bool>(true) << "○×";
  QTest::newRow("the file's kept") << std::optional<bool>(false) << "××";
  QTest::newRow("cancelled: nothing written") << std::optional<bool>() << "××";
}

void DiskChangesTest::disagreementIsTheUsersChoice() {
  QFETCH(std::optional<bool>, keepWindows);
  QFETCH(QString, written);
  WindowFixture fixture(Today);
  fixture.writeDay(Today, HandMadeDay("・×").Comment({"稽古"}).File());
  fixture.StartWithFocusedGrid();
  fixture.PressKeys("Home 1");  // arrow 1 a hit
  fixture.form->TabSheet3->Memo->setPlainText("窓");
  WriteElsewhere(fixture, "××", {"道場"});
  fixture.desktop.keepWindowsArrows = keepWindows;

  fixture.ClickDate(Other);

  QCOMPARE(fixture.desktop.arrowChoices.size(), size_t(1));
  const ArrowChoice& asked = fixture.desktop.arrowChoices.front();
  QCOMPARE(asked.arrows, std::vector<int>{0});
  QCOMPARE(asked.file.Hit[0], int(arMiss));
  QCOMPARE(asked.window.Hit[0], int(arHit));
  QStringList comment;
  QCOMPARE(RecordIn(fixture, &comment).Hit, Results(written));
  if (keepWindows) {
    QCOMPARE(comment, (QStringList{"道場", CommentSeparator, "窓"}));
    QCOMPARE(fixture.form->openDay().date(), Other);
  } else {
    // The day stays open with its entries, and the calendar on it.
    QCOMPARE(comment, QStringList{"道場"});
    QCOMPARE(fixture.form->openDay().date(), Today);
    QCOMPARE(fixture.form->MonthCalendar->selectedDate(), Today);
    QCOMPARE(fixture.form->openDay().record().Hit, Results("○×"));
    QVERIFY(fixture.form->openDay().isModified());
  }
  QVERIFY(fixture.desktop.errors.isEmpty());
}

void DiskChangesTest::closingWritesTheMergedDay() {
  WindowFixture fixture(Today);
  fixture.StartWithFocusedGrid();
  fixture.PressKeys("2");  // arrow 1 a miss, where the day had no file
  WriteElsewhere(fixture, "・○", {"道場"});
  QVERIFY(fixture.Close());
  QCOMPARE(RecordIn(fixture).Hit, Results("×○"));
}

void DiskChangesTest::conflictCopyIsMarkedAndMergedOnOpening_data() {
  QTest::addColumn<QString>("copy");  // the copy's results; the day's file holds ○○
  QTest::addColumn<bool>("agreed");   // to the merge
  QTest::addColumn<QString>("shown");
  QTest::addColumn<bool>("asked");  // which arrow to keep
  QTest::newRow("arrows entered on one side each") << "・・××" << true << "○○××" << false;
  QTest::newRow("an arrow differs: the copy's kept") << "×" << true << "×○" << true;
  QTest::newRow("declined: the copy stays") << "・・××" << false << "○○" << false;
}

void DiskChangesTest::conflictCopyIsMarkedAndMergedOnOpening() {
  QFETCH(QString, copy);
  QFETCH(bool, agreed);
  QFETCH(QString, shown);
  QFETCH(bool, asked);
  const QString copyName = "20261201.sync-conflict-20261205-173636-ABCDEFG.kyd";
  WindowFixture fixture(Today);
  fixture.writeDay(Dec1, HandMadeDay("○○").Comment({"道場"}).File());
  WriteWholeFile(fixture.dataFolder() + copyName, HandMadeDay(copy).Comment({"家"}).File());
  QVERIFY(fixture.Start());
  TForm1& form = *fixture.form;
  const QTextCharFormat mark = form.MonthCalendar->dateTextFormat(Dec1);
  QVERIFY(mark.fontItalic());
  QVERIFY(mark.toolTip().contains("競合したコピー"));
  QVERIFY(mark.toolTip().startsWith("2本中 2中"));
  fixture.desktop.answerYes = agreed;

  fixture.ClickDate(Dec1);

  QCOMPARE(fixture.desktop.questions.size(), 1);
  QVERIFY(fixture.desktop.questions.front().contains(copyName));
  QCOMPARE(fixture.desktop.arrowChoices.size(), size_t(asked));
  if (asked) QCOMPARE(fixture.desktop.arrowChoices.front().windowSide, "コピー");
  QCOMPARE(form.openDay().record().Hit, Results(shown));
  const QStringList comment =
      agreed ? QStringList{"道場", CommentSeparator, "家"} : QStringList{"道場"};
  QCOMPARE(form.TabSheet3->CommentLines(), comment);
  QVERIFY(!form.openDay().isModified());
  QCOMPARE(QFileInfo::exists(fixture.dataFolder() + copyName), !agreed);
  QCOMPARE(form.MonthCalendar->dateTextFormat(Dec1).fontItalic(), !agreed);
  QVERIFY(fixture.desktop.errors.isEmpty());
}

// Today, whose file holds ○○, is open (edited: arrow 3 entered as a hit, not yet written)
// when the other computer's conflict copy of it arrives. Offered at once in an idle window,
// else once the day is written, here by a switch to another day; asked once either way. What
// the window shows once it was offered, and what today's file holds after the switch.
void DiskChangesTest::conflictCopyArrivingIsOffered_data() {
  QTest::addColumn<bool>("edited");
  QTest::addColumn<bool>("agreed");
  QTest::addColumn<QString>("shown");
  QTest::addColumn<QString>("written");
  QTest::newRow("idle, merged at once") << false << true << "○○・×"
                                        << "○○・×";
  QTest::newRow("idle, declined") << false << false << "○○"
                                  << "○○";
  QTest::newRow("edited, merged once written") << true << true << "○○○×"
                                               << "○○○×";
  QTest::newRow("edited, declined") << true << false << "○○○"
                                    << "○○○";
}

void DiskChangesTest::conflictCopyArrivingIsOffered() {
  QFETCH(bool, edited);
  QFETCH(bool, agreed);
  QFETCH(QString, shown);
  QFETCH(QString, written);
  const QString copyName = "20261215.sync-conflict-20261215-173636-ABCDEFG.kyd";
  WindowFixture fixture(Today);
  WriteElsewhere(fixture, "○○", {"道場"});
  fixture.StartWithFocusedGrid();
  if (edited) fixture.PressKeys("1");  // the frame stood on arrow 3
  fixture.desktop.answerYes = agreed;
  TForm1& form = *fixture.form;

  WriteWholeFile(fixture.dataFolder() + copyName, HandMadeDay("・・・×").Comment({"家"}).File());
  // The watcher sees it: the calendar marks it, or it is offered at once.
  if (edited)
    QTRY_VERIFY_WITH_TIMEOUT(form.MonthCalendar->dateTextFormat(Today).fontItalic(), 3000);
  else
    QTRY_COMPARE_WITH_TIMEOUT(fixture.desktop.questions.size(), 1, 3000);
  ActivateAgain(fixture);  // the window looks again, and asks no more
  QTest::qWait(100);
  QCOMPARE(fixture.desktop.questions.size(), qsizetype(!edited));
  if (!edited) {
    QVERIFY(fixture.desktop.questions.front().contains(copyName));
    QCOMPARE(form.openDay().record().Hit, Results(shown));
  }

  fixture.ClickDate(Other);
  QCOMPARE(fixture.desktop.questions.size(), 1);
  QVERIFY(fixture.desktop.questions.front().contains(copyName));
  QCOMPARE(form.openDay().date(), Other);
  QStringList comment;
  QCOMPARE(RecordIn(fixture, &comment).Hit, Results(written));
  QCOMPARE(comment, (agreed ? QStringList{"道場", CommentSeparator, "家"} : QStringList{"道場"}));
  QCOMPARE(QFileInfo::exists(fixture.dataFolder() + copyName), !agreed);
  QVERIFY(fixture.desktop.arrowChoices.empty());
  QVERIFY(fixture.desktop.errors.isEmpty());
}

void DiskChangesTest::calendarFollowsLongUnchangedFolder_data() {
  QTest::addColumn<QString>("change");
  QTest::addColumn<QString>("tip");  // of 10 December after the look at activation
  QTest::addColumn<bool>("italic");
  QTest::newRow("nothing") << ""
                           << "1本中 1中（100％）" << false;
  QTest::newRow("a day written in place") << "write"
                                          << "3本中 1中（33％）" << false;
  QTest::newRow("a day erased") << "erase"
                                << "" << false;
  QTest::newRow("a conflict copy arrived") << "copy"
                                           << "1本中 1中（100％）" << true;
}

// The files of a record that has long been left alone are looked at again, not read again,
// when the window is activated; what changed since is read and shown all the same.
void DiskChangesTest::calendarFollowsLongUnchangedFolder() {
  QFETCH(QString, change);
  QFETCH(QString, tip);
  QFETCH(bool, italic);
  WindowFixture fixture(Today);
  fixture.writeDay(Other, HandMadeDay("○").File());
  AgeByAnHour(fixture.dayPath(Other));
  AgeByAnHour(fixture.dataFolder());
  QVERIFY(fixture.Start());
  ActivateAgain(fixture);
  if (change == "write")
    fixture.writeDay(Other, HandMadeDay("○××").File());
  else if (change == "erase")
    QVERIFY(QFile::remove(fixture.dayPath(Other)));
  else if (change == "copy")
    WriteWholeFile(fixture.dataFolder() + "20261210.sync-conflict-20261215-173636-ABCDEFG.kyd",
                   HandMadeDay("×").File());
  ActivateAgain(fixture);
  const QTextCharFormat mark = fixture.form->MonthCalendar->dateTextFormat(Other);
  QCOMPARE(mark.toolTip().section(u'\n', 0, 0), tip);
  QCOMPARE(mark.fontItalic(), italic);
}

QTEST_MAIN(DiskChangesTest)
#include "test_disk_changes.moc"
