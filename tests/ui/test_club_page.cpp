/*
 * Checks the club's table for the month, its attendance view, CSV file and report, over a small
 * set of practice days whose figures can be worked out by hand. ClubWindow writes the days and
 * starts the window with member a open; the tests then show the page, work its widgets by object
 * name and compare cell texts, saved bytes or the opened HTML. The page is built when first shown,
 * so ShowClubPage has to come before Table or Rows. Arrows held in the window count beside those
 * on disk, which is why two tests type some first.
 */
#include <QDir>
#include <QHeaderView>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include "common/files.h"
#include "common/recorded_days.h"
#include "common/ui/club_window_fixture.h"
#include "practice/club_members.h"
#include "practice/day_files.h"
#include "report/club_table.h"
#include "ui/club_page.h"
#include "ui/club_room.h"
#include "ui/day_calendar.h"
#include "ui/main_windows.h"
#include "ui/member_chooser.h"
#include "ui/save_as.h"

namespace {

// A club window over three members who practised in December.
struct ClubWindow : ClubWindowFixture {
  ClubWindow() {
    Member(QStringLiteral("a"), {{1, "○○○○ ○○○○"}, {3, "○×○×"}});              // 12 arrows, 10 hits
    Member(QStringLiteral("b"), {{2, "××××"}, {3, "○×××"}, {15, "○○"}});       // 10 arrows, 3 hits
    Member(QStringLiteral("c"), {{10, "○○×× ○○××"}, {20, "○○○○ ×××× ××××"}});  // 20, 8 hits
    // One miss gives c a previous rate of 0％, so December's 40％ shows as ↑40; a and b have no
    // earlier arrows and show a dash.
    Member(QStringLiteral("c"), {{25, "×"}}, 11);  // November's: the previous month
    Start();
  }
  // Shows the 部 page, as a click on its tab does.
  ClubPage* ShowClubPage() {
    QTabWidget* pages = window.form->PageControl;
    pages->setCurrentIndex(pages->count() - 1);
    return window.form->findChild<ClubPage*>();
  }
  QTableWidget* Table() const { return window.form->findChild<QTableWidget*>("clubTable"); }
  // The table's rows as shown: each one's cells joined by "|".
  QStringList Rows() const {
    QStringList rows;
    QTableWidget* table = Table();
    for (int r = 0; r < table->rowCount(); ++r) {
      QStringList cells;
      // Each cell needs an item, even where it shows a dash: item() returns null for a cell
      // without one.
      for (int c = 0; c < table->columnCount(); ++c) cells.append(table->item(r, c)->text());
      rows.append(cells.join(u'|'));
    }
    return rows;
  }
};

}  // namespace

class ClubPageTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { PrepareGuiTestEnvironment(); }
  void tableOfTheMonth();
  void sortedByRateWithAMinimum();
  void openDayCountsAsTheWindowHoldsIt();
  void daysWrittenForEachMemberCount();
  void attendanceDoubleClickOpensTheMembersDay();
  void csvOfThePeriod();
  void reportOfThePeriod();
};

void ClubPageTest::tableOfTheMonth() {
  ClubWindow club;
  QVERIFY(club.window.form->findChild<ClubPage*>() == nullptr);  // built when first shown
  QVERIFY(club.ShowClubPage() != nullptr);
  QCOMPARE(club.Table()->horizontalHeaderItem(ccRateChange)->toolTip(), QStringLiteral("前期間比"));
  // Percentages are cut, not rounded: a's 10 of 12 is 83％. The four after the rate go by place in
  // a round of four: b's first arrows are ×, ○ and ○, which gives 66％. The bottom row counts a
  // date once: a and b share the 3rd, so the members' 2 + 3 + 2 days make 6.
  QCOMPARE(club.Rows(), (QStringList{
                            "a|2|12|10|83％|100％|66％|100％|66％|2|8|—",
                            "b|3|10|3|30％|66％|33％|0％|0％|0|2|—",
                            "c|2|20|8|40％|60％|60％|20％|20％|1|4|↑40",
                            "部|6|42|21|50％|72％|54％|40％|30％|3|8|↑50",
                        }));
}

void ClubPageTest::sortedByRateWithAMinimum() {
  ClubWindow club;
  club.ShowClubPage();
  club.Table()->horizontalHeader()->setSortIndicator(ccRate, Qt::DescendingOrder);
  // The rates are a 83, 部 50, c 40 and b 30: the club's row is sorted among the members, which
  // puts c in row 2.
  QCOMPARE(club.Table()->item(0, ccName)->text(), QStringLiteral("a"));
  QCOMPARE(club.Table()->item(2, ccName)->text(), QStringLiteral("c"));
  // b's 10 arrows fall below 11, so its row goes; the others keep their order.
  club.window.form->findChild<QSpinBox*>("minimumArrows")->setValue(11);
  QStringList names;
  for (int r = 0; r < club.Table()->rowCount(); ++r) names.append(club.Table()->item(r, 0)->text());
  QCOMPARE(names, (QStringList{"a", "部", "c"}));
}

void ClubPageTest::openDayCountsAsTheWindowHoldsIt() {
  ClubWindow club;
  club.window.form->TabSheet1->HitImage->setFocus();
  club.window.Activate();
  club.window.PressKeys(QStringLiteral("1 1 1 1"));  // a's today, not yet written
  club.ShowClubPage();
  // Four hits on a new day turn 2 days, 12 arrows and 10 hits into 3, 16 and 14; 14 of 16 is 87.5,
  // cut to 87.
  QVERIFY(club.Rows()[0].startsWith(QStringLiteral("a|3|16|14|87％")));
}

