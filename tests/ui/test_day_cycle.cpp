/*
 * Drives the whole main window through the life of a day: loading it, editing it, writing it when
 * it is left or the window closes, erasing it, and keeping its entries when a step fails. A test
 * lays files in the fixture's data folder, calls Start(), acts through clicks and keys, then
 * compares three things: the record in openDay(), the widgets, and the bytes on disk. The fake
 * desktop collects error boxes, questions and beeps, and answers questions from answerYes, which
 * therefore has to be set before the click that asks. Other tests check the window's layout,
 * position, icon and Tab order.
 */
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include "common/files.h"
#include "common/ui/window_fixture.h"
#include "practice/day_rescue.h"
#include "ui/day_calendar.h"

namespace {

// The date handed to the fixture as today, so results do not depend on the clock. Both dates lie
// in December 2026 and so share one calendar page.
const QDate Today(2026, 12, 15);
const QDate Other(2026, 12, 10);

// A day file with arrow 1 a hit and a one-line comment.
const QByteArray DayWithHit = "[Hit]\r\n0=1\r\n[Comment]\r\n稽古\r\n";

// Types into the comment box as a keyboard would, Japanese and symbols included.
void Type(WindowFixture& fixture, const QString& text) {
  // The events go straight to the comment box, so its page need not be in front. The key code
  // stays unknown because only the character matters, which lets through characters that no key
  // code names.
  for (const QChar c : text)
    QTest::sendKeyEvent(QTest::Click, fixture.form->TabSheet3->Memo, Qt::Key_unknown, c,
                        Qt::NoModifier);
}

}  // namespace

// Qt Test runs the private slots as tests in the order declared, initTestCase() once before them.
// A slot ending in _data is no test: it gives the rows with which the slot of the same name is
// run, once for each row.
class DayCycleTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { PrepareGuiTestEnvironment(); }
  void windowIsLaidOutAsDesigned();
  void windowIsCentredWhenFirstShown();
  void windowIconIsTheTarget();
  void tabGoesFromTheCalendarToTheGridAndThePanel();
  void firstStartCreatesDataFolderAndWritesNothing();
  void undecodableCommentBytesSurviveTheBox();
  void startOnDayWithFileLoadsIt();
  void startUpRemovesLeftoversOfCutOffWrites();
  void switchingWithoutEditsWritesNothing();
  void editThenSwitchWritesTheDay();
  void clickingTheSelectedDateReloads();
  void closingWritesOnlyAModifiedDay();
  void dayWithEveryEditUndoneIsNotWritten_data();
  void dayWithEveryEditUndoneIsNotWritten();
  void eraseAsksFirst();
  void monthButtonsSwitchKeyboardDoesNot();
  void unreadableDayKeepsThePreviousDayOpen();
  void unreadableDayAtStartUpIsNeverOverwritten();
  void failedWriteKeepsTheDayOpenAndModified();
  void closingADayThatCannotBeWrittenAsks_data();
  void closingADayThatCannotBeWrittenAsks();
  void unencodableCommentIsNotWritten_data();
  void unencodableCommentIsNotWritten();
  void missingDataFolderThatCannotBeMadeEndsStartUp();
  void eraseThatFailsChangesNothing();
  void erasedDayGoesToTheTrash_data();
  void erasedDayGoesToTheTrash();
  void dayFileInOtherLetterCaseIsTheDays_data();
  void dayFileInOtherLetterCaseIsTheDays();
};

void DayCycleTest::firstStartCreatesDataFolderAndWritesNothing() {
  WindowFixture fixture(Today);
  // Takes away the folder the fixture provides, so that Start() has to make it as on a first
  // start.
  QDir(fixture.dataFolder()).removeRecursively();
  QVERIFY(fixture.Start());
  QVERIFY(QFileInfo(fixture.dataFolder()).isDir());
  QCOMPARE(fixture.form->openDay().record().CurrentDate, Today);
  QCOMPARE(fixture.form->MonthCalendar->selectedDate(), Today);
  // Focus can only be asked for in an active window, and not every platform activates a window
  // started by a test; an inactive one passes.
  QVERIFY(fixture.form->MonthCalendar->hasFocus() || !fixture.form->isActiveWindow());
  QVERIFY(!fixture.form->Panel->Erase->isEnabled());
  QVERIFY(fixture.form->TabSheet3->Memo->toPlainText().isEmpty());
  QVERIFY(fixture.Close());
  QVERIFY(QDir(fixture.dataFolder()).entryList({"*.kyd"}, QDir::Files).isEmpty());
  QVERIFY(fixture.desktop.errors.isEmpty());
}

