#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QThreadPool>

#include "backup/backup_folder.h"
#include "common/backup/archives.h"
#include "common/files.h"
#include "common/recorded_days.h"
#include "common/ui/club_window_fixture.h"
#include "practice/day_files.h"
#include "ui/club_room.h"
#include "ui/member_chooser.h"
#include "ui/tachi_entry.h"

namespace {

const QDate Today(2026, 12, 15);

// A club of four, the last of whom no longer practises; the window on the first's record.
struct ClubOfFour : ClubWindowFixture {
  ClubOfFour() {
    Member(QStringLiteral("a"));
    Member(QStringLiteral("b"));
    Member(QStringLiteral("c"), {{15, QStringLiteral("××")}});
    Member(QStringLiteral("d"));
    WriteWholeFile(DayFile("a"), HandMadeDay("○○○○").Comment({QStringLiteral("稽古")}).File());
    WriteWholeFile(club.path() + QStringLiteral("/club.ini"), "[a]\n[b]\n[c]\n[d]\nactive=no\n");
    Start();
    QTabWidget* pages = window.form->PageControl;
    pages->setCurrentIndex(pages->count() - 1);  // 部
    window.form->findChild<QPushButton*>("tachiEntry")->click();
    entry = window.form->findChild<TachiEntry*>();
  }
  QString DayFile(const char* member) const {
    return DayFilePath(memberFolder(QString::fromUtf8(member)), Today);
  }
  // Types the keys into the 立 entry, one key sequence a word.
  void Type(const QString& keys) {
    for (const QString& word : keys.split(u' '))
      QTest::keyClick(entry, QKeySequence(word)[0].key());
  }
  void Click(const char* button) { entry->findChild<QPushButton*>(button)->click(); }

  TachiEntry* entry = nullptr;
};

DayCalendar* MonthCalendarOf(ClubOfFour& club) { return club.window.form->MonthCalendar; }

}  // namespace

class TachiEntryTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { PrepareGuiTestEnvironment(); }
  void tachiForThreeWritesThreeFiles();
  void undoTakesTheTachiBack();
  void undoRemovesTheDayTheTachiMade();
  void placesFollowTheClubOrderAndCanChange();
  void eachRecordWrittenIsBackedUpOnceADay();
};

void TachiEntryTest::tachiForThreeWritesThreeFiles() {
  ClubOfFour club;
  QVERIFY(club.entry != nullptr);
  // In shooting order: 大前, 二的 and 中's first arrows, then their second ones, ...
  club.Type(QStringLiteral("O X S 1 1 2 X 1 O 2 3 1"));
  club.Click("writeTachi");
  QCOMPARE(club.window.desktop.errors, QStringList());
  QCOMPARE(ReadWholeFile(club.DayFile("a")),
           HandMadeDay("○○○○ ○○××").Comment({QStringLiteral("稽古")}).File());
  QCOMPARE(ReadWholeFile(club.DayFile("b")), HandMadeDay("×○○失").File());
  // After the round begun, in the next one.
  QCOMPARE(ReadWholeFile(club.DayFile("c")), HandMadeDay("××・・ 失×○○").File());
  QVERIFY(!QFile::exists(club.DayFile("d")));
  // The window shows its member's day as written, the chooser today's arrows.
  QCOMPARE(club.window.form->openDay().record().Hit, Results("○○○○ ○○××"));
  QCOMPARE(club.room->chooser().topLevelItem(2)->text(1), QStringLiteral("6本"));
}

void TachiEntryTest::undoTakesTheTachiBack() {
  ClubOfFour club;
  const QByteArray before = ReadWholeFile(club.DayFile("a"));
  club.Type(QStringLiteral("1 1 1 1 1 1 1 1 1 1 1 1"));
  club.Click("writeTachi");
  QCOMPARE(club.window.form->openDay().record().Hit, Results("○○○○ ○○○○"));
  club.Click("undoTachi");
  QCOMPARE(ReadWholeFile(club.DayFile("a")), before);
  QCOMPARE(ReadWholeFile(club.DayFile("c")), HandMadeDay("××").File());
  QCOMPARE(club.window.form->openDay().record().Hit, Results("○○○○"));
}

