#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "common/files.h"
#include "common/ui/window_fixture.h"
#include "practice/day_file.h"
#include "practice/day_journal.h"
#include "practice/day_rescue.h"
#include "ui/arrow_choice_dialog.h"
#include "ui/day_calendar.h"

namespace {

const QDate Today(2026, 12, 15);
const QDate Tomorrow(2026, 12, 16);
const QString Offer = QStringLiteral(
    "復元確認|前回、保存されずに終了した 2026/12/16 の記録があります。復元しますか？");

bool HasJournal(const WindowFixture& fixture) {
  return QFileInfo::exists(DayJournalPath(fixture.dataFolder()));
}

// The window as a crash leaves it: 2026/12/16 opened, arrow 1 a hit and a comment typed,
// the journal written, and the program gone without a word.
void CrashAfterTyping(WindowFixture& fixture) {
  QVERIFY(fixture.Start());
  fixture.ClickDate(Tomorrow);
  fixture.ClickGrid(QPoint(355, 175));  // arrow 1: ○
  fixture.form->TabSheet3->Memo->insertPlainText(QStringLiteral("残心"));
  QTRY_VERIFY_WITH_TIMEOUT(HasJournal(fixture), 2000);
  fixture.form.reset();
  fixture.settings.reset();
}

QStringList RescueFiles() { return QDir(RescueFolder()).entryList({"*.kyd"}, QDir::Files); }

QString RescueNotice(const QString& path) {
  return QStringLiteral("前回の終了時に保存できなかった記録は、次のファイルに残してあります。\n") +
         path;
}

QStringList CommentOf(const QByteArray& day) {
  DayRecord record;
  return ReadDayFile(day, record);
}

std::array<std::int32_t, ArrowCount> ResultsOf(const QByteArray& day) {
  DayRecord record;
  ReadDayFile(day, record);
  return record.Hit;
}

// Gives a file the time it was written seconds from now: a synchronising tool gives the
// other computer's file it brings the time it was written there.
void WrittenAt(const QString& path, int seconds) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadWrite));
  QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(seconds),
                           QFileDevice::FileModificationTime));
}

}  // namespace

class DayRecoveryTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { PrepareGuiTestEnvironment(); }
  void init() { QDir(RescueFolder()).removeRecursively(); }
  void typingIsJournaledUntilTheDayIsWritten();
  void restoreAtTheNextStart();
  void declinedRestoreIsKeptAsARescue();
  void journalOvertakenByItsFileIsNotOffered();
  void restoreOverAChangedFile_data();
  void restoreOverAChangedFile();
  void rescueOfAnEarlierRunIsShownOnce();
};

void DayRecoveryTest::typingIsJournaledUntilTheDayIsWritten() {
  WindowFixture fixture(Today);
  QVERIFY(fixture.Start());
  fixture.ClickGrid(QPoint(355, 175));
  QVERIFY(!HasJournal(fixture));
  QTRY_VERIFY_WITH_TIMEOUT(HasJournal(fixture), 2000);
  fixture.ClickDate(Tomorrow);  // writes the day
  QVERIFY(!HasJournal(fixture));
  QVERIFY(fixture.dayExists(Today));
}

// Yes: the journal's day is open, as it was typed, and written at the next switch.
void DayRecoveryTest::restoreAtTheNextStart() {
  WindowFixture fixture(Today);
  CrashAfterTyping(fixture);
  QVERIFY(!fixture.dayExists(Tomorrow));
  fixture.desktop.answerYes = true;
  QVERIFY(fixture.Start());
  QCOMPARE(fixture.desktop.questions, QStringList{Offer});
  QCOMPARE(fixture.form->MonthCalendar->selectedDate(), Tomorrow);
  QCOMPARE(fixture.form->openDay().date(), Tomorrow);
  QVERIFY(fixture.form->openDay().isModified());
  QCOMPARE(fixture.form->Panel->HitLabel->text(), QStringLiteral("的中数：1本"));
  QCOMPARE(fixture.form->TabSheet3->CommentLines(), QStringList{"残心"});
  QVERIFY(!fixture.form->Panel->Erase->isEnabled());

  fixture.ClickDate(Today);
  DayRecord written;
  QCOMPARE(ReadDayFile(fixture.readDay(Tomorrow), written), QStringList{"残心"});
  QCOMPARE(written.Hit[0], int(arHit));
  QVERIFY(!HasJournal(fixture));
  QCOMPARE(RescueFiles(), QStringList());
  QCOMPARE(fixture.desktop.errors, QStringList());
}