void ClubPageTest::daysWrittenForEachMemberCount() {
  ClubWindow club;
  club.ShowClubPage();
  // b's today, then c's, each written as the window moves on.
  for (const int member : {1, 2}) {
    QVERIFY(club.room->chooser().Choose(member));
    club.window.form->PageControl->setCurrentWidget(club.window.form->TabSheet1);
    club.window.form->TabSheet1->HitImage->setFocus();
    club.window.Activate();
    // End goes past the arrows already there, so b's two hits on the 15th are followed by two more
    // and not overwritten.
    club.window.PressKeys(QStringLiteral("End 1 1"));
  }
  // Moving back to a makes the window write c's day as well.
  QVERIFY(club.room->chooser().Choose(0));
  club.ShowClubPage();
  // b had practised on the 15th already, so its days stay 3 while its arrows go from 10 to 12; for
  // c it is a third day.
  QVERIFY(club.Rows()[1].startsWith(QStringLiteral("b|3|12|5|")));
  QVERIFY(club.Rows()[2].startsWith(QStringLiteral("c|3|22|10|")));
}

void ClubPageTest::attendanceDoubleClickOpensTheMembersDay() {
  ClubWindow club;
  club.ShowClubPage();
  club.window.form->findChild<QToolButton*>("attendanceView")->click();  // 出席
  auto* attendance = club.window.form->findChild<QTableWidget*>("attendance");
  // Row 2 is c. Column 0 holds the name, so the column number is the day of the month.
  QCOMPARE(attendance->item(2, 10)->text(), QStringLiteral("4/8"));
  QCOMPARE(attendance->item(2, 0)->text(), QStringLiteral("c"));
  // A day without practice has no item at all, so whoever reads this table must expect null.
  QVERIFY(attendance->item(2, 11) == nullptr);
  const QPoint cell = attendance->visualItemRect(attendance->item(2, 10)).center();
  // A double-click is a click, then the second press.
  QTest::mouseClick(attendance->viewport(), Qt::LeftButton, {}, cell);
  QTest::mouseDClick(attendance->viewport(), Qt::LeftButton, {}, cell);
  QCOMPARE(club.window.desktop.errors, QStringList());
  const OpenDay& day = club.window.form->openDay();
  QCOMPARE(day.dataFolder(), club.club.path() + QStringLiteral("/c/"));
  QCOMPARE(day.date(), QDate(2026, 12, 10));
  QCOMPARE(day.record().Hit, Results("○○×× ○○××"));
  QCOMPARE(club.window.form->PageControl->currentWidget(), club.window.form->TabSheet1);
}

void ClubPageTest::csvOfThePeriod() {
  ClubWindow club;
  club.ShowClubPage();
  const QString path = club.club.path() + QStringLiteral("/部.csv");
  // The fake answers the save dialog with this path, so it has to be set before the click.
  club.window.desktop.saveAnswer = path;
  club.window.form->findChild<QPushButton*>("clubCsv")->click();
  QCOMPARE(club.window.desktop.saveDialogs.size(), 1);
  // The fake records a dialog as its filter and its suggested path, joined by "|".
  QVERIFY(club.window.desktop.saveDialogs[0].startsWith(CsvFileFilter() + u'|'));
  QVERIFY(
      club.window.desktop.saveDialogs[0].endsWith(QStringLiteral("/部_2026-12-01_2026-12-31.csv")));
  const QList<QByteArray> lines = SplitCrLf(ReadWholeFile(path));
  QCOMPARE(lines.size(), 1 + 3 + 1);
  QVERIFY(lines[0].startsWith("\xEF\xBB\xBF部員,期間の初日,"));
  QCOMPARE(lines[3], QByteArray("c,2026-12-01,2026-12-31,2,20,8,40,60,60,20,20,1,4,40"));
}

void ClubPageTest::reportOfThePeriod() {
  ClubWindow club;
  club.ShowClubPage();
  club.window.form->findChild<QPushButton*>("clubReport")->click();
  QCOMPARE(club.window.desktop.errors, QStringList());
  QCOMPARE(club.window.desktop.openedDocuments.size(), 1);
  const QString page = QString::fromUtf8(ReadWholeFile(club.window.desktop.openedDocuments[0]));
  QVERIFY(page.contains(QStringLiteral("<p>2026年12月1日〜2026年12月31日")));
  QVERIFY(
      page.contains(QStringLiteral("<tr><th scope=\"row\">c</th><td>2</td><td>20</td><td>8</td>"
                                   "<td>40％</td>")));
  QVERIFY(page.contains(QStringLiteral("<tr class=\"club\"><th scope=\"row\">部</th><td>6</td>")));
  // The attendance: a column for each date anyone practised, c's on the 10th.
  QVERIFY(page.contains(QStringLiteral("<th>12/1</th><th>12/2</th><th>12/3</th><th>12/10</th>")));
  // c did not practise on the first three of those dates, so three cells stay empty before its 4
  // hits of 8.
  QVERIFY(
      page.contains(QStringLiteral("<th scope=\"row\">c</th><td></td><td></td><td></td>"
                                   "<td>4/8</td>")));
  QCOMPARE(page.count(QStringLiteral("<polyline")), 3);
}

QTEST_MAIN(ClubPageTest)
#include "test_club_page.moc"