void DayCycleTest::windowIsLaidOutAsDesigned() {
  WindowFixture fixture(Today);
  QVERIFY(fixture.Start());
  TForm1& form = *fixture.form;
  QCOMPARE(form.windowTitle(), QStringLiteral("カゼノキ"));
  QCOMPARE(form.size(), QSize(633, 457));
  // Equal minimum and maximum sizes are what keep the user from resizing the window.
  QCOMPARE(form.minimumSize(), form.maximumSize());
  QCOMPARE(form.PageControl->geometry(), QRect(192, 8, 425, 441));
  QCOMPARE(form.PageControl->currentIndex(), 0);
  for (QWidget* page :
       std::initializer_list<QWidget*>{form.TabSheet3, form.TabSheet2, form.TabSheet1}) {
    // A page in a tab widget gets its geometry when it is shown, so each one is brought to the
    // front before it is measured.
    form.PageControl->setCurrentWidget(page);
    // The page control starts at (192, 8) and is 425 by 441. Its frame takes 4 pixels at the left,
    // right and bottom, and the tabs with the frame take 23 at the top: 192 + 4 = 196, 8 + 23 =
    // 31, 425 - 8 = 417, 441 - 27 = 414.
    QCOMPARE(QRect(page->mapTo(&form, QPoint(0, 0)), page->size()), QRect(196, 31, 417, 414));
  }
  QCOMPARE(form.PageControl->tabText(1), QStringLiteral("的中位置入力"));
  QCOMPARE(form.MonthCalendar->geometry(), QRect(16, 4, 162, 154));
  QCOMPARE(form.Panel->geometry(), QRect(16, 160, 161, 289));
  QCOMPARE(form.Panel->Erase->geometry(), QRect(8, 224, 145, 25));
  QCOMPARE(form.Panel->PrintSetup->text(), QStringLiteral("印刷表示＆保存設定"));
  QCOMPARE(form.Panel->Label1->pos(), QPoint(32, 268));
  QCOMPARE(form.Panel->Label1->text(), QStringLiteral("カゼノキ　v.1.08"));
}

void DayCycleTest::windowIsCentredWhenFirstShown() {
  WindowFixture fixture(Today);
  QVERIFY(fixture.Start());
  TForm1& form = *fixture.form;
  const QRect screen = form.screen()->availableGeometry();
  // On a screen no larger than the window, the centring below would prove nothing.
  QVERIFY(screen.width() > form.width() && screen.height() > form.height());
  QCOMPARE(form.frameGeometry().center(), screen.center());
  // The platform's own window has to agree with the widget, or the position would be centred on
  // paper and the window shown somewhere else.
  QCOMPARE(form.windowHandle()->framePosition(), form.frameGeometry().topLeft());

  // Only once: put elsewhere, hidden and shown again, it stays where it was put.
  const QPoint elsewhere = screen.topLeft() + QPoint(10, 20);
  form.move(elsewhere);
  form.hide();
  form.show();
  QCOMPARE(form.frameGeometry().topLeft(), elsewhere);
}

void DayCycleTest::windowIconIsTheTarget() {
  WindowFixture fixture(Today);
  QVERIFY(fixture.Start());
  const QIcon icon = fixture.form->windowIcon();
  const QColor pink(255, 196, 196);
  for (const int size : {16, 24, 32, 64}) {
    const QImage image = icon.pixmap(QSize(size, size)).toImage();
    QCOMPARE(image.size(), QSize(size, size));
    // In an icon of even size the centre falls between four pixels. Two of them on the diagonal
    // are looked at, at 16 pixels those at 8 and 7, so an icon drawn off centre by much of its
    // pink spot fails at the small sizes too.
    QCOMPARE(image.pixelColor(size / 2, size / 2), pink);
    QCOMPARE(image.pixelColor(size / 2 - 1, size / 2 - 1), pink);
    // Two opposite corners must be transparent: the target is round and has no square background.
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(image.pixelColor(size - 1, size - 1).alpha(), 0);
  }
  // From the centre outwards: pink, a grey band, white, a grey band.
  const QImage large = icon.pixmap(QSize(64, 64)).toImage();
  // Offsets from the centre at 32: 12 to the right is in the inner grey band, 20 to the right in
  // the white, 27 upwards in the outer grey. Looking in two directions also covers a picture that
  // is not as high as it is wide.
  QCOMPARE(large.pixelColor(32 + 12, 32), QColor(204, 204, 204));
  QCOMPARE(large.pixelColor(32 + 20, 32), QColor(255, 255, 255));
  QCOMPARE(large.pixelColor(32, 32 - 27), QColor(204, 204, 204));
}

void DayCycleTest::tabGoesFromTheCalendarToTheGridAndThePanel() {
  WindowFixture fixture(Today);
  QVERIFY(fixture.Start());
  QApplication::setActiveWindow(fixture.form.get());
  // Without an active window there is no focus widget, and the key clicks below would have no
  // receiver.
  QVERIFY(QTest::qWaitForWindowActive(fixture.form.get()));
  fixture.form->MonthCalendar->setFocus();
  // The calendar passes its focus to a widget inside it, so the test asks for an ancestor and not
  // for the calendar itself.
  QVERIFY(fixture.form->MonthCalendar->isAncestorOf(QApplication::focusWidget()));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), fixture.form->TabSheet1->HitImage);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), fixture.form->Panel->print);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // the erase button is disabled
  // The tab bar is recognised by its parent, the page control.
  QCOMPARE(QApplication::focusWidget()->parentWidget(), fixture.form->PageControl);  // its tabs
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), fixture.form->TabSheet1->ScrollBar);
  // Without the grid on show, from the calendar to the panel.
  fixture.form->PageControl->setCurrentWidget(fixture.form->TabSheet3);
  // The grid's page is now hidden, and Qt leaves hidden widgets out of the Tab order.
  fixture.form->MonthCalendar->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), fixture.form->Panel->print);
}

