/*
 * Tests undo and redo of arrow results (TabSheet1) and struck positions (TabSheet2) through keys
 * and clicks on the window. Pictures and figures kept from before a change are compared with what
 * undoing or redoing gives, alongside the open day's record. Results and positions share one
 * history, which starts empty when another day is opened or the day is erased, while the comment
 * box has its own.
 */
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include "common/drawing/colours.h"
#include "common/ui/window_fixture.h"
#include "drawing/target_picture.h"
#include "ui/picture_view.h"

class ArrowUndoTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { PrepareGuiTestEnvironment(); }
  void undoingEveryChangeGivesBackTheLoadedDay();
  void positionsUndoWithSelectionAndShowBox();
  void undoShowsThePageOfTheChange();
  void historyBelongsToTheOpenDay();
  void commentBoxKeepsItsOwnUndo();
};

namespace {

// The inside of a grid square, by column from the left and row from the top.
QPoint Inside(int column, int row) { return {75 + 40 * column, 55 + 40 * row}; }

QStringList Figures(const TForm1& form) {
  return {form.Panel->AllLabel->text(), form.Panel->HitLabel->text(),
          form.Panel->NotHittingLabel->text(), form.Panel->PercentLabel->text()};
}

QImage Grid(const WindowFixture& fixture) { return fixture.form->TabSheet1->HitImage->picture(); }
QImage Target(const WindowFixture& fixture) {
  return fixture.form->TabSheet2->PointImage->picture();
}

}  // namespace

void ArrowUndoTest::undoingEveryChangeGivesBackTheLoadedDay() {
  WindowFixture fixture;
  fixture.writeDay(fixture.today, "[Hit]\r\n0=2\r\n");  // arrow 1: ×
  QVERIFY(fixture.Start());
  fixture.Activate();
  TForm1& form = *fixture.form;
  const QImage loadedGrid = Grid(fixture);
  const QStringList loadedFigures = Figures(form);

  // Arrow 2 starts empty; each click on its square moves it on, first to ○ and then to ×. Column
  // 7, row 2 is the pixel (355, 135).
  fixture.ClickGrid(Inside(7, 2));  // arrow 2: ○
  fixture.ClickGrid(Inside(7, 2));  // ×
  fixture.PressKeys("Home 3 1");    // arrow 1: 失, arrow 2: ○
  QCOMPARE(form.openDay().record().Hit, Results("失○"));
  const QImage editedGrid = Grid(fixture);
  const QStringList editedFigures = Figures(form);
  QCOMPARE(editedFigures,
           (QStringList{"総本数：2本", "的中数：1本", "外れ数：1本", "的中率：50％"}));
  QCOMPARE(form.TabSheet2->HittingLabel->text(), QStringLiteral("的中結果：×"));  // not redrawn yet

  fixture.PressKeys("Ctrl+Z");
  // Only the last of the four changes goes back. Neither 失 nor × is a hit, so the rate falls to
  // 0％.
  QCOMPARE(form.openDay().record().Hit, Results("失×"));
  QCOMPARE(Figures(form),
           (QStringList{"総本数：2本", "的中数：0本", "外れ数：2本", "的中率：0％"}));
  // The other three: arrow 1 from 失 to ×, then arrow 2 from × to ○ and from ○ to empty.
  fixture.PressKeys("Ctrl+Z Ctrl+Z Ctrl+Z");
  QCOMPARE(form.openDay().record().Hit, Results("×"));
  QCOMPARE(Figures(form), loadedFigures);
  QCOMPARE(form.TabSheet2->HittingLabel->text(), QStringLiteral("的中結果：×"));
  QVERIFY(!form.openDay().record().DayModified);  // as loaded, it has nothing to write
  // The frame stands on arrow 2, the first change, where the loaded day had it too.
  QCOMPARE(QPoint(form.TabSheet1->GridCursorCol(), form.TabSheet1->GridCursorRow()), QPoint(0, 1));
  QCOMPARE(Grid(fixture), loadedGrid);

  // Five redos for four changes: the one too many does nothing. Ctrl+Y and Ctrl+Shift+Z both redo.
  fixture.PressKeys("Ctrl+Y Ctrl+Y Ctrl+Shift+Z Ctrl+Y Ctrl+Y");
  QCOMPARE(form.openDay().record().Hit, Results("失○"));
  QCOMPARE(Grid(fixture), editedGrid);
  QCOMPARE(Figures(form), editedFigures);
  // Unlike the key presses further up, undo and redo bring this label up to date at once.
  QCOMPARE(form.TabSheet2->HittingLabel->text(), QStringLiteral("的中結果：失"));

  // Undone again, the day is left as it was loaded: its file is not written.
  fixture.PressKeys("Ctrl+Z Ctrl+Z Ctrl+Z Ctrl+Z");
  QVERIFY(fixture.Close());
  QCOMPARE(fixture.readDay(fixture.today), QByteArray("[Hit]\r\n0=2\r\n"));
  QVERIFY(fixture.Start());
  QCOMPARE(fixture.form->openDay().record().Hit, Results("×"));
}