// No: today stays open as it is, and the entries are kept in a rescue file, not lost.
void DayRecoveryTest::declinedRestoreIsKeptAsARescue() {
  WindowFixture fixture(Today);
  CrashAfterTyping(fixture);
  fixture.desktop.answerYes = false;
  QVERIFY(fixture.Start());
  QCOMPARE(fixture.desktop.questions, QStringList{Offer});
  QCOMPARE(fixture.form->openDay().date(), Today);
  QVERIFY(!fixture.form->openDay().isModified());
  QVERIFY(!fixture.dayExists(Tomorrow));
  QVERIFY(!HasJournal(fixture));
  const QStringList rescued = RescueFiles();
  QCOMPARE(rescued.size(), 1);
  QVERIFY(rescued[0].startsWith("20261216-rescued-"));
  QCOMPARE(CommentOf(ReadWholeFile(RescueFolder() + rescued[0])), QStringList{"残心"});
  // Asked once: the next start finds nothing left, and does not show the rescue as one.
  fixture.form.reset();
  QVERIFY(fixture.Start());
  QCOMPARE(fixture.desktop.questions.size(), 1);
  QCOMPARE(fixture.desktop.warnings, QStringList());
}

// The day's file was written after the journal (by another computer, say): nothing is
// asked, and the journal's entries are kept as a rescue file.
void DayRecoveryTest::journalOvertakenByItsFileIsNotOffered() {
  WindowFixture fixture(Today);
  CrashAfterTyping(fixture);
  fixture.writeDay(Tomorrow, "[Hit]\r\n1=2\r\n[Comment]\r\n向こうで\r\n");
  WrittenAt(fixture.dayPath(Tomorrow), 60);
  fixture.desktop.answerYes = true;
  QVERIFY(fixture.Start());
  QCOMPARE(fixture.desktop.questions, QStringList());
  QCOMPARE(fixture.form->openDay().date(), Today);
  QVERIFY(!HasJournal(fixture));
  QCOMPARE(RescueFiles().size(), 1);
  DayRecord rescued;
  QCOMPARE(ReadDayFile(ReadWholeFile(RescueFolder() + RescueFiles()[0]), rescued),
           QStringList{"残心"});
  QCOMPARE(rescued.Hit[0], int(arHit));
  QCOMPARE(fixture.desktop.warnings, QStringList{RescueNotice(RescueFolder() + RescueFiles()[0])});
}

// Today's file held base when the crash came after keys were typed from its first arrow;
// meanwhile the file became fileNow on another computer. Yes to the offer; where both sides
// changed an arrow the user is asked, each arrow shown as "file's|journal's" version, and
// answers with a side for each (J the journal's, F the file's; none cancels). What the
// day's file then holds, and what went to a rescue file (- nothing).
void DayRecoveryTest::restoreOverAChangedFile_data() {
  QTest::addColumn<QString>("base");
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("fileNow");
  QTest::addColumn<QString>("answer");
  QTest::addColumn<QStringList>("asked");
  QTest::addColumn<QString>("written");
  QTest::addColumn<QString>("rescued");
  const QStringList none;
  const QStringList bothArrows{"失 位置なし|× 位置なし", "失 位置なし|× 位置なし"};
  QTest::newRow("file as it was") << "○○"
                                  << "2"
                                  << "○○"
                                  << "" << none << "×○"
                                  << "-";
  QTest::newRow("other arrows changed there") << "○○"
                                              << "2"
                                              << "○○失"
                                              << "" << none << "×○失"
                                              << "-";
  QTest::newRow("same change on both") << "○"
                                       << "2"
                                       << "×"
                                       << "" << none << "×"
                                       << "-";
  QTest::newRow("new day on both") << "-"
                                   << "1 1"
                                   << "○・×"
                                   << "" << none << "○○×"
                                   << "-";
  QTest::newRow("both changed: the journal's") << "○○"
                                               << "2 2"
                                               << "失失"
                                               << "JJ" << bothArrows << "××"
                                               << "-";
  QTest::newRow("both changed: the file's") << "○○"
                                            << "2 2"
                                            << "失失"
                                            << "FF" << bothArrows << "失失"
                                            << "-";
  QTest::newRow("both changed: each arrow picked") << "○○"
                                                   << "2 2"
                                                   << "失失"
                                                   << "JF" << bothArrows << "×失"
                                                   << "-";
  QTest::newRow("both changed: cancelled") << "○○"
                                           << "2 2"
                                           << "失失"
                                           << "" << bothArrows << "失失"
                                           << "××";
}