void DayCycleTest::undecodableCommentBytesSurviveTheBox() {
  WindowFixture fixture(Today);
  // The bytes 0x81 and 0xFF have to pass through the text box and come back unchanged, although
  // the box holds text and not bytes.
  fixture.writeDay(Today, "[Comment]\r\nbad \x81 byte\xFF\r\n");
  QVERIFY(fixture.Start());
  // The loaded comment ends with a line break, so typing at the end starts a new line. At the
  // start of the text the z would change the very line under test.
  fixture.form->TabSheet3->Memo->moveCursor(QTextCursor::End);
  Type(fixture, "z");
  fixture.ClickDate(Other);
  // The edit is what makes the day be written again; without it the old bytes would still be there
  // untouched and prove nothing.
  QVERIFY(fixture.readDay(Today).endsWith("[Comment]\r\nbad \x81 byte\xFF\r\nz\r\n"));
}

void DayCycleTest::startOnDayWithFileLoadsIt() {
  WindowFixture fixture(Today);
  fixture.writeDay(Today, "[Hit]\r\n0=1\r\n[Comment]\r\nline\r\n");
  QVERIFY(fixture.Start());
  // Key 0 in the file is index 0 of the record, the day's first arrow.
  QCOMPARE(fixture.form->openDay().record().Hit[0], 1);
  QCOMPARE(fixture.form->TabSheet3->CommentLines(), QStringList{"line"});
  QVERIFY(fixture.form->Panel->Erase->isEnabled());
  // Filling the comment box from the file must not count as an edit, or looking at a day would be
  // enough to rewrite it.
  QVERIFY(!fixture.form->openDay().record().DayModified);
}

// A crash while the day was written left its temporary file beside the day's file; a copy
// that the user made stays.
void DayCycleTest::startUpRemovesLeftoversOfCutOffWrites() {
  WindowFixture fixture(Today);
  fixture.writeDay(Today, DayWithHit);
  // The first 10 bytes are "[Hit]", its line break and "0=1": a write cut off in the middle of the
  // file.
  WriteWholeFile(fixture.dayPath(Today) + ".~kazenoki-tmp-BPRmpJ", DayWithHit.first(10));
  // This name begins with the day's path just as the leftover does, so a clean-up that went by the
  // beginning alone would delete the user's copy.
  WriteWholeFile(fixture.dayPath(Today) + ".backup", DayWithHit);
  QVERIFY(fixture.Start());
  QVERIFY(!QFileInfo::exists(fixture.dayPath(Today) + ".~kazenoki-tmp-BPRmpJ"));
  QCOMPARE(ReadWholeFile(fixture.dayPath(Today) + ".backup"), DayWithHit);
  QCOMPARE(fixture.readDay(Today), DayWithHit);
  QCOMPARE(fixture.form->openDay().record().Hit[0], 1);
}

void DayCycleTest::switchingWithoutEditsWritesNothing() {
  WindowFixture fixture(Today);
  // Bare \n line ends and a single section: the application writes \r\n, so a needless rewrite
  // shows in the byte comparison below even though the entries would be the same.
  fixture.writeDay(Today, "[Hit]\n0=1\n");
  QVERIFY(fixture.Start());
  fixture.ClickDate(Other);
  QCOMPARE(fixture.form->openDay().record().CurrentDate, Other);
  QCOMPARE(fixture.form->openDay().record().Hit[0], 0);
  QVERIFY(!fixture.form->Panel->Erase->isEnabled());
  QCOMPARE(fixture.readDay(Today), QByteArray("[Hit]\n0=1\n"));  // not rewritten
  QVERIFY(!fixture.dayExists(Other));
}

void DayCycleTest::editThenSwitchWritesTheDay() {
  WindowFixture fixture(Today);
  QVERIFY(fixture.Start());
  Type(fixture, "abc");
  QVERIFY(fixture.form->openDay().record().DayModified);
  // The button follows the file and not the edits: a modified day that was never written has
  // nothing to erase.
  QVERIFY(!fixture.form->Panel->Erase->isEnabled());
  // Set up just before the switch, so that the count of 1 covers this one write.
  QSignalSpy written(fixture.form.get(), &TForm1::dayWritten);
  fixture.ClickDate(Other);
  QCOMPARE(written.size(), 1);
  QVERIFY(fixture.readDay(Today).endsWith("\r\n[Comment]\r\nabc\r\n"));
  QVERIFY(fixture.form->TabSheet3->Memo->toPlainText().isEmpty());
  // The flag now belongs to the newly opened day, which starts unmodified.
  QVERIFY(!fixture.form->openDay().record().DayModified);

  fixture.ClickDate(Today);
  QCOMPARE(fixture.form->TabSheet3->CommentLines(), QStringList{"abc"});
  QVERIFY(fixture.form->Panel->Erase->isEnabled());
}

