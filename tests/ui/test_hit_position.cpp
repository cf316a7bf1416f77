/*
 * Checks how struck arrows are picked, drawn, hidden and saved on the hit position page. Some
 * tests run the whole window through WindowFixture: they start it, click or type, then compare the
 * open day's record, the picture and the day file. The others use PageOnItsOwn, set the day
 * directly and call RedrawPointImage or change a control before they look at the picture. Rows,
 * record arrays and file keys count from 0, the list text from 1, so row 4 is 5本目. The selected
 * arrow's mark is red, another's blue.
 */
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>
#include <functional>

#include "common/drawing/colours.h"
#include "common/drawing/target_changes.h"
#include "common/ui/page_alone.h"
#include "common/ui/window_fixture.h"
#include "drawing/target_picture.h"
#include "ui/picture_view.h"

namespace {

// Today's day file with arrow 1 struck at (40, 40) and shown.
const QByteArray DayWithArrow1 =
    "[HittingX]\r\n0=40\r\n\r\n[HittingY]\r\n0=40\r\n\r\n[HittingShow]\r\n0=1\r\n\r\n"
    "[Comment]\r\n";

QImage Picture(const WindowFixture& fixture) {
  return fixture.form->TabSheet2->PointImage->picture();
}

// The page alone, whose day the tests change as a loaded day would be.
using PageOnItsOwn = PageAlone<HitPositionPage>;

QImage Picture(const PageOnItsOwn& alone) { return alone.page.PointImage->picture(); }

bool Contains(const QImage& picture, QColor colour) {
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (picture.pixelColor(x, y) == colour) return true;
  return false;
}

// Gives arrow index a shown position, as a loaded day would.
void Place(PageOnItsOwn& alone, int index, QPoint position) {
  alone.day.SetPosition(index, {position.x(), position.y(), true});
}

// Clicks through the window at the pixel's place on the page: the picture's top-left
// corner lies at (276, 47) in the window. (A click on the widget itself at (0, 0) would
// land in its middle: QTest reads a null point as "the centre".)
void ClickPicture(WindowFixture& fixture, QPoint pixel) {
  // The click goes to the window, so Qt has to find the widget under the point, as with a real
  // click. Pixel (40, 50) is clicked at (316, 97), which reaches the picture while the position
  // page is the tab in front.
  QTest::mouseClick(fixture.form->windowHandle(), Qt::LeftButton, {}, QPoint(276, 47) + pixel);
}

// Aims near the left end, at the box itself; the default, the widget's centre, can miss the part
// of a wide check box that answers to clicks.
void ClickCheckBox(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, 8)); }

// Starts the window on the hit position page.
void StartOnPositionPage(WindowFixture& fixture) {
  QVERIFY(fixture.Start());
  fixture.form->PageControl->setCurrentWidget(fixture.form->TabSheet2);
}

}  // namespace

class HitPositionTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { PrepareGuiTestEnvironment(); }
  void dayWithoutPositionsShowsBareTarget();
  void listShowsArrowsInTwelvePixelRows();
  void exactlyOneArrowStaysSelected_data();
  void exactlyOneArrowStaysSelected();
  void resultLabelFollowsSelectedArrow_data();
  void resultLabelFollowsSelectedArrow();
  void dotCoversFourByFourBox();
  void numberHasItsTopLeftAtTwoLeftFourUp();
  void selectedArrowIsDrawnLastInRed_data();
  void selectedArrowIsDrawnLastInRed();
  void originIsDrawnPartlyOutside();
  void negativeCoordinateIsNeverDrawn_data();
  void negativeCoordinateIsNeverDrawn();
  void clickStoresPicturePixel_data();
  void clickStoresPicturePixel();
  void continuousInsertMovesToNextArrow();
  void continuousInsertStaysOnLastArrow();
  void showBoxHidesWithoutLosingPositionOrMarkingDay();
  void positionsSurviveDaySwitchAndRestart();
};

void HitPositionTest::dayWithoutPositionsShowsBareTarget() {
  WindowFixture fixture;
  StartOnPositionPage(fixture);
  QCOMPARE(Picture(fixture), DrawTargetPicture());
  QCOMPARE(fixture.form->TabSheet2->HittingLabel->text(), QStringLiteral("的中結果：(未入力)"));
}