void ArrowUndoTest::positionsUndoWithSelectionAndShowBox() {
  WindowFixture fixture;
  // Arrow 1 struck at (40, 40), shown.
  fixture.writeDay(fixture.today,
                   "[HittingX]\r\n0=40\r\n[HittingY]\r\n0=40\r\n[HittingShow]\r\n0=1\r\n");
  QVERIFY(fixture.Start());
  fixture.Activate();
  TForm1& form = *fixture.form;
  form.PageControl->setCurrentWidget(form.TabSheet2);
  const QImage loaded = Target(fixture);
  // With this on, a click places the selected arrow and selects the next one.
  form.TabSheet2->CheckBox2->setChecked(true);  // continuous insert

  fixture.ClickTarget({100, 110});  // arrow 1 moves; arrow 2 selected, the box ticked
  const QImage first = Target(fixture);
  fixture.ClickTarget({200, 210});  // arrow 2; arrow 3 selected
  const QImage second = Target(fixture);
  QCOMPARE(form.TabSheet2->ListBox->currentRow(), 2);

  fixture.PressKeys("Ctrl+Z");
  // A reference to the live record, so the checks further down see each later undo and redo
  // through it.
  const DayRecord& record = form.openDay().record();
  // (-1, -1) stands for no position, as arrow 2 had before its click.
  QCOMPARE(QPoint(record.HittingX[1], record.HittingY[1]), QPoint(-1, -1));
  QVERIFY(!record.HittingShow[1]);
  QCOMPARE(form.TabSheet2->ListBox->currentRow(), 1);
  // The box follows arrow 2, which is selected again and not shown.
  QVERIFY(!form.TabSheet2->CheckBox->isChecked());
  QCOMPARE(Target(fixture), first);

  fixture.PressKeys("Ctrl+Z");
  QCOMPARE(QPoint(record.HittingX[0], record.HittingY[0]), QPoint(40, 40));
  QVERIFY(record.HittingShow[0]);
  QCOMPARE(form.TabSheet2->ListBox->currentRow(), 0);
  QVERIFY(form.TabSheet2->CheckBox->isChecked());
  QCOMPARE(Target(fixture), loaded);
  // Makes sure the loaded picture really has the arrow, so the comparison above is not between two
  // empty targets.
  QCOMPARE(Target(fixture).pixelColor(40, 40), Red);

  fixture.PressKeys("Ctrl+Y");
  QCOMPARE(QPoint(record.HittingX[0], record.HittingY[0]), QPoint(100, 110));
  QCOMPARE(form.TabSheet2->ListBox->currentRow(), 1);
  QVERIFY(form.TabSheet2->CheckBox->isChecked());  // as the click left it
  QVERIFY(!record.HittingShow[1]);
  QCOMPARE(Target(fixture), first);
  fixture.PressKeys("Ctrl+Y");
  QCOMPARE(form.TabSheet2->ListBox->currentRow(), 2);
  QCOMPARE(Target(fixture), second);

  // An arrow hidden with the show box comes back hidden.
  fixture.PressKeys("Ctrl+Z Ctrl+Z");
  // Hides arrow 1; the click after it shows the arrow at its new place. One undo takes back the
  // click alone, so the arrow returns to (40, 40) still hidden and the target is bare.
  form.TabSheet2->CheckBox->setChecked(false);
  fixture.ClickTarget({50, 60});
  QVERIFY(record.HittingShow[0]);
  fixture.PressKeys("Ctrl+Z");
  QCOMPARE(QPoint(record.HittingX[0], record.HittingY[0]), QPoint(40, 40));
  QVERIFY(!record.HittingShow[0]);
  QVERIFY(!form.TabSheet2->CheckBox->isChecked());
  QCOMPARE(Target(fixture), DrawTargetPicture());
}

void ArrowUndoTest::undoShowsThePageOfTheChange() {
  WindowFixture fixture;
  fixture.StartWithFocusedGrid();
  TForm1& form = *fixture.form;
  fixture.PressKeys("1");
  form.PageControl->setCurrentWidget(form.TabSheet2);
  fixture.ClickTarget({100, 100});
  form.PageControl->setCurrentWidget(form.TabSheet3);
  // PastMemo has the focus here, not Memo, so Ctrl+Z goes to the arrows and not to the typing.
  form.TabSheet3->PastMemo->setFocus();

  // The changes are undone newest first, each bringing up its own tab: the position, then the
  // result.
  fixture.PressKeys("Ctrl+Z");
  QCOMPARE(form.PageControl->currentWidget(), form.TabSheet2);
  QVERIFY(!form.openDay().record().HittingShow[0]);
  fixture.PressKeys("Ctrl+Z");
  QCOMPARE(form.PageControl->currentWidget(), form.TabSheet1);
  QCOMPARE(form.openDay().record().Hit[0], int(arNone));
  QCOMPARE(form.TabSheet2->HittingLabel->text(), QStringLiteral("的中結果：(未入力)"));
  fixture.PressKeys("Ctrl+Y");
  QCOMPARE(form.TabSheet2->HittingLabel->text(), QStringLiteral("的中結果：○"));
}