// A click on the date already open goes the same way as a switch: the day is written if modified,
// read again, and the controls return to their state for a freshly opened day, apart from the
// continuous insert box.
void DayCycleTest::clickingTheSelectedDateReloads() {
  WindowFixture fixture(Today);
  QVERIFY(fixture.Start());
  // This and the next lines move the controls away from the state expected after the reload;
  // otherwise the checks below would pass with nothing reset.
  fixture.form->TabSheet1->ScrollBar->setValue(3);
  fixture.form->TabSheet1->PutGridCursorOn(150);
  fixture.form->TabSheet2->ListBox->setCurrentRow(7);
  fixture.form->TabSheet2->CheckBox2->setChecked(true);
  fixture.form->TabSheet2->CheckBox1->setChecked(true);
  Type(fixture, "x");
  fixture.ClickDate(Today);
  QVERIFY(fixture.dayExists(Today));
  QCOMPARE(fixture.form->TabSheet3->CommentLines(), QStringList{"x"});
  QCOMPARE(fixture.form->TabSheet1->ScrollBar->value(), 42);
  // The frame on arrow 1, where this day's typing begins.
  QCOMPARE(fixture.form->TabSheet1->GridCursorCol(), 0);
  QCOMPARE(fixture.form->TabSheet1->GridCursorRow(), 0);
  QCOMPARE(fixture.form->TabSheet2->ListBox->currentRow(), 0);
  QVERIFY(!fixture.form->TabSheet2->CheckBox1->isChecked());
  QVERIFY(!fixture.form->openDay().record().DayModified);
  // The continuous insert box stays as the archer set it, on every day opened.
  QVERIFY(fixture.form->TabSheet2->CheckBox2->isChecked());
  fixture.ClickDate(Other);
  QVERIFY(fixture.form->TabSheet2->CheckBox2->isChecked());
  // Cleared is kept as well as set: the reload must neither clear the box nor set it.
  fixture.form->TabSheet2->CheckBox2->setChecked(false);
  fixture.ClickDate(Today);
  QVERIFY(!fixture.form->TabSheet2->CheckBox2->isChecked());
}

// Two windows in turn: one closed untouched, which leaves no file, and one closed after typing,
// which writes the day without any switch of date.
void DayCycleTest::closingWritesOnlyAModifiedDay() {
  {
    WindowFixture fixture(Today);
    QVERIFY(fixture.Start());
    QVERIFY(fixture.Close());
    QVERIFY(!fixture.dayExists(Today));
  }
  WindowFixture fixture(Today);
  QVERIFY(fixture.Start());
  Type(fixture, "closing");
  QVERIFY(fixture.Close());
  QVERIFY(fixture.readDay(Today).endsWith("[Comment]\r\nclosing\r\n"));
}

// The question names the open day, whatever the button's caption says, and where it goes.
void DayCycleTest::dayWithEveryEditUndoneIsNotWritten_data() {
  QTest::addColumn<QByteArray>("file");  // the day's file before; none when empty
  // Keys to the grid, and "target" (a click on the target picture), "gap" (a click on the
  // grid between its squares), "comment" (an x typed into the comment box), "comment-undo"
  // (Ctrl+Z in the comment box), "分析" (the 分析 page shown, which counts the day's edits).
  QTest::addColumn<QString>("edits");
  QTest::addColumn<QByteArray>("fileAfter");  // after the day is left; none when empty

  // One undo for each of the four results in the rows below. The leading space lets the text be
  // appended to a list of edits.
  const QString undo4 = QStringLiteral(" Ctrl+Z").repeated(4);
  QTest::newRow("four results undone: no file")
      << QByteArray() << "1 1 2 3" + undo4 << QByteArray();
  QTest::newRow("undone after the 分析 page counted them")
      << QByteArray() << "1 1 2 3 分析" + undo4 << QByteArray();
  QTest::newRow("a position undone") << QByteArray() << "target Ctrl+Z" << QByteArray();
  // Two results, both undone, then one redone: only the first is left, and the day is written with
  // that one hit.
  QTest::newRow("undone and redone")
      << QByteArray() << "1 2 Ctrl+Z Ctrl+Z Ctrl+Y" << HandMadeDay("○").File();
  // The file keeps its bare \n line ends, which shows that it was left alone and not written anew
  // with equal content.
  QTest::newRow("undone on a day with a file: the file as it was")
      << QByteArray("[Hit]\n0=1\n") << "End 2 2 Ctrl+Z Ctrl+Z" << QByteArray("[Hit]\n0=1\n");
  // Ctrl+Z takes back the 1 but not the click, so the day still counts as edited and a file
  // without entries is written.
  QTest::newRow("a click between squares stays an edit")
      << QByteArray() << "gap 1 Ctrl+Z" << HandMadeDay().File();
  QTest::newRow("the comment stays an edit")
      << QByteArray() << "comment 1 Ctrl+Z" << HandMadeDay().Comment({"x"}).File();
  // Two typed characters and a single undo: the text box joins typing without a pause into one
  // undo step, so the comment is again what the file holds.
  const QByteArray commented = HandMadeDay("○").Comment({"稽古"}).File();
  QTest::newRow("the comment's typing undone in its box")
      << commented << "comment comment comment-undo" << commented;
}