void HitPositionTest::listShowsArrowsInTwelvePixelRows() {
  WindowFixture fixture;
  StartOnPositionPage(fixture);
  QListWidget* list = fixture.form->TabSheet2->ListBox;
  QCOMPARE(list->count(), 200);
  QCOMPARE(list->currentRow(), 0);
  QCOMPARE(list->item(199)->text(), QStringLiteral("200本目"));
  QCOMPARE(list->visualItemRect(list->item(1)).top() - list->visualItemRect(list->item(0)).top(),
           12);
}

void HitPositionTest::exactlyOneArrowStaysSelected_data() {
  QTest::addColumn<std::function<void(QListWidget*)>>("use");
  QTest::addColumn<int>("selected");
  // The captures are by value because the action runs after this function has returned. Wrapping
  // it in std::function gives the cell the exact type of its column, which QTest checks.
  const auto click = [](int row, Qt::KeyboardModifiers modifiers) {
    return std::function([=](QListWidget* list) {
      QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                        list->visualItemRect(list->item(row)).center());
    });
  };
  const auto keys = [](QList<QKeyCombination> presses) {
    return std::function([=](QListWidget* list) {
      for (const QKeyCombination press : presses)
        QTest::keyClick(list, press.key(), press.keyboardModifiers());
    });
  };
  // The test selects row 2 before the action. In a Qt list with extended selection, Ctrl+click
  // would deselect that row and leave no arrow selected; here it has to stay.
  QTest::newRow("Ctrl+click on the selected arrow") << click(2, Qt::ControlModifier) << 2;
  QTest::newRow("Ctrl+click on another arrow") << click(5, Qt::ControlModifier) << 5;
  QTest::newRow("Shift+click on another arrow") << click(5, Qt::ShiftModifier) << 5;
  QTest::newRow("Ctrl+Space") << keys({Qt::ControlModifier | Qt::Key_Space}) << 2;
  QTest::newRow("Ctrl+Space twice")
      << keys({Qt::ControlModifier | Qt::Key_Space, Qt::ControlModifier | Qt::Key_Space}) << 2;
  // Ctrl+Down can move the current row without the selection; here both must go from 2 to 3, and
  // Ctrl+Space must not toggle row 3 off.
  QTest::newRow("Ctrl+Down, then Ctrl+Space")
      << keys({Qt::ControlModifier | Qt::Key_Down, Qt::ControlModifier | Qt::Key_Space}) << 3;
  QTest::newRow("Shift+End") << keys({Qt::ShiftModifier | Qt::Key_End}) << 199;
}

void HitPositionTest::exactlyOneArrowStaysSelected() {
  QFETCH(std::function<void(QListWidget*)>, use);
  QFETCH(int, selected);
  WindowFixture fixture;
  // The fault goes to the expected row alone, before the start that loads it. For selected = 5 the
  // file holds 5=3, so the final 失 shows that the label follows row 5.
  fixture.writeDay(fixture.today, "[Hit]\r\n" + QByteArray::number(selected) + "=3\r\n");  // 失
  StartOnPositionPage(fixture);
  QListWidget* list = fixture.form->TabSheet2->ListBox;
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(2)).center());
  use(list);
  QCOMPARE(list->selectedItems(), QList<QListWidgetItem*>{list->item(selected)});
  QCOMPARE(list->currentRow(), selected);
  QCOMPARE(fixture.form->TabSheet2->HittingLabel->text(), QStringLiteral("的中結果：失"));
}

void HitPositionTest::resultLabelFollowsSelectedArrow_data() {
  QTest::addColumn<int>("result");
  QTest::addColumn<QString>("label");
  QTest::newRow("not entered") << 0 << QStringLiteral("的中結果：(未入力)");
  QTest::newRow("hit") << 1 << QStringLiteral("的中結果：○");
  QTest::newRow("miss") << 2 << QStringLiteral("的中結果：×");
  QTest::newRow("fault") << 3 << QStringLiteral("的中結果：失");
  QTest::newRow("4 keeps the label") << 4 << QStringLiteral("的中結果：×");
  QTest::newRow("-1 keeps the label") << -1 << QStringLiteral("的中結果：×");
}