void ArrowUndoTest::historyBelongsToTheOpenDay() {
  const QDate other = QDate(2026, 12, 3);
  WindowFixture fixture;
  fixture.writeDay(other, "[Hit]\r\n0=3\r\n");
  fixture.StartWithFocusedGrid();
  TForm1& form = *fixture.form;
  fixture.PressKeys("1 2");

  // A day that cannot be read is not opened: the history stays with the open day.
  QDir(fixture.dataFolder()).mkdir(QStringLiteral("20261204.kyd"));
  fixture.ClickDate(QDate(2026, 12, 4));
  QCOMPARE(fixture.desktop.errors.size(), 1);
  fixture.PressKeys("Ctrl+Z");
  QCOMPARE(form.openDay().record().Hit, Results("○"));

  // Another day opens with no history, loaded from its file or cleared.
  fixture.ClickDate(other);
  fixture.PressKeys("Ctrl+Z");
  QCOMPARE(form.openDay().record().Hit, Results("失"));
  QVERIFY(!form.openDay().record().DayModified);
  // No file exists for this day, so it opens empty, and keys with nothing to undo must not mark it
  // modified; otherwise leaving it would write a file, which the dayExists check rules out.
  fixture.ClickDate(QDate(2026, 12, 5));
  fixture.PressKeys("Ctrl+Y Ctrl+Z");
  QVERIFY(!form.openDay().record().DayModified);
  // Today comes back from its file with ○; the × undone before the switch can no longer be redone.
  fixture.ClickDate(fixture.today);
  fixture.PressKeys("Ctrl+Z Ctrl+Y");
  QCOMPARE(form.openDay().record().Hit, Results("○"));
  QVERIFY(!form.openDay().record().DayModified);
  QVERIFY(!fixture.dayExists(QDate(2026, 12, 5)));

  // An erased day has no history either.
  form.TabSheet1->HitImage->setFocus();
  // Adds a change that could be undone, so the empty record afterwards shows that erasing clears
  // the history.
  fixture.PressKeys("End 2");
  fixture.desktop.answerYes = true;
  form.Panel->Erase->click();
  fixture.PressKeys("Ctrl+Z");
  QCOMPARE(form.openDay().record().Hit, Results(""));
  QVERIFY(!form.openDay().record().DayModified);
  QCOMPARE(Figures(form).first(), QStringLiteral("総本数：0本"));
}

void ArrowUndoTest::commentBoxKeepsItsOwnUndo() {
  WindowFixture fixture;
  fixture.StartWithFocusedGrid();
  TForm1& form = *fixture.form;
  // Leaves ○○ with steps both to undo and to redo: a Ctrl+Z that strayed to the arrows would give
  // ○, a Ctrl+Y ○○×.
  fixture.PressKeys("1 1 2 Ctrl+Z");
  form.PageControl->setCurrentWidget(form.TabSheet3);
  form.TabSheet3->Memo->setFocus();
  QTest::keyClicks(form.TabSheet3->Memo, QStringLiteral("good"));

  // In the comment box the keys undo and redo the typing, never the arrows.
  fixture.PressKeys("Ctrl+Z");
  // The four letters typed in a row are undone in one step.
  QCOMPARE(form.TabSheet3->Memo->toPlainText(), QString());
  fixture.PressKeys("Ctrl+Shift+Z");
  QCOMPARE(form.TabSheet3->Memo->toPlainText(), QStringLiteral("good"));
  fixture.PressKeys("Ctrl+Z Ctrl+Y");
  QCOMPARE(form.TabSheet3->Memo->toPlainText(), QStringLiteral("good"));
  QCOMPARE(form.openDay().record().Hit, Results("○○"));
  QCOMPARE(form.PageControl->currentWidget(), form.TabSheet3);

  // With the focus on the grid the same key takes back an arrow again and leaves the comment
  // alone.
  form.TabSheet1->HitImage->setFocus();
  fixture.PressKeys("Ctrl+Z");
  QCOMPARE(form.openDay().record().Hit, Results("○"));
  QCOMPARE(form.TabSheet3->Memo->toPlainText(), QStringLiteral("good"));
}

QTEST_MAIN(ArrowUndoTest)
#include "test_arrow_undo.moc"