void DayCycleTest::dayWithEveryEditUndoneIsNotWritten() {
  QFETCH(QByteArray, file);
  QFETCH(QString, edits);
  QFETCH(QByteArray, fileAfter);
  WindowFixture fixture(Today);
  if (!file.isEmpty()) fixture.writeDay(Today, file);
  fixture.StartWithFocusedGrid();
  TForm1& form = *fixture.form;
  for (const QString& edit : edits.split(u' ')) {
    if (edit == "target") {
      form.PageControl->setCurrentWidget(form.TabSheet2);
      fixture.ClickTarget({100, 100});
    } else if (edit == "gap") {
      fixture.ClickGrid({5, 5});
    } else if (edit == "comment") {
      Type(fixture, "x");
    } else if (edit == "comment-undo") {
      QTest::keyClick(form.TabSheet3->Memo, Qt::Key_Z, Qt::ControlModifier);
    } else if (edit == "分析") {
      form.PageControl->setCurrentIndex(3);
      // Back to the grid, which takes the keys that follow.
      form.PageControl->setCurrentWidget(form.TabSheet1);
    } else {
      // An edit before this one may have moved the focus, so the grid gets it again before each
      // key.
      form.TabSheet1->HitImage->setFocus();
      fixture.PressKeys(edit);
    }
  }
  // The day must count as modified just when leaving it changes what is on disk. For "a position
  // undone" both values are empty, so it must not; for "gap 1 Ctrl+Z" there was no file and there
  // will be one, so it must.
  QCOMPARE(form.openDay().isModified(), fileAfter != file);
  fixture.ClickDate(Other);
  QCOMPARE(fixture.dayExists(Today), !fileAfter.isEmpty());
  if (!fileAfter.isEmpty()) QCOMPARE(fixture.readDay(Today), fileAfter);
  // The calendar marks a day that has a file, and no other.
  QCOMPARE(form.MonthCalendar->dateTextFormat(Today).toolTip().isEmpty(), fileAfter.isEmpty());
}

void DayCycleTest::eraseAsksFirst() {
  WindowFixture fixture(Today);
  fixture.writeDay(Other, DayWithHit);
  QVERIFY(fixture.Start());
  fixture.ClickDate(Other);
  // First the answer No: the question is asked, and the file and the open record stay as they are.
  fixture.desktop.answerYes = false;
  QTest::mouseClick(fixture.form->Panel->Erase, Qt::LeftButton);
  QCOMPARE(fixture.desktop.beeps, 1);
  // The fake desktop joins title and text with a bar. The date is that of the open day, 10
  // December, not of today, the 15th.
  QCOMPARE(fixture.desktop.questions,
           QStringList{"削除確認|2026/12/10 の記録を削除しますか？\n"
                       "記録はデスクトップのゴミ箱に移り、ゴミ箱から元に戻せます。"});
  QCOMPARE(fixture.form->Panel->Erase->text(), QStringLiteral("今日のデータを削除"));
  QVERIFY(fixture.dayExists(Other));
  QCOMPARE(fixture.form->openDay().record().Hit[0], 1);

  fixture.desktop.answerYes = true;
  QTest::mouseClick(fixture.form->Panel->Erase, Qt::LeftButton);
  QVERIFY(!fixture.dayExists(Other));
  QCOMPARE(fixture.form->openDay().record().Hit[0], 0);
  QVERIFY(fixture.form->TabSheet3->CommentLines().isEmpty());
  QVERIFY(!fixture.form->Panel->Erase->isEnabled());
  // Leaving the erased day must not bring its file back, so the erase has to leave the emptied day
  // unmodified.
  fixture.ClickDate(Today);
  QVERIFY(!fixture.dayExists(Other));
}

