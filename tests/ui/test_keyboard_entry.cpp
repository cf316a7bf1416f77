/*
 * Types keys into the hit grid of the running window and checks what they leave in the open day,
 * the frame, the scroll bar, the panel and the saved file. Key names separated by spaces go
 * through PressKeys to the widget with the focus, so a test first focuses the grid or clicks it.
 * Frame positions count columns from the right and rows from the bottom, in shooting order. With p
 * as the scroll bar's value, the framed arrow is 4 * (42 - p) + 4 * column + row + 1: column 7,
 * row 0 at 41 is arrow 33.
 */
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "common/drawing/colours.h"
#include "common/ui/window_fixture.h"
#include "ui/picture_view.h"

class KeyboardEntryTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { PrepareGuiTestEnvironment(); }
  void keysFromClearedDay_data();
  void keysFromClearedDay();
  void openedDayFramesItsNextArrow_data();
  void openedDayFramesItsNextArrow();
  void practiceOfFortyArrowsAfterOneClick();
  void keysChangeTheDayAsClicksDo();
  void gridTakesFocusFromClickAndTab();
  void keysGoOnlyToTheFocusedGrid();
  void focusFrameLeavesTheSurfaceAlone();
};

namespace {

// A square's top-left outline pixel, by the frame's column from the right and row from
// the bottom.
QPoint FramedCorner(int column, int row) { return {60 + 40 * (7 - column), 40 + 40 * (3 - row)}; }
QPoint GridSquare(int column, int row) { return FramedCorner(column, row) + QPoint(15, 15); }

}  // namespace