void HitPositionTest::resultLabelFollowsSelectedArrow() {
  QFETCH(int, result);
  QFETCH(QString, label);
  PageOnItsOwn alone;
  // The stored miss gives a known starting label, ×. The row then stays the same, so
  // RedrawPointImage has to bring the new result into the label, and 4 or -1 must leave the ×
  // standing.
  alone.day.SetResult(1, arMiss);
  alone.page.ListBox->setCurrentRow(1);
  alone.day.SetResult(1, result);
  alone.page.RedrawPointImage();
  QCOMPARE(alone.page.HittingLabel->text(), label);
}

void HitPositionTest::dotCoversFourByFourBox() {
  PageOnItsOwn alone;
  // Index 1 isn't the selected row, so its dot comes out blue.
  Place(alone, 1, QPoint(20, 30));
  alone.page.RedrawPointImage();
  const QImage picture = Picture(alone);
  // A QRect made from two points includes both corners: 20 - 2 = 18 to 20 + 1 = 21 across and 28
  // to 31 down, four pixels each way. The colour of the edge pixels is left open.
  QCOMPARE(ChangedArea(picture), QRect(QPoint(18, 28), QPoint(21, 31)));
  for (const QPoint inner : {QPoint(19, 29), QPoint(20, 29), QPoint(19, 30), QPoint(20, 30)})
    QCOMPARE(picture.pixelColor(inner), Blue);
}

void HitPositionTest::numberHasItsTopLeftAtTwoLeftFourUp() {
  PageOnItsOwn alone;
  alone.page.CheckBox1->setChecked(true);
  // On the grey band, where the white box behind the number shows.
  Place(alone, 11, QPoint(164, 70));
  alone.page.RedrawPointImage();
  const QImage picture = Picture(alone);
  const QRect area = ChangedArea(picture);
  QCOMPARE(area.topLeft(), QPoint(162, 66));
  QVERIFY(area.width() >= 10);
  const QImage number = picture.copy(area);
  QVERIFY(Contains(number, Blue));
  QVERIFY(Contains(number, White));
  // No grey left in the rectangle means that the white box fills it behind the digits.
  QVERIFY(!Contains(number, QColor(204, 204, 204)));
}

void HitPositionTest::selectedArrowIsDrawnLastInRed_data() {
  QTest::addColumn<bool>("asNumbers");
  QTest::newRow("dots") << false;
  QTest::newRow("numbers") << true;
}

// Arrows 2 and 3 share a point: the selected arrow 2, drawn last, covers arrow 3.
void HitPositionTest::selectedArrowIsDrawnLastInRed() {
  QFETCH(bool, asNumbers);
  PageOnItsOwn alone;
  Place(alone, 1, QPoint(30, 30));
  // In index order arrow 3 would be drawn after arrow 2 and cover it in blue, so a red mark shows
  // that the selected arrow is taken out of turn.
  Place(alone, 2, QPoint(30, 30));
  alone.page.CheckBox1->setChecked(asNumbers);
  alone.page.ListBox->setCurrentRow(1);
  // Selecting the row has already redrawn the picture. The crop keeps the rest of the target out
  // of the colour search.
  const QImage mark = Picture(alone).copy(ChangedArea(Picture(alone)));
  QVERIFY(Contains(mark, Red));
  QVERIFY(!Contains(mark, Blue));
}

void HitPositionTest::originIsDrawnPartlyOutside() {
  PageOnItsOwn alone;
  Place(alone, 1, QPoint(0, 0));
  alone.page.RedrawPointImage();
  // The full dot would span -2 to 1 on both axes; clipping leaves 0 and 1, hence two by two
  // pixels.
  QCOMPARE(ChangedArea(Picture(alone)), QRect(0, 0, 2, 2));
  QCOMPARE(Picture(alone).pixelColor(0, 0), Blue);
}