// Arrow keys move only the calendar's selection, while a mouse click opens a day. Until that
// click, selection and open day differ, and edits go to the open day.
void DayCycleTest::monthButtonsSwitchKeyboardDoesNot() {
  WindowFixture fixture(QDate(2026, 1, 31));
  QVERIFY(fixture.Start());
  auto* view = fixture.form->MonthCalendar->findChild<QTableView*>("qt_calendar_calendarview");
  QTest::keyClick(view, Qt::Key_Left);
  QCOMPARE(fixture.form->MonthCalendar->selectedDate(), QDate(2026, 1, 30));
  // The selection stands on the 30th, but the record is still that of the 31st.
  QCOMPARE(fixture.form->openDay().record().CurrentDate, QDate(2026, 1, 31));

  Type(fixture, "x");
  QTest::mouseClick(fixture.form->MonthCalendar->findChild<QToolButton*>("qt_calendar_nextmonth"),
                    Qt::LeftButton);
  // February 2026 has 28 days, so a month on from the end of January is cut back to the 28th.
  QCOMPARE(fixture.form->openDay().record().CurrentDate, QDate(2026, 2, 28));
  QCOMPARE(fixture.form->MonthCalendar->selectedDate(), QDate(2026, 2, 28));
  // The keyboard's selection was taken by the next click: the day written was still 31.
  QVERIFY(fixture.dayExists(QDate(2026, 1, 31)));
}

void DayCycleTest::unreadableDayKeepsThePreviousDayOpen() {
  WindowFixture fixture(Today);
  QVERIFY(fixture.Start());
  // A folder under the day's file name cannot be read as a file by any user, whereas removed
  // permissions would not stop a test run as root.
  QDir().mkdir(fixture.dayPath(Other));
  Type(fixture, "kept");
  fixture.ClickDate(Other);
  QCOMPARE(fixture.desktop.errors,
           QStringList{QStringLiteral("ファイル %1 は開けません（同じ名前のフォルダがあります）")
                           .arg(fixture.dayPath(Other))});
  QCOMPARE(fixture.form->openDay().record().CurrentDate, Today);
  // The click had already moved the calendar's selection, so it has to be set back to the day that
  // is still open.
  QCOMPARE(fixture.form->MonthCalendar->selectedDate(), Today);
  QCOMPARE(fixture.form->TabSheet3->CommentLines(), QStringList{"kept"});
  QVERIFY(fixture.dayExists(Today));  // written before the switch was tried
}

void DayCycleTest::unreadableDayAtStartUpIsNeverOverwritten() {
  WindowFixture fixture(Today);
  QDir().mkdir(fixture.dayPath(Today));
  // An unreadable day does not stop the start: the window opens after one error box.
  QVERIFY(fixture.Start());
  QCOMPARE(fixture.desktop.errors.size(), 1);
  QVERIFY(fixture.desktop.errors[0].contains("は開けません"));
  Type(fixture, "new");
  // Leaving the edited day tries to write it. That fails too, with the second error, and the
  // window stays on the day instead of dropping the text.
  fixture.ClickDate(Other);
  QCOMPARE(fixture.desktop.errors.size(), 2);
  QVERIFY(fixture.desktop.errors[1].contains("は開けません"));
  QVERIFY(QFileInfo(fixture.dayPath(Today)).isDir());
  QCOMPARE(fixture.form->openDay().record().CurrentDate, Today);
  QCOMPARE(fixture.form->MonthCalendar->selectedDate(), Today);
}

void DayCycleTest::failedWriteKeepsTheDayOpenAndModified() {
  WindowFixture fixture(Today);
  QVERIFY(fixture.Start());
  Type(fixture, "abc");
  // A plain file where the data folder should be: nothing can be written into it.
  QDir(fixture.dataFolder()).removeRecursively();
  // Opening creates the empty file; the temporary QFile closes it again at the end of the
  // statement.
  QFile(fixture.folder.path() + "/data").open(QIODevice::WriteOnly);
  fixture.ClickDate(Other);
  QCOMPARE(
      fixture.desktop.errors,
      QStringList{QStringLiteral(
                      "ファイル %1 を作成できません（フォルダの名前のところにファイルがあります）")
                      .arg(fixture.dayPath(Today))});
  QCOMPARE(fixture.form->openDay().record().CurrentDate, Today);
  QCOMPARE(fixture.form->MonthCalendar->selectedDate(), Today);
  // The flag has to outlast the failure, as it is what makes the next attempt write the day.
  QVERIFY(fixture.form->openDay().record().DayModified);
  QVERIFY(!fixture.Close());  // the window stays open with the day

  // With the obstacle gone and the folder back, the same close succeeds, so the failed attempts
  // have lost nothing of the text.
  QFile::remove(fixture.folder.path() + "/data");
  QDir(fixture.folder.path()).mkdir("data");
  QVERIFY(fixture.Close());
  QVERIFY(fixture.readDay(Today).endsWith("[Comment]\r\nabc\r\n"));
}

// After the error box, the user chooses: Yes ends without writing the day, No keeps the
// window open with the day.
void DayCycleTest::closingADayThatCannotBeWrittenAsks_data() {
  QTest::addColumn<bool>("answerYes");
  QTest::newRow("Yes closes") << true;
  QTest::newRow("No keeps the window open") << false;
}