void TachiEntryTest::undoRemovesTheDayTheTachiMade() {
  ClubOfFour club;
  // The window on b's record, whose day has no file: the 立 makes it, the undo removes it.
  QVERIFY(club.room->chooser().Choose(1));
  MonthCalendarOf(club)->setSelectedDate(Today);
  club.Type(QStringLiteral("1 1 1 1 1 1 1 1 1 1 1 1"));
  club.Click("writeTachi");
  const QByteArray written = ReadWholeFile(club.DayFile("b"));
  QCOMPARE(written, HandMadeDay("○○○○").File());
  QVERIFY(!MonthCalendarOf(club)->dateTextFormat(Today).toolTip().isEmpty());
  club.Click("undoTachi");
  QCOMPARE(club.window.desktop.errors, QStringList());
  QVERIFY(!QFile::exists(club.DayFile("b")));
  const QString trash = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Trash/files/");
  QCOMPARE(ReadWholeFile(trash + QStringLiteral("20261215.kyd")), written);
  // The calendar shows no practice that day, and there is nothing left to erase.
  QVERIFY(MonthCalendarOf(club)->dateTextFormat(Today).toolTip().isEmpty());
  QVERIFY(!club.window.form->Panel->Erase->isEnabled());
  QCOMPARE(club.room->chooser().topLevelItem(1)->text(1), QString());
  // A file the 立 found there stays, its rounds cleared.
  QCOMPARE(ReadWholeFile(club.DayFile("c")), HandMadeDay("××").File());
}

void TachiEntryTest::placesFollowTheClubOrderAndCanChange() {
  ClubOfFour club;
  club.entry->SetArcher(1, -1);  // 二的 left empty for the day
  club.entry->SetArcher(3, 3);   // 落前: d, who does not practise as a rule
  club.Type(QStringLiteral("1 2 3 1 2 3 1 2 3 1 2 3"));
  club.Click("writeTachi");
  QCOMPARE(club.window.desktop.errors, QStringList());
  QCOMPARE(ReadWholeFile(club.DayFile("c")), HandMadeDay("××・・ ××××").File());
  QCOMPARE(ReadWholeFile(club.DayFile("d")), HandMadeDay("失失失失").File());
  QVERIFY(!QFile::exists(club.DayFile("b")));
  // One archer in two places is refused.
  club.entry->SetArcher(4, 3);
  club.Type(QStringLiteral("1"));
  club.Click("writeTachi");
  QCOMPARE(club.window.desktop.errors, QStringList{"d が二つの位置にいます。"});
  QCOMPARE(ReadWholeFile(club.DayFile("d")), HandMadeDay("失失失失").File());
}

void TachiEntryTest::eachRecordWrittenIsBackedUpOnceADay() {
  ClubOfFour club;
  const auto archives = [&club](const char* member) {
    return ListBackups(BackupFolder(club.memberFolder(QString::fromUtf8(member)))).size();
  };
  // A 立 for a, the window's own, and b; then d's day, written by the window at the switch.
  club.entry->SetArcher(2, -1);
  club.Type(QStringLiteral("1 1 1 1 1 1 1 1"));
  club.Click("writeTachi");
  QVERIFY(club.room->chooser().Choose(3));
  club.window.form->TabSheet3->Memo->insertPlainText(QStringLiteral("見取り稽古"));
  QVERIFY(club.room->chooser().Choose(0));
  QThreadPool::globalInstance()->waitForDone();
  QCOMPARE(archives("a"), size_t(1));
  QCOMPARE(archives("b"), size_t(1));
  QCOMPARE(archives("c"), size_t(0));
  QCOMPARE(archives("d"), size_t(1));
  // Each archive holds its member's record.
  const QString d = ListBackups(BackupFolder(club.memberFolder(QStringLiteral("d")))).front().path;
  QCOMPARE(Unzip({QStringLiteral("-p"), d, QStringLiteral("20261215.kyd")}).out,
           ReadWholeFile(club.DayFile("d")));
  // The folders tell the members apart by name.
  QVERIFY(BackupFolder(club.memberFolder(QStringLiteral("b"))).contains(QStringLiteral("/b-")));

  // Once a day: a second 立 the same day makes none more.
  club.Type(QStringLiteral("2 2 2 2 2 2 2 2"));
  club.Click("writeTachi");
  QThreadPool::globalInstance()->waitForDone();
  QCOMPARE(archives("a"), size_t(1));
  QCOMPARE(archives("b"), size_t(1));
}

QTEST_MAIN(TachiEntryTest)
#include "test_tachi_entry.moc"