void KeyboardEntryTest::keysFromClearedDay_data() {
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("results");
  QTest::addColumn<QPoint>("frame");  // the frame's column from the right, row from the bottom
  QTest::addColumn<int>("position");
  QTest::addColumn<bool>("modified");

  // Ends in a space, and undo begins with one, so other keys can be joined on without running two
  // names together.
  const QString eightRounds = QStringLiteral("1 ").repeated(32);
  const QString undo = QStringLiteral(" Ctrl+Z");
  // Results and the frame.
  QTest::newRow("nothing typed") << ""
                                 << "" << QPoint(0, 0) << 42 << false;
  // A typed result goes to the framed arrow and moves the frame to the next one; after the fourth,
  // that is the bottom arrow of the round to the left.
  QTest::newRow("1 1 2 3: the frame on arrow 5") << "1 1 2 3"
                                                 << "○○×失" << QPoint(1, 0) << 42 << true;
  QTest::newRow("letters") << "O X S Shift+O"
                           << "○×失○" << QPoint(1, 0) << 42 << true;
  QTest::newRow("keypad digits") << "Num+1 Num+2 Num+3"
                                 << "○×失" << QPoint(0, 3) << 42 << true;
  QTest::newRow("0 skips an arrow") << "1 0 2"
                                    << "○・×" << QPoint(0, 3) << 42 << true;
  QTest::newRow("0 clears") << "1 1 Home 0"
                            << "・○" << QPoint(0, 1) << 42 << true;
  // From arrow 3, Down returns to arrow 2. Delete clears it and keeps the frame there, while 0
  // clears and moves on.
  QTest::newRow("Delete clears in place") << "1 2 Down Delete"
                                          << "○" << QPoint(0, 1) << 42 << true;
  QTest::newRow("Backspace steps back and clears") << "1 2 Backspace"
                                                   << "○" << QPoint(0, 1) << 42 << true;
  // Five results leave the frame on arrow 6; the two steps back clear arrows 5 and 4, the second
  // crossing from round 2 into round 1.
  QTest::newRow("Backspace back across a round") << "1 1 1 1 1 Backspace Backspace"
                                                 << "○○○" << QPoint(0, 3) << 42 << true;
  QTest::newRow("Backspace on arrow 1 does nothing") << "Backspace"
                                                     << "" << QPoint(0, 0) << 42 << false;
  // The frame is on arrow 33 with rounds 2 to 9 in view. Seven steps right reach arrow 5, and
  // Backspace then goes to arrow 4, which scrolls from 41 to 42.
  QTest::newRow("Backspace scrolls back")
      << eightRounds + QStringLiteral("Right ").repeated(7) + "Backspace"
      << "○○○・" + QStringLiteral("○").repeated(28) << QPoint(0, 3) << 42 << true;
  QTest::newRow("Space steps as a click") << "Space Space"
                                          << "×" << QPoint(0, 0) << 42 << true;
  // Four steps run through ○, × and 失 back to empty. The results equal the start, yet the day
  // counts as modified, as no undo took the changes back.
  QTest::newRow("Space steps past fault") << "Space Space Space Space"
                                          << "" << QPoint(0, 0) << 42 << true;
  QTest::newRow("eight rounds: the frame scrolls into round 9")
      << eightRounds << QStringLiteral("○").repeated(32) << QPoint(7, 0) << 41 << true;
  QTest::newRow("ten rounds") << eightRounds + "2 2 2 2 3 3 3 3"
                              << QStringLiteral("○").repeated(32) + "××××失失失失" << QPoint(7, 0)
                              << 39 << true;
  // Forty-nine rounds left of round 1 is round 50, and three up is arrow 200. With no arrow after
  // it the frame stays, so 2 overwrites the ○ from 1.
  QTest::newRow("the last arrow keeps the frame")
      << QStringLiteral("Left ").repeated(49) + "Up Up Up 1 2"
      << QStringLiteral("・").repeated(199) + "×" << QPoint(7, 3) << 0 << true;
  QTest::newRow("Ctrl and Alt leave the grid alone") << "Ctrl+1 Alt+2 Ctrl+Left"
                                                     << "" << QPoint(0, 0) << 42 << false;

  // Moving the frame.
  QTest::newRow("arrow keys") << "Up Up Left"
                              << "" << QPoint(1, 2) << 42 << false;
  QTest::newRow("edges of round 1") << "Right Down"
                                    << "" << QPoint(0, 0) << 42 << false;
  QTest::newRow("top of a round") << "Up Up Up Up Up"
                                  << "" << QPoint(0, 3) << 42 << false;
  // Seven steps reach column 7; the eighth scrolls from 42 to 41 and leaves the frame in that
  // column.
  QTest::newRow("Left past the eighth round scrolls by one")
      << QStringLiteral("Left ").repeated(8) << "" << QPoint(7, 0) << 41 << false;
  QTest::newRow("Right past the first round in view scrolls back")
      << QStringLiteral("Left ").repeated(8) + QStringLiteral("Right ").repeated(8) << ""
      << QPoint(0, 0) << 42 << false;
  QTest::newRow("Left stops at round 50")
      << QStringLiteral("Left ").repeated(60) << "" << QPoint(7, 0) << 0 << false;
  QTest::newRow("Home") << "1 1 1 Home"
                        << "○○○" << QPoint(0, 0) << 42 << true;
  QTest::newRow("End: after the last entered arrow") << "1 1 2 Home End"
                                                     << "○○×" << QPoint(0, 3) << 42 << true;
  QTest::newRow("End on a cleared day") << "Left Left End"
                                        << "" << QPoint(0, 0) << 42 << false;
  // The 33rd result leaves the frame on arrow 34. Home goes to arrow 1 and scrolls to 42; End
  // finds arrow 34 again, at column 7, row 1 with the bar at 41.
  QTest::newRow("Home and End scroll")
      << eightRounds + "1 Home End" << QStringLiteral("○").repeated(33) << QPoint(7, 1) << 41
      << true;

  // Undo and redo: the day is modified until every change is undone.
  QTest::newRow("undo puts the frame back") << "1 1 2" + undo << "○○" << QPoint(0, 2) << 42 << true;
  QTest::newRow("undo all") << "1 1 2" + undo.repeated(3) << "" << QPoint(0, 0) << 42 << false;
  QTest::newRow("undo past the first change")
      << "1 1 2" + undo.repeated(5) << "" << QPoint(0, 0) << 42 << false;
  QTest::newRow("undo all, then redo") << "1 1 2" + undo.repeated(3) + " Ctrl+Y"
                                       << "○" << QPoint(0, 1) << 42 << true;
  QTest::newRow("undo of Backspace")
      << "1 2 Backspace" + undo << "○×" << QPoint(0, 1) << 42 << true;
  QTest::newRow("Ctrl+Shift+Z redoes") << "1 1 2" + undo.repeated(2) + " Ctrl+Shift+Z"
                                       << "○○" << QPoint(0, 2) << 42 << true;
  QTest::newRow("Ctrl+Y redoes") << "1 1 2" + undo + " Ctrl+Y"
                                 << "○○×" << QPoint(0, 3) << 42 << true;
  QTest::newRow("a new change ends the redo") << "1 1 2" + undo + " 3 Ctrl+Y"
                                              << "○○失" << QPoint(0, 3) << 42 << true;
  QTest::newRow("undo of Space") << "Space Space" + undo << "○" << QPoint(0, 0) << 42 << true;
  // The second 1 writes ○ over ○ and makes no undo step, so the single undo takes back the first
  // one and clears the day.
  QTest::newRow("a key that changes nothing is no change")
      << "1 Home 1" + undo << "" << QPoint(0, 0) << 42 << false;
  QTest::newRow("0 on an empty arrow is no edit") << "0 0"
                                                  << "" << QPoint(0, 2) << 42 << false;
  QTest::newRow("undo scrolls to the arrow")
      << eightRounds + "1 Home" + undo << QStringLiteral("○").repeated(32) << QPoint(7, 0) << 41
      << true;
  QTest::newRow("redo scrolls to where typing went on")
      << eightRounds + "Home" + undo + " Home Ctrl+Y" << QStringLiteral("○").repeated(32)
      << QPoint(7, 0) << 41 << true;
  QTest::newRow("moves are no change") << "1 Left Up" + undo << "" << QPoint(0, 0) << 42 << false;
}

