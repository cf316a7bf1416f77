/*
 * Drives the club's main window with real clicks and keys and checks what picking another member
 * does to the record on screen and on disk. Most tests build a ClubWindow, start it, type results
 * into the grid, pick a row, then compare the form's open day, the day file and the chooser's
 * texts. A switch has to write the modified day, take the other folder's lock and then open that
 * record; two tests make one of these steps fail and expect the first member to stay open. Each
 * test builds its own club, so none depends on another's files.
 */
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

#include "common/files.h"
#include "common/recorded_days.h"
#include "common/ui/club_window_fixture.h"
#include "practice/club_members.h"
#include "practice/data_folder_lock.h"
#include "practice/day_file.h"
#include "practice/file_error.h"
#include "ui/club_room.h"
#include "ui/day_calendar.h"
#include "ui/member_chooser.h"

namespace {

// DayFile spells this date out in its file name, so the two must change together.
const QDate Today(2026, 12, 15);

// A club of three members, a window on the first's record, the grid ready for keys.
struct ClubWindow : ClubWindowFixture {
  ClubWindow() {
    for (const char* name : {"a", "b"}) Member(QString::fromUtf8(name));
    Member(QStringLiteral("c"), {{15, QStringLiteral("○×○")}});
  }

  // Has to be called before Pick or Arrows: chooser is null until the window exists. The focus set
  // last sends typed keys to the grid.
  void Start() {
    ClubWindowFixture::Start();
    chooser = &room->chooser();
    window.Activate();
    window.form->TabSheet1->HitImage->setFocus();
  }
  // Clicks member's row, as the user picks a member.
  void Pick(int member) {
    QTreeWidgetItem* row = chooser->topLevelItem(member);
    // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to the
    // tree widget itself.
    QTest::mouseClick(chooser->viewport(), Qt::LeftButton, {},
                      chooser->visualItemRect(row).center());
  }
  QString Arrows(int member) const { return chooser->topLevelItem(member)->text(1); }
  QString DayFile(const char* member) const {
    return memberFolder(QString::fromUtf8(member)) + QStringLiteral("20261215.kyd");
  }
  std::array<std::int32_t, ArrowCount> ResultsIn(const char* member) const {
    DayRecord record;
    ReadDayFile(ReadWholeFile(DayFile(member)), record);
    return record.Hit;
  }

  MemberChooser* chooser = nullptr;
};

}  // namespace

class MemberChooserTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { PrepareGuiTestEnvironment(); }
  void chooserMakesRoomBesideTheCalendar();
  void switchWritesTheModifiedDayFirst();
  void unwritableDayStopsTheSwitch();
  void memberOpenElsewhereStopsTheSwitch();
  void calendarShadesByTheMembersOwnRange();
};

void MemberChooserTest::chooserMakesRoomBesideTheCalendar() {
  ClubWindow club;
  club.Start();
  // The chooser takes 150 pixels on the left: the window grows by that width, and the calendar,
  // panel and pages move right by it with their sizes unchanged.
  QCOMPARE(club.window.form->size(), QSize(633 + 150, 457));
  QCOMPARE(club.window.form->MonthCalendar->geometry(), QRect(16 + 150, 4, 162, 154));
  QCOMPARE(club.window.form->Panel->geometry(), QRect(16 + 150, 160, 161, 289));
  QCOMPARE(club.window.form->PageControl->geometry(), QRect(192 + 150, 8, 425, 441));
  QCOMPARE(club.chooser->geometry().right() < club.window.form->MonthCalendar->x(), true);
  QCOMPARE(club.chooser->topLevelItem(2)->text(0), QStringLiteral("c"));
  // Arrows shot are counted, not hits: ○×○ gives 3. A member with no arrows today has an empty
  // text rather than a zero.
  QCOMPARE(club.Arrows(2), QStringLiteral("3本"));
  QCOMPARE(club.Arrows(1), QString());
}

void MemberChooserTest::switchWritesTheModifiedDayFirst() {
  ClubWindow club;
  club.Start();
  club.window.PressKeys(QStringLiteral("1 2"));
  QCOMPARE(club.Arrows(0), QStringLiteral("2本"));  // as typed, before any write
  QVERIFY(!QFile::exists(club.DayFile("a")));

  club.Pick(2);
  QCOMPARE(club.ResultsIn("a"), Results("○×"));
  const OpenDay& day = club.window.form->openDay();
  QCOMPARE(day.dataFolder(), club.members[2].dataFolder);
  // The switch changes the folder but keeps the date.
  QCOMPARE(day.date(), Today);
  QCOMPARE(day.record().Hit, Results("○×○"));
  QCOMPARE(club.window.form->Panel->AllLabel->text(), QStringLiteral("総本数：3本"));
  QCOMPARE(club.Arrows(0), QStringLiteral("2本"));
  QVERIFY(club.window.desktop.errors.isEmpty());
  // The member's record is locked, the one left is free.
  QVERIFY_THROWS_EXCEPTION(FileError, LockDataFolder(club.members[2].dataFolder));
  // The lock returned here is a temporary, released again at the end of the statement.
  QVERIFY(LockDataFolder(club.members[0].dataFolder) != nullptr);
}