void DayCycleTest::closingADayThatCannotBeWrittenAsks() {
  QFETCH(bool, answerYes);
  // The rescue folder is not part of the fixture, so files from earlier runs or tests could spoil
  // the count below.
  QDir(RescueFolder()).removeRecursively();
  WindowFixture fixture(Today);
  QVERIFY(fixture.Start());
  Type(fixture, "abc");
  // Made after the start, so that the day loads normally and only the write on closing fails.
  QVERIFY(QDir().mkdir(fixture.dayPath(Today)));
  fixture.desktop.answerYes = answerYes;
  // Close() gives back what the user chose: true after Yes, false after No.
  QCOMPARE(fixture.Close(), answerYes);
  QCOMPARE(fixture.desktop.errors,
           QStringList{QStringLiteral("ファイル %1 は開けません（同じ名前のフォルダがあります）")
                           .arg(fixture.dayPath(Today))});
  QCOMPARE(fixture.desktop.questions, QStringList{"終了確認|変更を保存せずに終了しますか？"});
  QCOMPARE(fixture.form->isVisible(), !answerYes);
  // Closing without saving does not pretend to have saved: the day was not written, so it stays
  // modified under either answer.
  QVERIFY(fixture.form->openDay().record().DayModified);
  QVERIFY(QFileInfo(fixture.dayPath(Today)).isDir());
  // Ended without the day, its entries are still kept in a rescue file.
  const QStringList rescued = QDir(RescueFolder()).entryList({"*.kyd"}, QDir::Files);
  // After No the window still holds the entries, so no rescue file is made.
  QCOMPARE(rescued.size(), answerYes ? 1 : 0);
  if (answerYes)
    QVERIFY(ReadWholeFile(RescueFolder() + rescued[0]).endsWith("[Comment]\r\nabc\r\n"));
}

// ¥ and ‾ too: written as \ and ~, they would read back as those.
void DayCycleTest::unencodableCommentIsNotWritten_data() {
  QTest::addColumn<QString>("character");
  QTest::newRow("euro sign") << QStringLiteral("€");
  QTest::newRow("yen sign") << QStringLiteral("¥");
  QTest::newRow("overline") << QStringLiteral("‾");
}

void DayCycleTest::unencodableCommentIsNotWritten() {
  QFETCH(QString, character);
  WindowFixture fixture(Today);
  fixture.writeDay(Today, DayWithHit);
  QVERIFY(fixture.Start());
  Type(fixture, character);
  fixture.ClickDate(Other);
  QCOMPARE(
      fixture.desktop.errors,
      QStringList{QStringLiteral("ファイル %1 を作成できません\n「%2」はこのファイルに保存できない"
                                 "文字です。")
                      .arg(fixture.dayPath(Today), character)});
  // The old file is whole after the failed write: the character is refused before anything of the
  // day's file is lost.
  QCOMPARE(fixture.readDay(Today), DayWithHit);
  QVERIFY(fixture.form->openDay().record().DayModified);
  QCOMPARE(fixture.form->openDay().record().CurrentDate, Today);
}

void DayCycleTest::missingDataFolderThatCannotBeMadeEndsStartUp() {
  WindowFixture fixture(Today);
  QDir(fixture.dataFolder()).removeRecursively();
  QFile(fixture.folder.path() + "/data").open(QIODevice::WriteOnly);
  // Unlike an unreadable day, a data folder that cannot be made ends the start.
  QVERIFY(!fixture.Start());
  QCOMPARE(fixture.desktop.errors.size(), 1);
  QVERIFY(fixture.desktop.errors[0].startsWith("フォルダ"));
}

void DayCycleTest::eraseThatFailsChangesNothing() {
  WindowFixture fixture(Today);
  fixture.writeDay(Today, DayWithHit);
  QVERIFY(fixture.Start());
  // A folder with something in it cannot be removed as a file.
  QFile::remove(fixture.dayPath(Today));
  // The subfolder x keeps the folder from being empty, so removing it as a plain empty folder
  // cannot succeed either.
  QDir().mkpath(fixture.dayPath(Today) + "/x");
  fixture.desktop.answerYes = true;
  QTest::mouseClick(fixture.form->Panel->Erase, Qt::LeftButton);
  QCOMPARE(fixture.desktop.errors,
           QStringList{QStringLiteral("ファイル %1 を削除できません").arg(fixture.dayPath(Today))});
  // The file must be gone before the window is emptied. As the removal failed, the record is still
  // shown and the button stays usable for another try.
  QVERIFY(fixture.form->Panel->Erase->isEnabled());
  QCOMPARE(fixture.form->openDay().record().Hit[0], 1);
}

// The erased day's file goes to the user's trash, with the note from which the file manager
// restores it. Where no trash can be made (a file in place of the user's data folder), the
// file is deleted; nothing is put anywhere else.
void DayCycleTest::erasedDayGoesToTheTrash_data() {
  QTest::addColumn<bool>("trashCanBeMade");
  QTest::newRow("trash") << true;
  QTest::newRow("no trash") << false;
}