void KeyboardEntryTest::keysFromClearedDay() {
  QFETCH(QString, keys);
  QFETCH(QString, results);
  QFETCH(QPoint, frame);
  QFETCH(int, position);
  QFETCH(bool, modified);

  WindowFixture fixture;
  fixture.StartWithFocusedGrid();
  fixture.PressKeys(keys);
  TForm1& form = *fixture.form;
  QCOMPARE(form.openDay().record().Hit, Results(results));
  QCOMPARE(QPoint(form.TabSheet1->GridCursorCol(), form.TabSheet1->GridCursorRow()), frame);
  QCOMPARE(form.TabSheet1->ScrollBar->value(), position);
  QCOMPARE(form.openDay().record().DayModified, modified);
  const QImage& surface = form.TabSheet1->HitImage->picture();
  // Checks the drawn frame as well as the reported position, at two opposite corners of a square
  // outline 32 pixels wide.
  QCOMPARE(surface.pixel(FramedCorner(frame.x(), frame.y())), Red);
  QCOMPARE(surface.pixel(FramedCorner(frame.x(), frame.y()) + QPoint(31, 31)), Red);
}

void KeyboardEntryTest::openedDayFramesItsNextArrow_data() {
  QTest::addColumn<QString>("results");
  QTest::addColumn<QPoint>("frame");
  QTest::addColumn<int>("position");
  QTest::addColumn<QString>("typed");  // the results after a 失 is typed

  QTest::newRow("empty day: arrow 1") << "" << QPoint(0, 0) << 42 << "失";
  // The frame goes after the last entered arrow and ignores the gaps before it: arrow 10 is the
  // last here, so the frame is on arrow 11, 4 * 2 + 2 + 1.
  QTest::newRow("arrows 7 to 10 entered: arrow 11")
      << "・・・・ ・・○× ×○" << QPoint(2, 2) << 42 << "・・・・ ・・○× ×○失";
  QTest::newRow("eight rounds: arrow 33, scrolled")
      << QStringLiteral("○").repeated(32) << QPoint(7, 0) << 41
      << QStringLiteral("○").repeated(32) + "失";
  QTest::newRow("a stray value counts as not entered") << "○7" << QPoint(0, 1) << 42 << "○失";
  QTest::newRow("every arrow: the last one") << QStringLiteral("×").repeated(200) << QPoint(7, 3)
                                             << 0 << QStringLiteral("×").repeated(199) + "失";
}