// A negative coordinate rules the arrow out by itself, whatever its dot would cover. At (-1, 50)
// the dot would span x -3 to 0 and still colour column 0, so clipping at the edge wouldn't keep
// the target bare.
void HitPositionTest::negativeCoordinateIsNeverDrawn_data() {
  QTest::addColumn<QPoint>("position");
  QTest::newRow("x -1") << QPoint(-1, 50);
  QTest::newRow("y -1") << QPoint(50, -1);
  QTest::newRow("both -1") << QPoint(-1, -1);
  QTest::newRow("x -2, inside the dot's reach") << QPoint(-2, 0);
}

void HitPositionTest::negativeCoordinateIsNeverDrawn() {
  QFETCH(QPoint, position);
  PageOnItsOwn alone;
  Place(alone, 0, position);
  alone.page.RedrawPointImage();
  QCOMPARE(Picture(alone), DrawTargetPicture());
}

void HitPositionTest::clickStoresPicturePixel_data() {
  QTest::addColumn<QPoint>("pixel");
  QTest::newRow("top-left") << QPoint(0, 0);
  QTest::newRow("bottom-right") << QPoint(328, 328);
  QTest::newRow("target centre") << QPoint(164, 160);
}

void HitPositionTest::clickStoresPicturePixel() {
  QFETCH(QPoint, pixel);
  WindowFixture fixture;
  StartOnPositionPage(fixture);
  QVERIFY(!fixture.form->TabSheet2->CheckBox->isChecked());
  ClickPicture(fixture, pixel);
  const DayRecord& record = fixture.form->openDay().record();
  QCOMPARE(QPoint(record.HittingX[0], record.HittingY[0]), pixel);
  QVERIFY(record.HittingShow[0]);
  QVERIFY(record.DayModified);
  QVERIFY(fixture.form->TabSheet2->CheckBox->isChecked());
  QCOMPARE(Picture(fixture).pixelColor(pixel), Red);
}

void HitPositionTest::continuousInsertMovesToNextArrow() {
  WindowFixture fixture;
  // Arrow 6 struck at (200, 200), not shown.
  fixture.writeDay(fixture.today, "[HittingX]\r\n5=200\r\n[HittingY]\r\n5=200\r\n[Comment]\r\n");
  StartOnPositionPage(fixture);
  TForm1& form = *fixture.form;
  form.TabSheet2->ListBox->setCurrentRow(4);
  // CheckBox2 turns on continuous insert: a click stores its pixel for the selected arrow, then
  // moves the selection one row down.
  ClickCheckBox(form.TabSheet2->CheckBox2);
  QVERIFY(form.TabSheet2->CheckBox2->isChecked());

  ClickPicture(fixture, QPoint(40, 50));
  QCOMPARE(QPoint(form.openDay().record().HittingX[4], form.openDay().record().HittingY[4]),
           QPoint(40, 50));
  QCOMPARE(form.TabSheet2->ListBox->currentItem()->text(), QStringLiteral("6本目"));
  // After the move the box is checked though arrow 6's own flag stays false, so at this point the
  // box doesn't mirror the flag.
  QVERIFY(form.TabSheet2->CheckBox->isChecked());
  QVERIFY(!form.openDay().record().HittingShow[5]);
  QCOMPARE(Picture(fixture).pixelColor(40, 50), Blue);
  // Arrow 5's dot alone: 40 - 2 = 38 and 50 - 2 = 48. If arrow 6 were drawn at (200, 200), the
  // area would reach that far.
  QCOMPARE(ChangedArea(Picture(fixture)), QRect(38, 48, 4, 4));
}

void HitPositionTest::continuousInsertStaysOnLastArrow() {
  WindowFixture fixture;
  StartOnPositionPage(fixture);
  TForm1& form = *fixture.form;
  form.TabSheet2->ListBox->setCurrentRow(199);
  ClickCheckBox(form.TabSheet2->CheckBox2);
  ClickPicture(fixture, QPoint(70, 80));
  QCOMPARE(QPoint(form.openDay().record().HittingX[199], form.openDay().record().HittingY[199]),
           QPoint(70, 80));
  // Row 199 has no next row: the selection stays there and doesn't wrap to row 0, so the mark
  // remains red.
  QCOMPARE(form.TabSheet2->ListBox->currentRow(), 199);
  QCOMPARE(Picture(fixture).pixelColor(70, 80), Red);
}