void DayCycleTest::erasedDayGoesToTheTrash() {
  QFETCH(bool, trashCanBeMade);
  WindowFixture fixture(Today);
  fixture.writeDay(Today, DayWithHit);
  const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
  // The environment belongs to the whole process, and a failed QVERIFY returns early; the guard
  // sets the variable back on every way out.
  const auto restore = qScopeGuard([&] { qputenv("XDG_DATA_HOME", dataHome); });
  // Inside the fixture's folder, so the test leaves the trash of whoever runs it alone.
  const QString userData = fixture.folder.filePath("share");
  // A plain file where a folder is needed: no Trash folder can be made below it.
  if (!trashCanBeMade) WriteWholeFile(userData, "not a folder");
  qputenv("XDG_DATA_HOME", QFile::encodeName(userData));
  QVERIFY(fixture.Start());
  fixture.desktop.answerYes = true;
  QTest::mouseClick(fixture.form->Panel->Erase, Qt::LeftButton);
  QVERIFY(!fixture.dayExists(Today));
  QVERIFY(!fixture.form->Panel->Erase->isEnabled());
  QCOMPARE(fixture.form->openDay().record().Hit[0], 0);
  // Deleting for want of a trash is an accepted result and not an error, so no box appears in
  // either row.
  QCOMPARE(fixture.desktop.errors, QStringList());
  QCOMPARE(ReadWholeFile(userData + "/Trash/files/20261215.kyd"),
           trashCanBeMade ? DayWithHit : QByteArray());
  // The freedesktop.org trash keeps a .trashinfo file beside each entry; its Path line holds the
  // place the file came from.
  if (trashCanBeMade)
    QVERIFY(ReadWholeFile(userData + "/Trash/info/20261215.kyd.trashinfo")
                .contains("\nPath=" + QFile::encodeName(fixture.dayPath(Today)) + "\n"));
  // A relative path, so this looks in the working directory, where a trash set up without a proper
  // base folder would land.
  QVERIFY(!QFileInfo::exists("files/20261215.kyd"));
}

// A day's file named in capitals, as copied from a disk that ignores case: the day opens,
// saves and erases that file. Beside a file of the day's own name, it is another file,
// which nothing touches.
void DayCycleTest::dayFileInOtherLetterCaseIsTheDays_data() {
  QTest::addColumn<bool>("ownNameToo");
  QTest::newRow("alone") << false;
  QTest::newRow("beside the day's own name") << true;
}

void DayCycleTest::dayFileInOtherLetterCaseIsTheDays() {
  QFETCH(bool, ownNameToo);
  WindowFixture fixture(Today);
  const QString capitals = fixture.dataFolder() + "20261215.KYD";
  // The file the day has to use: its own name where that exists, otherwise the one in capitals.
  const QString daysFile = ownNameToo ? fixture.dayPath(Today) : capitals;
  const QByteArray other = "[Hit]\r\n0=2\r\n[Comment]\r\nother\r\n";
  if (ownNameToo) WriteWholeFile(capitals, other);
  // The two files differ in result and comment, 1 and "kept" against 2 and "other", so the checks
  // after the start tell which one was opened.
  WriteWholeFile(daysFile, "[Hit]\r\n0=1\r\n[Comment]\r\nkept\r\n");
  // Name filters ignore case by default, so the .KYD file is listed too. The same list after
  // saving shows that no second file was made beside it.
  const QStringList files = QDir(fixture.dataFolder()).entryList({"*.kyd"}, QDir::Files);

  QVERIFY(fixture.Start());
  QCOMPARE(fixture.form->openDay().record().Hit[0], 1);
  QCOMPARE(fixture.form->TabSheet3->CommentLines(), QStringList{"kept"});
  QVERIFY(fixture.form->Panel->Erase->isEnabled());
  fixture.form->TabSheet3->Memo->moveCursor(QTextCursor::End);
  Type(fixture, "added");
  fixture.ClickDate(Other);
  QVERIFY(ReadWholeFile(daysFile).endsWith("[Comment]\r\nkept\r\nadded\r\n"));
  QCOMPARE(QDir(fixture.dataFolder()).entryList({"*.kyd"}, QDir::Files), files);

  fixture.ClickDate(Today);
  QCOMPARE(fixture.form->TabSheet3->CommentLines(), (QStringList{"kept", "added"}));
  fixture.desktop.answerYes = true;
  QTest::mouseClick(fixture.form->Panel->Erase, Qt::LeftButton);
  QVERIFY(!QFileInfo::exists(daysFile));
  // Alone, the file in capitals was the day's and is gone, which reads as empty; beside the day's
  // own name it still has its old bytes.
  QCOMPARE(ReadWholeFile(capitals), ownNameToo ? other : QByteArray());
  QCOMPARE(fixture.desktop.errors, QStringList());
}

// Supplies main() with an application object for the widgets. The .moc file is included after it
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(DayCycleTest)
#include "test_day_cycle.moc"