// At start-up and on every switch, whatever the frame showed before.
void KeyboardEntryTest::openedDayFramesItsNextArrow() {
  QFETCH(QString, results);
  QFETCH(QPoint, frame);
  QFETCH(int, position);
  QFETCH(QString, typed);
  const QDate other(2026, 12, 14);

  WindowFixture fixture;
  fixture.writeDay(fixture.today, HandMadeDay(results).File());
  // Five results put this day's frame on arrow 6, which is (1, 1) at 42 and differs from the
  // frames the table expects for today.
  fixture.writeDay(other, HandMadeDay("○○○○ ○").File());
  fixture.StartWithFocusedGrid();
  TForm1& form = *fixture.form;
  // Covers the start-up, a switch away and the switch back. The first pass clicks no date, as
  // today is already open.
  for (const QDate day : {fixture.today, other, fixture.today}) {
    if (day != form.openDay().date()) {
      form.TabSheet1->PutGridCursorOn(100);  // the frame elsewhere before the switch
      fixture.ClickDate(day);
    }
    const bool today = day == fixture.today;
    QCOMPARE(QPoint(form.TabSheet1->GridCursorCol(), form.TabSheet1->GridCursorRow()),
             today ? frame : QPoint(1, 1));
    QCOMPARE(form.TabSheet1->ScrollBar->value(), today ? position : 42);
    const QImage& surface = form.TabSheet1->HitImage->picture();
    const QPoint framed = today ? frame : QPoint(1, 1);
    QCOMPARE(surface.pixel(FramedCorner(framed.x(), framed.y())), Red);
  }
  // Typing goes on where the frame is.
  form.TabSheet1->HitImage->setFocus();
  fixture.PressKeys("3");
  QCOMPARE(form.openDay().record().Hit, Results(typed));
}

void KeyboardEntryTest::practiceOfFortyArrowsAfterOneClick() {
  WindowFixture fixture;
  QVERIFY(fixture.Start());
  fixture.Activate();
  // The one click: on arrow 1, which it makes ○, with the grid taking the focus and the
  // frame on arrow 1. Then ten rounds, typed in shooting order.
  fixture.ClickGrid(GridSquare(0, 0));
  const QString practice = QStringLiteral(
      "1 1 2 1 "   // round 1
      "2 2 1 1 "   // 2
      "1 1 1 1 "   // 3
      "3 2 1 2 "   // 4
      "1 2 1 1 "   // 5
      "2 2 2 2 "   // 6
      "1 1 2 1 "   // 7
      "1 1 1 2 "   // 8
      "o x o x "   // 9
      "1 1 1 s");  // 10
  // The click framed arrow 1 without stepping on, so the first typed 1 writes that ○ again and the
  // 40 keys fill arrows 1 to 40.
  fixture.PressKeys(practice);
  const auto entered = Results(
      "○○×○"
      "××○○"
      "○○○○"
      "失×○×"
      "○×○○"
      "××××"
      "○○×○"
      "○○○×"
      "○×○×"
      "○○○失");
  TForm1& form = *fixture.form;
  QCOMPARE(form.openDay().record().Hit, entered);
  QCOMPARE(form.Panel->AllLabel->text(), QStringLiteral("総本数：40本"));
  // A 失 counts as shot but not as hit: 24 ○ among 40 arrows give 60％.
  QCOMPARE(form.Panel->HitLabel->text(), QStringLiteral("的中数：24本"));
  QCOMPARE(form.Panel->PercentLabel->text(), QStringLiteral("的中率：60％"));
  // The frame waits on arrow 41, at the left of rounds 4 to 11.
  QCOMPARE(QPoint(form.TabSheet1->GridCursorCol(), form.TabSheet1->GridCursorRow()), QPoint(7, 0));
  QCOMPARE(form.TabSheet1->ScrollBar->value(), 39);
  QVERIFY(fixture.Close());
  QVERIFY(fixture.Start());
  QCOMPARE(fixture.form->openDay().record().Hit, entered);
}

void KeyboardEntryTest::keysChangeTheDayAsClicksDo() {
  WindowFixture typed;
  typed.StartWithFocusedGrid();
  // Left goes from arrow 5 to arrow 9, and Space makes it ○. The clicks below reach the same
  // results: one on a square gives ○, two give ×, three give 失. Both sequences end on (2, 0), so
  // the frames match when the surfaces are compared.
  typed.PressKeys("1 1 2 3 Left Space");
  WindowFixture clicked;
  QVERIFY(clicked.Start());
  for (const QPoint square : {QPoint(0, 0), QPoint(0, 1), QPoint(0, 2), QPoint(0, 2), QPoint(0, 3),
                              QPoint(0, 3), QPoint(0, 3), QPoint(2, 0)})
    clicked.ClickGrid(GridSquare(square.x(), square.y()));
  QCOMPARE(typed.form->openDay().record().Hit, clicked.form->openDay().record().Hit);
  QVERIFY(typed.form->openDay().record().DayModified);
  QCOMPARE(typed.form->TabSheet1->HitImage->picture(),
           clicked.form->TabSheet1->HitImage->picture());
  for (auto label : {&DayPanel::AllLabel, &DayPanel::HitLabel, &DayPanel::NotHittingLabel,
                     &DayPanel::PercentLabel})
    QCOMPARE((typed.form->Panel->*label)->text(), (clicked.form->Panel->*label)->text());
  QVERIFY(typed.Close());
  QVERIFY(clicked.Close());
  QCOMPARE(typed.readDay(typed.today), clicked.readDay(clicked.today));
}