void HitPositionTest::showBoxHidesWithoutLosingPositionOrMarkingDay() {
  WindowFixture fixture;
  fixture.writeDay(fixture.today, DayWithArrow1);
  StartOnPositionPage(fixture);
  TForm1& form = *fixture.form;
  QVERIFY(form.TabSheet2->CheckBox->isChecked());
  QCOMPARE(Picture(fixture).pixelColor(40, 40), Red);

  // Clearing the box changes the shown flag and keeps the coordinates in the record, so checking
  // it again brings the mark back at (40, 40).
  ClickCheckBox(form.TabSheet2->CheckBox);
  QVERIFY(!form.openDay().record().HittingShow[0]);
  QCOMPARE(Picture(fixture), DrawTargetPicture());
  ClickCheckBox(form.TabSheet2->CheckBox);
  QVERIFY(form.openDay().record().HittingShow[0]);
  QCOMPARE(Picture(fixture).pixelColor(40, 40), Red);
  QCOMPARE(QPoint(form.openDay().record().HittingX[0], form.openDay().record().HittingY[0]),
           QPoint(40, 40));

  // Moving to arrow 2 with the keyboard shows its flag; arrow 1 is now blue.
  QTest::keyClick(form.TabSheet2->ListBox, Qt::Key_Down);
  QCOMPARE(form.TabSheet2->ListBox->currentRow(), 1);
  // Showing arrow 2's flag in the box must not write it back to arrow 1, whose flag is compared
  // next.
  QVERIFY(!form.TabSheet2->CheckBox->isChecked());
  QVERIFY(form.openDay().record().HittingShow[0]);
  QCOMPARE(Picture(fixture).pixelColor(40, 40), Blue);

  QTest::keyClick(form.TabSheet2->ListBox, Qt::Key_Up);
  ClickCheckBox(form.TabSheet2->CheckBox);
  QVERIFY(!form.openDay().record().HittingShow[0]);
  // Hiding an arrow doesn't mark the day as modified, so switching to tomorrow leaves the file
  // byte for byte as written, with HittingShow still 1.
  QVERIFY(!form.openDay().record().DayModified);
  fixture.ClickDate(fixture.today.addDays(1));
  QCOMPARE(fixture.readDay(fixture.today), DayWithArrow1);
}

void HitPositionTest::positionsSurviveDaySwitchAndRestart() {
  WindowFixture fixture;
  StartOnPositionPage(fixture);
  ClickCheckBox(fixture.form->TabSheet2->CheckBox2);
  // Continuous insert gives the first click to arrow 1 and the second to arrow 2, which leaves
  // arrow 3 selected.
  ClickPicture(fixture, QPoint(10, 20));
  ClickPicture(fixture, QPoint(300, 310));

  // Looks the record up on each call, so the same checks serve after the day switch and after the
  // restart. Red at (10, 20) also shows that opening a day selects arrow 1 again, since the clicks
  // had moved the selection on.
  const auto verifyBothArrows = [&fixture] {
    const DayRecord& record = fixture.form->openDay().record();
    QCOMPARE(QPoint(record.HittingX[0], record.HittingY[0]), QPoint(10, 20));
    QCOMPARE(QPoint(record.HittingX[1], record.HittingY[1]), QPoint(300, 310));
    QCOMPARE(Picture(fixture).pixelColor(10, 20), Red);
    QCOMPARE(Picture(fixture).pixelColor(300, 310), Blue);
    QVERIFY(fixture.form->TabSheet2->CheckBox->isChecked());
  };
  fixture.ClickDate(fixture.today.addDays(1));
  QCOMPARE(Picture(fixture), DrawTargetPicture());
  fixture.ClickDate(fixture.today);
  verifyBothArrows();
  QVERIFY(fixture.Close());
  QVERIFY(fixture.Start());
  verifyBothArrows();
}

QTEST_MAIN(HitPositionTest)
#include "test_hit_position.moc"