void DayRecoveryTest::restoreOverAChangedFile() {
  QFETCH(QString, base);
  QFETCH(QString, keys);
  QFETCH(QString, fileNow);
  QFETCH(QString, answer);
  QFETCH(QStringList, asked);
  QFETCH(QString, written);
  QFETCH(QString, rescued);
  WindowFixture fixture(Today);
  if (base != "-") fixture.writeDay(Today, HandMadeDay(base).File());
  fixture.StartWithFocusedGrid();
  fixture.PressKeys("Home " + keys);
  QTRY_VERIFY_WITH_TIMEOUT(HasJournal(fixture), 2000);
  fixture.form.reset();
  fixture.settings.reset();
  fixture.writeDay(Today, HandMadeDay(fileNow).File());
  WrittenAt(fixture.dayPath(Today), -60);  // before the journal

  fixture.desktop.answerYes = true;
  fixture.desktop.keepWindowsArrows = std::nullopt;
  for (const QChar side : answer) fixture.desktop.arrowPicks.push_back(side == u'J');
  QVERIFY(fixture.Start());
  QCOMPARE(fixture.desktop.questions,
           QStringList{"復元確認|前回、保存されずに終了した 2026/12/15 の記録があります。"
                       "復元しますか？"});
  QStringList shown;
  for (const ArrowChoice& choice : fixture.desktop.arrowChoices) {
    QCOMPARE(choice.date, Today);
    QCOMPARE(choice.fileSide, QStringLiteral("ファイル"));
    QCOMPARE(choice.windowSide, QStringLiteral("前回の入力"));
    for (const int arrow : choice.arrows)
      shown.append(ArrowVersionText(choice.file, arrow) + u'|' +
                   ArrowVersionText(choice.window, arrow));
  }
  QCOMPARE(shown, asked);
  QCOMPARE(fixture.form->openDay().date(), Today);
  QCOMPARE(fixture.form->openDay().isModified(), rescued == "-");

  fixture.ClickDate(Tomorrow);  // writes the restored day
  QCOMPARE(ResultsOf(fixture.readDay(Today)), Results(written));
  QVERIFY(!HasJournal(fixture));
  QCOMPARE(RescueFiles().size(), qsizetype(rescued != "-"));
  if (rescued != "-") {
    QCOMPARE(ResultsOf(ReadWholeFile(RescueFolder() + RescueFiles()[0])), Results(rescued));
    QCOMPARE(fixture.desktop.warnings,
             QStringList{RescueNotice(RescueFolder() + RescueFiles()[0])});
  }
  QCOMPARE(fixture.desktop.errors, QStringList());
}

// Ended without its day, which could not be written: the next start shows where it went,
// and the one after does not again.
void DayRecoveryTest::rescueOfAnEarlierRunIsShownOnce() {
  WindowFixture fixture(Today);
  QVERIFY(fixture.Start());
  fixture.ClickGrid(QPoint(355, 175));
  QVERIFY(QDir().mkdir(fixture.dayPath(Today)));
  fixture.desktop.answerYes = true;
  QVERIFY(fixture.Close());
  fixture.form.reset();
  QCOMPARE(fixture.desktop.warnings, QStringList());
  QCOMPARE(RescueFiles().size(), 1);

  QVERIFY(fixture.Start());
  QCOMPARE(fixture.desktop.warnings, QStringList{RescueNotice(RescueFolder() + RescueFiles()[0])});
  fixture.form.reset();
  QVERIFY(fixture.Start());
  QCOMPARE(fixture.desktop.warnings.size(), 1);
  QCOMPARE(fixture.desktop.questions, QStringList{"終了確認|変更を保存せずに終了しますか？"});
}

QTEST_MAIN(DayRecoveryTest)
#include "test_day_recovery.moc"