void KeyboardEntryTest::gridTakesFocusFromClickAndTab() {
  WindowFixture fixture;
  QVERIFY(fixture.Start());
  fixture.Activate();
  TForm1& form = *fixture.form;
  QVERIFY(QApplication::focusWidget() != form.TabSheet1->HitImage);
  fixture.ClickGrid(GridSquare(0, 0));
  QCOMPARE(QApplication::focusWidget(), form.TabSheet1->HitImage);
  // A day picked on the calendar, Tab goes on to the grid, and then to the panel.
  fixture.ClickDate(QDate(2026, 12, 14));
  QVERIFY(form.MonthCalendar->isAncestorOf(QApplication::focusWidget()));
  fixture.PressKeys("Tab");
  QCOMPARE(QApplication::focusWidget(), form.TabSheet1->HitImage);
  fixture.PressKeys("Tab");
  QCOMPARE(QApplication::focusWidget(), form.Panel->print);
  fixture.PressKeys("Shift+Tab");
  QCOMPARE(QApplication::focusWidget(), form.TabSheet1->HitImage);
  fixture.PressKeys("Shift+Tab");
  QVERIFY(form.MonthCalendar->isAncestorOf(QApplication::focusWidget()));
  // The click's result only, and nothing from the keys that moved the focus.
  QCOMPARE(fixture.readDay(fixture.today), HandMadeDay("○").File());
  QCOMPARE(form.openDay().record().Hit, Results(""));
}

void KeyboardEntryTest::keysGoOnlyToTheFocusedGrid() {
  WindowFixture fixture;
  QVERIFY(fixture.Start());
  fixture.Activate();
  // Beside the grid, its keys are the scroll bar's or nobody's.
  fixture.form->TabSheet1->ScrollBar->setFocus();
  fixture.PressKeys("1 2 3 O X S 0 Space Delete");
  QCOMPARE(fixture.form->openDay().record().Hit, Results(""));
  QVERIFY(!fixture.form->openDay().record().DayModified);
  QCOMPARE(fixture.form->Panel->AllLabel->text(), QStringLiteral("総本数：0本"));
}

void KeyboardEntryTest::focusFrameLeavesTheSurfaceAlone() {
  WindowFixture fixture;
  QVERIFY(fixture.Start());
  fixture.Activate();
  QWidget* page = fixture.form->TabSheet1;
  // Two more pixels on each side take in the focus frame: the surface of 401 by 209 becomes a grab
  // of 405 by 213, with its last pixel at (404, 212).
  const QRect around = fixture.form->TabSheet1->HitImage->geometry().adjusted(-2, -2, 2, 2);
  const QImage before = page->grab(around).toImage();
  // The point is outside the squares, the top-left of which starts at (60, 40), so the click gives
  // the grid the focus and changes no result.
  fixture.ClickGrid({10, 10});
  const QImage focused = page->grab(around).toImage();
  // The surface shows the same pixels; the frame lies in the two pixels around it.
  QCOMPARE(focused.copy(2, 2, 401, 209), before.copy(2, 2, 401, 209));
  const QColor frame = fixture.form->palette().color(QPalette::Highlight);
  // Samples both lines of the two-pixel frame: (0, 0) and (404, 212) are outer corners, while (1,
  // 100) and (200, 211) lie on the inner line.
  for (const QPoint pixel : {QPoint(0, 0), QPoint(1, 100), QPoint(404, 212), QPoint(200, 211)})
    QCOMPARE(focused.pixelColor(pixel), frame);
  fixture.form->TabSheet1->ScrollBar->setFocus();
  QCOMPARE(page->grab(around).toImage(), before);
}

QTEST_MAIN(KeyboardEntryTest)
#include "test_keyboard_entry.moc"