void MemberChooserTest::unwritableDayStopsTheSwitch() {
  ClubWindow club;
  club.Start();
  club.window.PressKeys(QStringLiteral("1"));
  QDir().mkdir(club.DayFile("a"));  // a folder where the day's file goes
  club.Pick(1);
  QCOMPARE(club.window.desktop.errors.size(), 1);
  const OpenDay& day = club.window.form->openDay();
  QCOMPARE(day.dataFolder(), club.members[0].dataFolder);
  QVERIFY(day.isModified());
  QCOMPARE(day.record().Hit, Results("○"));
  // The click landed on row 1, so the chooser must go back to the member whose record is still
  // open.
  QCOMPARE(club.chooser->currentItem(), club.chooser->topLevelItem(0));
}

void MemberChooserTest::memberOpenElsewhereStopsTheSwitch() {
  ClubWindow club;
  club.Start();
  // Kept in a variable because the lock lasts only as long as its owner; it must still be held
  // when Pick runs.
  const std::unique_ptr<QLockFile> elsewhere = LockDataFolder(club.members[1].dataFolder);
  club.window.PressKeys(QStringLiteral("2"));
  club.Pick(1);
  QCOMPARE(club.window.desktop.errors,
           QStringList{DataFolderInUseMessage(club.members[1].dataFolder)});
  // The day was written before the switch was refused, and stays open.
  QCOMPARE(club.ResultsIn("a"), Results("×"));
  QCOMPARE(club.window.form->openDay().dataFolder(), club.members[0].dataFolder);
  QCOMPARE(club.chooser->currentItem(), club.chooser->topLevelItem(0));
}

// Each member's calendar steps by their own year of practice: 50 % is high for one who hits
// 0 to 38 %, low for one who hits 60 to 98 %.
void MemberChooserTest::calendarShadesByTheMembersOwnRange() {
  // Uses the base fixture, since ClubWindow's constructor would already have added its own
  // members.
  ClubWindowFixture club(Today);
  const auto november = [](int lowest) {
    std::vector<std::pair<int, QString>> days;
    for (int day = 1; day <= 20; ++day) {
      // Each day has 100 arrows, so hits is also the percentage. Over 20 days it rises by 38, so
      // lowest may be at most 62 before the count of misses turns negative.
      const int hits = lowest + 2 * (day - 1);
      days.push_back({day, QString(hits, u'○') + QString(100 - hits, u'×')});
    }
    return days;
  };
  const QString half = QString(50, u'○') + QString(50, u'×');
  for (const auto& [name, lowest] : {std::pair{"a", 60}, std::pair{"b", 0}}) {
    club.Member(QString::fromUtf8(name), november(lowest), 11);
    // A second call for the same name adds a day to that member; b is still row 1 below.
    club.Member(QString::fromUtf8(name), {{3, half}});
  }
  club.Start();
  DayCalendar* calendar = club.window.form->MonthCalendar;
  // With the 50 % day a has 21 days: 50, 60, 62, 64, 66 and so on. The limit of 66 is the fifth
  // lowest, and 50 lies under it.
  QVERIFY2(calendar->dateTextFormat(QDate(2026, 12, 3)).toolTip().endsWith(u"下位20％（66％未満）"),
           qPrintable(calendar->dateTextFormat(QDate(2026, 12, 3)).toolTip()));
  QTreeWidgetItem* b = club.room->chooser().topLevelItem(1);
  QTest::mouseClick(club.room->chooser().viewport(), Qt::LeftButton, {},
                    club.room->chooser().visualItemRect(b).center());
  QCOMPARE(club.window.form->openDay().dataFolder(), club.members[1].dataFolder);
  // For b the highest days are 50, 38, 36, 34, 32, so the limit of 32 is the fifth highest. The
  // same calendar widget must have been shaded anew for the same date.
  QVERIFY2(calendar->dateTextFormat(QDate(2026, 12, 3)).toolTip().endsWith(u"上位20％（32％以上）"),
           qPrintable(calendar->dateTextFormat(QDate(2026, 12, 3)).toolTip()));
}

// The test class is declared in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(MemberChooserTest)
#include "test_member_chooser.moc"
